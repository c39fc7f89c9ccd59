// The decimal screen's conversion to binary and hexadecimal.
#pragma once

#include "logic/shared.h"

#include <array>
#include <cstdint>

namespace logic {

// The most binary digits of an accepted number: values of 2 to this power
// and more are too big.
inline constexpr int kDecimalBinaryDigits = 30;

// The decimal screen owns one set.
struct DecimalWork {
    std::int32_t arithmos = 0; // the accepted number ("number")
    Count thesi = 0;           // position of the character checked ("position")
    bool egkyro = true;        // every character so far a digit ("valid")
    std::int32_t piliko = 0;   // quotient of the halving ("quotient")
    std::int16_t ypoloipo = 0; // remainder of the halving ("remainder")
    // binary digits, 1 the lowest; never reset
    std::array<std::int16_t, kDecimalBinaryDigits + 1> dyadika{};
    std::int16_t metritis = 1; // count of binary digits ("counter")
    Text psifio;               // the digit being appended ("digit")
    Text dekaexadiko;          // the hexadecimal text; never reset
};

enum class DecimalOutcome { Accepted, NotDecimal, TooBig };

struct DecimalConversion {
    DecimalOutcome outcome = DecimalOutcome::Accepted;
    Text binary;  // accepted only
    Text hex;     // accepted only
    Text message; // refusals only: the message box prompt
};

// Values of 1073741824 (2 to the 30) and more are refused as too big.
inline constexpr std::int64_t kDecimalLimit = std::int64_t{1} << kDecimalBinaryDigits;

DecimalConversion ConvertDecimal(DecimalWork& work, TextView entry);
void ResetDecimal(DecimalWork& work);

} // namespace logic
