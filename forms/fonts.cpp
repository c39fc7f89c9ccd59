#include "forms/fonts.h"

#include "forms/scale.h"
#include "platform/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace forms {

namespace {

const QString kDesignFamily = QStringLiteral("MS Sans Serif");

// Liberation Sans has the proportions of the design's font and Greek capitals;
// DejaVu Sans is wider, so it is only the last resort.
const QStringList kStandIns = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                               QStringLiteral("DejaVu Sans")};

} // namespace

void registerStandIns() {
    static const bool done = [] {
        QFont::insertSubstitutions(kDesignFamily, kStandIns);
        return true;
    }();
    (void)done;
}

QFont designFont(double points, bool bold, bool underline) {
    registerStandIns();
    QFont font(kDesignFamily);
    // A point is 20 twips, so at 15 twips a pixel it is 4/3 of a pixel.
    // Drawn smaller, a font goes down to the whole pixel below, never up: a
    // caption must not grow against its shrunken control.
    const double size = points * 20.0 / kTwipsPerPixel * designScale();
    font.setPixelSize(std::max(1, static_cast<int>(std::floor(size + 1e-6))));
    font.setBold(bold);
    font.setUnderline(underline);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont DesignFont::in(const QWidget& parent) const {
    return points > 0 ? designFont(points, bold, underline) : parent.window()->font();
}

QString standInFamily() {
    return QFontInfo(designFont(12)).family();
}

void reportMissingGreekFont() {
    static bool reported = false;
    if (reported || !QFontDatabase::families(QFontDatabase::Greek).isEmpty())
        return;
    reported = true;
    std::fprintf(stderr,
                 "arithmisi: no font with Greek letters is installed, so the texts of the "
                 "windows cannot be drawn; %s\n",
                 greekFontAdvice());
}

QFont fittedFont(QFont font, const std::function<bool(const QFontMetrics&)>& fits) {
    if (fits(QFontMetrics(font)))
        return font;
    const int own = font.pixelSize();
    if (own <= 0)
        return font;
    const int smallest = (own * 3 + 3) / 4;
    for (int size = own - 1; size >= smallest; --size) {
        font.setPixelSize(size);
        if (fits(QFontMetrics(font)))
            break;
    }
    return font;
}

} // namespace forms
