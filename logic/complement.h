// The one's and two's complement of the binary entry last read.
#pragma once

#include "logic/shared.h"

namespace logic {

// The complement screen owns one set.
struct ComplementWork {
    Digits symplirwma1;       // one's complement digits ("complement 1")
    Digits symplirwma2;       // two's complement digits ("complement 2")
    std::int16_t monades = 0; // ones in the one's complement ("ones")
    Text keimeno;             // the text under construction ("text")
    Text psifio;              // the digit being appended ("digit")
};

struct Complements {
    Text ones;               // the one's complement text, n characters
    Text twos;               // the two's complement text, n or n + 1 characters
    bool carriedOut = false; // set when the entry held no 1: Text2 is disabled
};

// From the state that an accepted complement-mode reading leaves.
Complements ComputeComplements(const Module1& state, ComplementWork& work);

} // namespace logic
