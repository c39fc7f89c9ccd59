// What a listener hears for the texts the program shows: the form that a
// screen reader is given for a name, a description, an announcement or a
// message, while the screen keeps the text as it is.
//
// A voice reads a binary or hexadecimal number as a decimal one (1011 as "a
// thousand and eleven"), turns symbols into words (":" "-->" "*" "^"),
// reads the Latin letters that the captions mix into Greek words with
// another language's voice, and reads the captions' misspellings as they
// stand. The listener's form has the digits of such numbers one by one in
// groups of four, no symbol a voice would name, Greek letters throughout the
// Greek words, the words spelled right, and the methods told in words.
#pragma once

#include "logic/shared.h"

#include <cstdint>

namespace logic {

// How the digits of a number are read.
enum class Numeral {
    Decimal,     // as a number: 54 is fifty-four
    Binary,      // digit by digit, in groups of four: 0 0 1 1, 0 1 1 0
    Hexadecimal, // the same: 3 F F F, F F F F
};

// A caption, a message or a name. A digit text after the third explanation's
// fixed words (the padded binary number) is read digit by digit; every other
// number as a number.
Text Spoken(TextView shown);

// The text of a box that holds a number written in `numeral`. Digits in
// groups that stand apart (the 4-digit groups) keep their groups; otherwise
// the groups of four are counted from the right, as the hexadecimal digits
// are. A text that is not such a number is read as Spoken() reads it.
Text SpokenNumber(TextView shown, Numeral numeral);

// The positional expansion of the second method: "1*2^ 3+  0*2^ 2+  "
// becomes "1 επί 2 στην τρίτη, συν 0 επί 2 στη δευτέρα". A text that is not
// an expansion is read as Spoken() reads it.
Text SpokenExpansion(TextView shown);

// The written sum of the complement screen, told step by step: the one's
// complement, the 1 added to its last digit, each carry from right to left,
// the two's complement.
Text ComplementReading(TextView ones, TextView twos);

// The successive division of a whole number by 2 (0 to 1073741823): each
// division with its quotient and remainder, then the binary number that the
// final quotient and the remainders read from the last to the first give.
Text DivisionReading(std::int64_t value);

} // namespace logic
