// Reading a binary entry of the main screen into the shared state, and its
// conversion to hexadecimal with the three explanations.
#pragma once

#include "logic/shared.h"

#include <array>

namespace logic {

// ---------------------------------------------------------------------------
// Reading a binary entry (the main screen's convert and complement buttons)

// The most binary digits an entry may have.
inline constexpr Count kLongestBinaryEntry = 30;

enum class ReadMode { Conversion, Complement };
enum class ReadOutcome { Accepted, NotBinary, TooLong };

// The main screen's working variables; the window object owns one set.
struct BinaryReading {
    Text voiths;        // the entry as read ("helper")
    Text xara;          // the character being read; at the end the first one ("character")
    Count X = 0;        // index of the zeros added in front (conversion mode)
    std::int16_t Y = 0; // plithos modulo 4: 0 needs no padding (conversion mode)
    Text g;             // the digit appended to gi last
    Text gi;            // one space, then the padded digit text
    Text tetrades;      // one space, then each 4-digit group and two spaces ("fours")
};

// Stores the digits of `entry` in `state` and checks it: at most
// kLongestBinaryEntry characters, each "0" or "1". In conversion mode it also builds the digit
// text `gi`. Linear in the length of the entry; never fails.
ReadOutcome ReadBinaryEntry(Module1& state, BinaryReading& work, TextView entry, ReadMode mode);

// The refusal message for a refused reading (empty for Accepted).
TextView RefusalMessage(ReadOutcome outcome);

// ---------------------------------------------------------------------------
// Binary to hexadecimal

struct HexConversion {
    std::array<Text, 3> messages; // shown one after the other, each waiting for OK
    Text text2;                   // the hexadecimal text for the main screen's Text2
    Text text3;                   // the 4-digit groups for the hidden Text3
};

// After an accepted conversion-mode reading: the three explanations, timi,
// dekaexa and the groups. Writes timi, dekaexa and tetrades; g and gi were
// built by the reading.
HexConversion ConvertToHex(Module1& state, BinaryReading& work);

} // namespace logic
