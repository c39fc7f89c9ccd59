// The second method's positional expansion of a binary text.
#pragma once

#include "logic/shared.h"

namespace logic {

struct ExpansionWork {
    Text ekthetis;      // exponent text of the term being written ("exponent")
    Count megethos = 0; // characters of dosmeno ("size")
    Text anaptyxi;      // the expansion, the result ("expansion")
    Text dosmeno;       // the binary text to expand ("the given")
};

// Longest input that is expanded; the design's 16-bit count ends here. A longer
// input gives the empty text.
constexpr Count kLongestExpansion = 32767;

// One term per character: the character, "*2^ ", the exponent, "+  ".
Text BuildExpansion(ExpansionWork& work, TextView dosmeno);

// The decimal text of timi: digits only, "0" for zero.
Text TimiText(double timi);

} // namespace logic
