// What a listener hears for a text the program shows: the text in the
// listener's form (logic/spoken.h).
#pragma once

#include <QString>

namespace accessibility {

// The language of every text of the program, for assistive technology.
inline constexpr const char* kLanguage = "el";

QString spoken(const QString& shown);

} // namespace accessibility
