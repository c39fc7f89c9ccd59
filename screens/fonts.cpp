/*
 * Warns on stderr when no installed font has Greek letters, and shrinks a font until the caller's
 * test accepts it.
 */
#include "screens/fonts.h"

#include "platform/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include <cstdio>

namespace forms {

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
    // This is -1 for a font sized in points, which comes back unchanged.
    const int own = font.pixelSize();
    if (own <= 0)
        return font;
    // Three quarters, rounded up: 16 stops at 12, 13 at 10. That size is returned even if it fails
    // the test.
    const int smallest = (own * 3 + 3) / 4;
    for (int size = own - 1; size >= smallest; --size) {
        font.setPixelSize(size);
        if (fits(QFontMetrics(font)))
            break;
    }
    return font;
}

} // namespace forms
