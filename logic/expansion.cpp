// The binary text written as a sum of digit-times-power-of-two terms, and the
// decimal text of the value beside it.
#include "logic/expansion.h"
#include "logic/text_helpers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace logic {

namespace {

// The number of decimal digits of the exponents 0 to count - 1.
std::size_t ExponentDigits(Count count) {
    std::size_t digits = 0;
    std::size_t width = 1;
    for (Count low = 0, high = 10; low < count; low = high, high *= 10, ++width) {
        digits += static_cast<std::size_t>(std::min(count, high) - low) * width;
    }
    return digits;
}

} // namespace

Text BuildExpansion(ExpansionWork& work, TextView dosmeno) {
    work.dosmeno.assign(dosmeno);
    work.megethos = static_cast<Count>(work.dosmeno.size());
    work.anaptyxi.clear();
    // The count of the design ends at kLongestExpansion; a longer text has no
    // expansion.
    if (work.megethos > kLongestExpansion) {
        return work.anaptyxi;
    }
    // Each term: the character, "*2^ ", the exponent and "+  ".
    const std::size_t fixed = 1 + 4 + 3;
    work.anaptyxi.resize(static_cast<std::size_t>(work.megethos) * fixed +
                         ExponentDigits(work.megethos));
    char32_t* out = work.anaptyxi.data();
    for (Count i = 1; i <= work.megethos; ++i) {
        detail::SetNumberText(work.ekthetis, work.megethos - i);
        *out++ = work.dosmeno[static_cast<std::size_t>(i - 1)];
        *out++ = U'*';
        *out++ = U'2';
        *out++ = U'^';
        *out++ = U' ';
        out = std::copy(work.ekthetis.begin(), work.ekthetis.end(), out);
        *out++ = U'+';
        *out++ = U' ';
        *out++ = U' ';
    }
    return work.anaptyxi;
}

Text TimiText(double timi) {
    // timi holds a whole number of at least 0; anything else (only possible
    // outside the conversions) has no text.
    if (!std::isfinite(timi) || timi < 0) {
        return Text{};
    }
    const double whole = std::trunc(timi) + 0.0; // + 0.0 turns -0 into 0
    char buffer[400];                            // the largest double has 309 digits
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, whole, std::chars_format::fixed, 0).ptr;
    Text text;
    for (const char* p = buffer; p != end; ++p) {
        text.push_back(static_cast<char32_t>(static_cast<unsigned char>(*p)));
    }
    return text;
}

} // namespace logic
