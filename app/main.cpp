// Starts the program on its title screen; it ends from the exit button, or
// when no window is loaded any more.
#include "pictures/pictures.h"
#include "screens/program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("arithmisi"));
    QApplication::setDesktopFileName(QStringLiteral("gr.arithmisi.Arithmisi"));
    // Hidden windows count as open ones, so the runtime decides when to stop.
    QApplication::setQuitOnLastWindowClosed(false);

    forms::Runtime runtime(screens::kApplicationTitle);
    screens::Program program(runtime);
    QObject::connect(&runtime, &forms::Runtime::finished, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    program.start();
    // The icon is drawn from its SVG at every size the window system keeps,
    // once for each window as it is created. Set after the start screen is on
    // its way (it shows no icon: no title bar, no task-bar entry), the drawing
    // no longer holds that window back; the start screen still gets the icon,
    // and every later window gets it when it is created.
    QApplication::setWindowIcon(pictures::icon(QStringLiteral("app-icon")));
    return QApplication::exec();
}
