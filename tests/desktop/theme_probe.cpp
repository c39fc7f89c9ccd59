// A plain window in the colours of whatever desktop theme Qt was started
// with: beside the program, it shows that the theme under test really took
// effect.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Aa"));
    window.setWindowTitle(QStringLiteral("theme-probe"));
    window.setAlignment(Qt::AlignCenter);
    window.resize(200, 100);
    window.show();
    return QApplication::exec();
}
