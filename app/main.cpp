// Starts the program on its title screen; it ends from the exit button, or
// when no window is loaded any more.
#include "pictures/pictures.h"
#include "screens/program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("arithmisi"));
    QApplication::setDesktopFileName(QStringLiteral("gr.arithmisi.Arithmisi"));
    QApplication::setWindowIcon(pictures::icon(QStringLiteral("app-icon")));
    // Hidden windows count as open ones, so the runtime decides when to stop.
    QApplication::setQuitOnLastWindowClosed(false);

    forms::Runtime runtime(screens::kApplicationTitle);
    screens::Program program(runtime);
    QObject::connect(&runtime, &forms::Runtime::finished, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    program.start();
    return QApplication::exec();
}
