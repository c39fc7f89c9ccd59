// The yardstick for the program's start-up and idle cost: the least a Qt
// Widgets program does to put a window on the screen. One fixed-size window,
// as large as the start screen (646 x 397 pixels), with a button and a text
// box.
//
//   bare_window [--tick-ms N]
//
// With --tick-ms it also runs a coarse timer of that interval whose handler
// does nothing, as the start screen's timer does once everything is in place:
// the floor for what such a timer costs.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <cstring>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(646, 397);
    auto* button = new QPushButton(QStringLiteral("OK"), &window);
    button->setGeometry(40, 312, 273, 73);
    auto* box = new QLineEdit(&window);
    box->setGeometry(40, 40, 273, 41);

    QTimer timer;
    if (argc == 3 && std::strcmp(argv[1], "--tick-ms") == 0) {
        timer.setInterval(std::atoi(argv[2]));
        timer.setTimerType(Qt::CoarseTimer);
        QObject::connect(&timer, &QTimer::timeout, &window, [] {});
        timer.start();
    }
    window.show();
    return QApplication::exec();
}
