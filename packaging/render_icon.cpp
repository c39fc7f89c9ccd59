// Draws the program's icon from its SVG at fixed sizes, for the icon themes
// that look for a PNG of each size: render_icon SVG OUTPUT-DIR NAME SIZE...
// writes OUTPUT-DIR/<size>x<size>/apps/NAME.png for each size.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// Reads the SVG once and then takes the sizes in turn, painting each onto a fresh transparent
// image and writing it out before the next size is looked at. The first failure ends the run, so
// files written for earlier sizes stay on disk. The exit status is 2 for wrong arguments and 1 for
// a file that cannot be read or written.
int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: render_icon SVG OUTPUT-DIR NAME SIZE...\n");
        return 2;
    }
    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render_icon: cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    for (qsizetype i = 4; i < args.size(); ++i) {
        bool number = false;
        const int side = args.at(i).toInt(&number);
        if (!number || side <= 0) {
            std::fprintf(stderr, "render_icon: not a size: %s\n", qPrintable(args.at(i)));
            return 2;
        }
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                               QPainter::TextAntialiasing);
        renderer.render(&painter, QRectF(0, 0, side, side));
        // The painter has to let go of the image before it is converted and saved.
        painter.end();

        // One arg(side) fills both places of %2: size 48 gives 48x48.
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args.at(2)).arg(side);
        const QString file = QStringLiteral("%1/%2.png").arg(folder, args.at(3));
        if (!QDir().mkpath(folder) ||
            !image.convertToFormat(QImage::Format_ARGB32).save(file, "PNG")) {
            std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
