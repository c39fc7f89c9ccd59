// Lossless UTF-16 <-> code points for the texts of the windows' boxes.
#include "logic/utf16.h"

namespace logic {

namespace {

constexpr bool IsHighSurrogate(char32_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char32_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

// What a value above the last code point becomes: it has no UTF-16 form.
constexpr char16_t kReplacement = 0xFFFD;

} // namespace

Text FromUtf16(std::u16string_view utf16) {
    Text text(utf16.size(), U'\0');
    char32_t* out = text.data();
    const std::size_t size = utf16.size();
    for (std::size_t i = 0; i < size; ++i) {
        const char32_t unit = utf16[i];
        if (IsHighSurrogate(unit) && i + 1 < size && IsLowSurrogate(utf16[i + 1])) {
            const char32_t low = utf16[i + 1];
            *out++ = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            ++i;
        } else {
            *out++ = unit; // a lone surrogate stays as its own value
        }
    }
    text.resize(static_cast<std::size_t>(out - text.data()));
    return text;
}

std::u16string ToUtf16(TextView text) {
    std::u16string utf16;
    utf16.reserve(text.size());
    for (const char32_t c : text) {
        if (c < 0x10000) {
            utf16.push_back(static_cast<char16_t>(c));
        } else if (c <= 0x10FFFF) {
            const char32_t offset = c - 0x10000;
            utf16.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
            utf16.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
        } else {
            utf16.push_back(kReplacement);
        }
    }
    return utf16;
}

} // namespace logic
