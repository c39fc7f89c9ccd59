// The conversion core: the state the windows share and every rule that turns
// an entry into results and messages. Standard C++ only; the windows call it.
//
// Text here is a sequence of Unicode code points (std::u32string): one element
// is one character of an entry. An unpaired UTF-16 surrogate from a text box
// travels as its own code unit value, so nothing the user typed is lost.
#pragma once

#include <array>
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

// ---------------------------------------------------------------------------
// Reading a binary entry (the main screen's convert and complement buttons)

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

// Stores the digits of `entry` in `state` and checks it: at most 30
// characters, each "0" or "1". In conversion mode it also builds the digit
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

// Upper-case hexadecimal text of a whole number, "0" for zero.
Text HexText(std::uint64_t value);

// ---------------------------------------------------------------------------
// One's and two's complement (the complement screen owns one set)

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

// ---------------------------------------------------------------------------
// Decimal to binary and hexadecimal (the decimal screen owns one set)

struct DecimalWork {
    std::int32_t arithmos = 0;              // the accepted number ("number")
    Count thesi = 0;                        // position of the character checked ("position")
    bool egkyro = true;                     // every character so far a digit ("valid")
    std::int32_t piliko = 0;                // quotient of the halving ("quotient")
    std::int16_t ypoloipo = 0;              // remainder of the halving ("remainder")
    std::array<std::int16_t, 31> dyadika{}; // binary digits, 1 the lowest; never reset
    std::int16_t metritis = 1;              // count of binary digits ("counter")
    Text psifio;                            // the digit being appended ("digit")
    Text dekaexadiko;                       // the hexadecimal text; never reset
};

enum class DecimalOutcome { Accepted, NotDecimal, TooBig };

struct DecimalConversion {
    DecimalOutcome outcome = DecimalOutcome::Accepted;
    Text binary;  // accepted only
    Text hex;     // accepted only
    Text message; // refusals only: the message box prompt
};

// Values of 1073741824 (2 to the 30) and more are refused as too big.
constexpr std::int64_t kDecimalLimit = 1073741824;

DecimalConversion ConvertDecimal(DecimalWork& work, TextView entry);
void ResetDecimal(DecimalWork& work);

// ---------------------------------------------------------------------------
// The second method: positional expansion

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

// ---------------------------------------------------------------------------
// UTF-16 <-> code points, losslessly: a valid surrogate pair becomes one code
// point; an unpaired surrogate is kept as its own value.

Text FromUtf16(std::u16string_view utf16);
std::u16string ToUtf16(TextView text);

} // namespace logic
