#include "platform/fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

namespace forms {

void provideFonts() {
    static const bool done = [] {
        for (const char* face :
             {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"})
            QFontDatabase::addApplicationFont(QString::fromLatin1(face));
        // Qt's own texts take the system's message font; Wine, for one, names
        // a font it does not have, and Qt then falls back on a serif one.
        QFont font = QApplication::font();
        const QString family = QFontInfo(font).family();
        if (family != font.family() ||
            !QFontDatabase::writingSystems(family).contains(QFontDatabase::Greek)) {
            font.setFamily(QStringLiteral("Liberation Sans"));
            QApplication::setFont(font);
        }
        return true;
    }();
    (void)done;
}

const char* greekFontAdvice() {
    // The program carries its font: a program without it is not whole.
    return "install the program again";
}

} // namespace forms
