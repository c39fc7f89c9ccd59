// What every part of the conversion core shares: its texts, counts and
// digit arrays, the state the windows share, and the hexadecimal text of a
// number. Standard C++ only; the windows call the core.
//
// Text here is a sequence of Unicode code points (std::u32string): one element
// is one character of an entry. An unpaired UTF-16 surrogate from a text box
// travels as its own code unit value, so nothing the user typed is lost.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace logic {

using Text = std::u32string;
using TextView = std::u32string_view;

// Character counts of entries. The design's counters are 16-bit, but an entry
// can be millions of characters long, so counts are kept wide.
using Count = std::int64_t;

// A digit array: element 1 holds the least significant digit, element n the
// most significant; element 0 exists and is never used. An empty vector is
// "no array yet".
using Digits = std::vector<std::int16_t>;

// The five variables that every window shares, one instance for the run
// (the program owns it and hands it to the windows).
struct Module1 {
    Digits psifia;     // digits of the last binary entry read ("digits")
    Count plithos = 0; // characters of the last binary entry read ("count")
    Count mikos = 0;   // digits after padding to whole groups of four ("length")
    double timi = 0;   // value of the last accepted conversion ("value")
    Text dekaexa;      // hexadecimal text of timi ("sixteen", for hexadecimal)
};

// Upper-case hexadecimal text of a whole number, "0" for zero.
Text HexText(std::uint64_t value);

} // namespace logic
