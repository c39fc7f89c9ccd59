/*
 * Passes shown text through logic::Spoken, converting from QString before and back after.
 */
#include "forms/spoken_text.h"

#include "forms/text.h"
#include "logic/spoken.h"

namespace accessibility {

QString spoken(const QString& shown) {
    return forms::toQString(logic::Spoken(forms::fromQString(shown)));
}

} // namespace accessibility
