// Every drawing of the program: it loads cleanly from the resources, has the size
// its window lays out, draws something, and stays sharp on high-density screens.
#include "pictures/pictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStringList>
#include <QSvgRenderer>
#include <QTest>

namespace {

// Messages Qt prints while a drawing is parsed or rendered ("Could not resolve
// property", "unsupported" features and the like): a clean drawing prints none.
QStringList svgMessages;
QtMessageHandler previousHandler = nullptr;

void collectMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtDebugMsg && type != QtInfoMsg)
        svgMessages << text;
    if (previousHandler)
        previousHandler(type, context, text);
}

QImage render(QSvgRenderer& renderer, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return image;
}

qsizetype paintedPixels(const QImage& image) {
    qsizetype n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) != 0;
    return n;
}

// Sum of the squared differences between neighbouring pixels, over all four
// channels. A crisp edge is one big step; the same edge blurred over two pixels
// is two half steps, worth half as much.
double edgeEnergy(const QImage& image) {
    double energy = 0;
    const auto step = [&energy](QRgb a, QRgb b) {
        for (int shift = 0; shift < 32; shift += 8) {
            const double d = double((a >> shift) & 0xff) - double((b >> shift) & 0xff);
            energy += d * d;
        }
    };
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (x + 1 < image.width())
                step(image.pixel(x, y), image.pixel(x + 1, y));
            if (y + 1 < image.height())
                step(image.pixel(x, y), image.pixel(x, y + 1));
        }
    return energy;
}

// True when every pixel within `margin` of the border is fully transparent.
bool borderIsClear(const QImage& image, int margin) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool inBorder = x < margin || y < margin || x >= image.width() - margin ||
                                  y >= image.height() - margin;
            if (inBorder && qAlpha(image.pixel(x, y)) != 0)
                return false;
        }
    return true;
}

// One entry a drawing: its name, its natural size, and how many pixels along its
// border must stay empty (the start screen's texts and emblems float on the window,
// so nothing of them may touch the edge; icons may run to theirs).
struct Drawing {
    const char* name;
    QSize size;
    int clearBorder;
};

constexpr QSize icon(32, 32);

const Drawing drawings[] = {
    {"app-icon", QSize(64, 64), 0},
    {"sarvon-convert", icon, 0},
    {"sarvon-new-data", icon, 0},
    {"sarvon-methods", icon, 0},
    {"sarvon-decimal", icon, 0},
    {"sarvon-complement", icon, 0},
    {"form3-traffic-green", icon, 0},
    {"form3-traffic-red", icon, 0},
    {"form3-emblems", QSize(163, 74), 1},
    {"form3-title", QSize(554, 135), 4},
    {"form3-credits", QSize(554, 64), 4},
    {"form5-pencil-red", icon, 0},
    {"form5-pencil-blue", icon, 0},
    {"form5-arrow-left", icon, 0},
    {"form2-arrow-updown", icon, 0},
    {"sarvon3-plus-one", QSize(264, 36), 1},
    {"dekadikos-notepad", icon, 0},
    {"dekadikos-box-sheet", icon, 0},
    {"dekadikos-no-entry", icon, 0},
    {"dekadikos-arrow-up-right", icon, 0},
    {"dekadikos-arrow-down-right", icon, 0},
};

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private:
    static void table() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("clearBorder");
        for (const Drawing& d : drawings)
            QTest::newRow(d.name) << QString::fromLatin1(d.name) << d.size << d.clearBorder;
    }

private slots:
    void initTestCase() { previousHandler = qInstallMessageHandler(collectMessages); }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }
    void init() { svgMessages.clear(); }

    // The resources hold exactly the drawings of the table, so none goes untested.
    void resourcesHoldTheDrawings() {
        QStringList expected;
        for (const Drawing& d : drawings)
            expected << QString::fromLatin1(d.name) + QStringLiteral(".svg");
        expected.sort();
        QCOMPARE(QDir(QStringLiteral(":/pictures")).entryList(QDir::Files, QDir::Name), expected);
    }

    // The start screen's credits name the version the build was made for.
    void theCreditsNameTheBuildsVersion() {
        QFile file(pictures::path(QStringLiteral("form3-credits")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(file.readAll());
        QVERIFY2(svg.contains(QStringLiteral(u"ΕΚΔΟΣΗ ") + QStringLiteral(ARITHMISI_SHORT_VERSION) +
                              QStringLiteral("</text>")),
                 qPrintable(svg));
        QVERIFY(!svg.contains(QLatin1Char('@')));
    }

    void loadsAtItsNaturalSize_data() { table(); }
    void loadsAtItsNaturalSize() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QSvgRenderer renderer(pictures::path(name));
        QVERIFY2(renderer.isValid(), qPrintable(pictures::path(name)));
        QCOMPARE(pictures::naturalSize(name), size);
        QCOMPARE(renderer.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(size)));
        QVERIFY2(svgMessages.isEmpty(), qPrintable(svgMessages.join(QLatin1Char('\n'))));
    }

    void drawsWithinItsBounds_data() { table(); }
    void drawsWithinItsBounds() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(int, clearBorder);
        QSvgRenderer renderer(pictures::path(name));
        const QImage image = render(renderer, size);
        QVERIFY2(svgMessages.isEmpty(), qPrintable(svgMessages.join(QLatin1Char('\n'))));
        // Not blank: at least a hundredth of the picture is painted, not a stray speck.
        const qsizetype painted = paintedPixels(image);
        QVERIFY2(painted * 100 >= qsizetype(size.width()) * size.height(),
                 qPrintable(QStringLiteral("%1 painted pixels").arg(painted)));
        QVERIFY2(borderIsClear(image, clearBorder), "something is cut off at the edge");
    }

    void staysSharpAtDoubleDensity_data() { table(); }
    void staysSharpAtDoubleDensity() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        // The icon the windows use gives twice the pixels on a 2x screen.
        const QPixmap pixmap = pictures::icon(name).pixmap(size, 2.0);
        QCOMPARE(pixmap.size(), size * 2);
        QCOMPARE(pixmap.devicePixelRatio(), 2.0);

        // Drawn at 2x, the edges stay one step wide while there are twice as many
        // of them, so the edge energy about doubles; a bitmap stretched to 2x spreads
        // each step over two pixels and ends up with less energy than at 1x.
        QSvgRenderer renderer(pictures::path(name));
        const double at1 = edgeEnergy(render(renderer, size));
        const double at2 = edgeEnergy(render(renderer, size * 2));
        QVERIFY(at1 > 0);
        QVERIFY2(
            at2 > 1.3 * at1,
            qPrintable(
                QStringLiteral("edge energy grows only %1 times at 2x").arg(at2 / at1, 0, 'f', 2)));
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
