// What the accessible interfaces of the forms layer share: the marks the
// program leaves on its widgets for them, and how they join texts. For the
// files of forms/accessibility* only.
#pragma once

#include <QString>
#include <QStringList>

namespace accessibility {

// Marks the top-level widget of one of the program's windows.
inline constexpr const char* kWindowMark = "accessibility.window";
// Marks a box that holds a number: the logic::Numeral it is written in, or
// kExpansion for the second method's sum of powers.
inline constexpr const char* kNumeralMark = "accessibility.numeral";
inline constexpr int kExpansion = -1;
// The reading of a method that a control's description ends with.
inline constexpr const char* kReadingMark = "accessibility.reading";

inline QString joined(const QStringList& parts) {
    QStringList some;
    for (const QString& p : parts)
        if (!p.isEmpty())
            some << p;
    return some.join(QLatin1Char(' '));
}

} // namespace accessibility
