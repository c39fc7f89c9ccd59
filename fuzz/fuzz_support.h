// What the fuzz targets share: the fuzz bytes as UTF-16 code units, a check
// that stops the run on a violated invariant, and independent readings of
// binary, decimal and hexadecimal texts.
#pragma once

#include "logic/conversions.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace fuzz {

using logic::Text;
using logic::TextView;

// Stops the run with the failed condition: libFuzzer records the input.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: invariant violated: %s\n", __FILE__, __LINE__,            \
                         #condition);                                                              \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

// Little-endian pairs of bytes; an odd last byte is left out.
inline std::u16string Utf16FromBytes(const std::uint8_t* data, std::size_t size) {
    std::u16string units(size / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        units[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    }
    return units;
}

// Text of ASCII characters as code points.
inline Text Ascii(const std::string& text) {
    return Text(text.begin(), text.end());
}

inline Text Decimal(std::uint64_t value) {
    return Ascii(std::to_string(value));
}

// The value of a text in base 2 or 16 (upper-case digits only), or nothing
// for a text that is empty, holds another character or does not fit 64 bits.
inline std::optional<std::uint64_t> ValueIn(TextView text, unsigned base) {
    if (text.empty() || text.size() > (base == 2 ? 64u : 16u)) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char32_t c : text) {
        unsigned digit = 0;
        if (c >= U'0' && c <= U'9') {
            digit = static_cast<unsigned>(c - U'0');
        } else if (c >= U'A' && c <= U'F') {
            digit = static_cast<unsigned>(c - U'A') + 10;
        } else {
            return std::nullopt;
        }
        if (digit >= base) {
            return std::nullopt;
        }
        value = value * base + digit;
    }
    return value;
}

// Without leading zeros: a single digit, or a first digit other than 0.
inline bool Minimal(TextView text) {
    return text.size() == 1 || (!text.empty() && text[0] != U'0');
}

} // namespace fuzz
