// Small helpers that the conversion sources share: digit values and the texts
// of numbers. Private to the conversion core.
#pragma once

#include "logic/shared.h"

#include <charconv>
#include <cstdint>

namespace logic::detail {

// The value of one character as a digit: the ASCII digits give 0 to 9, every
// other character gives 0.
inline std::int16_t DigitValue(char32_t c) {
    return (c >= U'0' && c <= U'9') ? static_cast<std::int16_t>(c - U'0') : std::int16_t{0};
}

inline bool IsDecimalDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

// Appends the decimal text of a whole number: digits only, a minus sign in
// front of a negative one, no leading space.
inline void AppendNumber(Text& out, std::int64_t value) {
    if (value >= 0 && value <= 9) {
        out.push_back(static_cast<char32_t>(U'0' + value));
        return;
    }
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    for (const char* p = buffer; p != end; ++p) {
        out.push_back(static_cast<char32_t>(static_cast<unsigned char>(*p)));
    }
}

// Sets `text` to the decimal text of one digit value, without allocating for
// the single-character texts that digits give.
inline void SetNumberText(Text& text, std::int64_t value) {
    text.clear();
    AppendNumber(text, value);
}

} // namespace logic::detail
