/*
 * Recasts UTF-16 units between Qt's and the standard character types, leaving the code point work
 * to logic.
 */
#include "forms/text.h"

#include "logic/utf16.h"

namespace forms {

logic::Text fromQString(const QString& text) {
    return logic::FromUtf16(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), text.size()));
}

QString toQString(logic::TextView text) {
    const std::u16string utf16 = logic::ToUtf16(text);
    // This constructor copies the units, so the result outlives the local string.
    return QString(reinterpret_cast<const QChar*>(utf16.data()),
                   static_cast<qsizetype>(utf16.size()));
}

} // namespace forms
