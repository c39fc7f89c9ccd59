// UTF-16 to code points and back: exact for any sequence of code units, lone
// surrogates and NUL included.
#include "fuzz/fuzz_support.h"
#include "logic/conversions.h"

namespace {

bool IsHigh(char32_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool IsLow(char32_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string utf16 = fuzz::Utf16FromBytes(data, size);
    const fuzz::Text text = logic::FromUtf16(utf16);
    FUZZ_CHECK(logic::ToUtf16(text) == utf16);

    // Each valid pair became one code point above the 16-bit range; every
    // other unit kept its value.
    std::size_t pairs = 0;
    for (std::size_t i = 0; i + 1 < utf16.size(); ++i) {
        if (IsHigh(utf16[i]) && IsLow(utf16[i + 1])) {
            ++pairs;
            ++i;
        }
    }
    FUZZ_CHECK(text.size() == utf16.size() - pairs);
    std::size_t supplementary = 0;
    for (const char32_t c : text) {
        FUZZ_CHECK(c <= 0x10FFFF);
        supplementary += c >= 0x10000 ? 1 : 0;
    }
    FUZZ_CHECK(supplementary == pairs);

    // The same bytes as 32-bit values: every value has a UTF-16 form, those
    // beyond the last code point the replacement character.
    fuzz::Text values(size / 4, U'\0');
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = static_cast<char32_t>(data[4 * i]) |
                    static_cast<char32_t>(data[4 * i + 1]) << 8 |
                    static_cast<char32_t>(data[4 * i + 2]) << 16 |
                    static_cast<char32_t>(data[4 * i + 3]) << 24;
    }
    const std::u16string units = logic::ToUtf16(values);
    std::size_t expected = 0;
    for (const char32_t c : values) {
        expected += (c >= 0x10000 && c <= 0x10FFFF) ? 2 : 1;
    }
    FUZZ_CHECK(units.size() == expected);
    return 0;
}
