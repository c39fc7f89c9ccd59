// UTF-16 from the windows' boxes to code points and back.
#include "logic/conversions.h"
#include "logic/tests/test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace logic {
namespace {

using core_testing::CaseName;

// Checks FromUtf16 and ToUtf16 against each other: a table gives both forms of a text and one test
// converts it in each direction. Surrogates without a partner must survive as their own values, so
// that whatever a box holds comes back unit for unit. Values too large for UTF-16 cannot come back
// and have a test of their own, and a long mixed text checks pairing on a large scale.
struct Utf16Case {
    std::string name;
    std::u16string utf16;
    Text text;
};

void PrintTo(const Utf16Case& c, std::ostream* os) {
    *os << c.name;
}

class Utf16Text : public ::testing::TestWithParam<Utf16Case> {};

// The promise starts from UTF-16. A Text holding 0xD800 and 0xDC00 as two separate elements would
// come back as the single code point 0x10000.
TEST_P(Utf16Text, BecomesCodePointsAndComesBackUnchanged) {
    const Utf16Case& c = GetParam();
    EXPECT_EQ(FromUtf16(c.utf16), c.text);
    EXPECT_EQ(ToUtf16(c.text), c.utf16);
}

// The pair cases sit at both ends of the range: 0xD800 0xDC00 adds nothing to 0x10000, and 0xDBFF
// 0xDFFF adds 0xFFFFF to reach 0x10FFFF. In the last case the first 0xD800 is followed by another
// high surrogate, so it stays alone and the second one pairs.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf16Text,
    ::testing::Values(
        Utf16Case{.name = "AnEmptyText", .utf16 = u"", .text = U""},
        Utf16Case{.name = "BinaryDigits", .utf16 = u"0110", .text = U"0110"},
        Utf16Case{.name = "GreekCapitals", .utf16 = u"ΠΡΟΣΟΧΗ", .text = U"ΠΡΟΣΟΧΗ"},
        Utf16Case{.name = "ANulInTheMiddleIsKept",
                  .utf16 = std::u16string{u'1', u'\0', u'0'},
                  .text = Text{U'1', U'\0', U'0'}},
        Utf16Case{.name = "TheLastCharacterBeforeTheSurrogates",
                  .utf16 = u"\uD7FF\uE000\uFFFF",
                  .text = U"\uD7FF\uE000\uFFFF"},
        Utf16Case{.name = "APairIsOneCodePoint", .utf16 = u"1\U0001F600", .text = U"1\U0001F600"},
        Utf16Case{
            .name = "TheFirstPair", .utf16 = std::u16string{0xD800, 0xDC00}, .text = Text{0x10000}},
        Utf16Case{
            .name = "TheLastPair", .utf16 = std::u16string{0xDBFF, 0xDFFF}, .text = Text{0x10FFFF}},
        Utf16Case{.name = "ALoneHighSurrogateIsKept",
                  .utf16 = std::u16string{0xD800, u'1'},
                  .text = Text{0xD800, U'1'}},
        Utf16Case{.name = "ALoneLowSurrogateIsKept",
                  .utf16 = std::u16string{u'1', 0xDC00},
                  .text = Text{U'1', 0xDC00}},
        Utf16Case{.name = "AHighSurrogateAtTheEndIsKept",
                  .utf16 = std::u16string{u'1', 0xDBFF},
                  .text = Text{U'1', 0xDBFF}},
        Utf16Case{.name = "LowThenHighAreTwoLoneSurrogates",
                  .utf16 = std::u16string{0xDC00, 0xD800},
                  .text = Text{0xDC00, 0xD800}},
        Utf16Case{.name = "OnlyTheSecondOfTwoHighSurrogatesPairs",
                  .utf16 = std::u16string{0xD800, 0xD800, 0xDC00},
                  .text = Text{0xD800, 0x10000}}),
    CaseName{});

TEST(Utf16Text, AValueBeyondTheLastCodePointBecomesTheReplacementCharacter) {
    // 0x110000 is the first value past the end. Each such value gives exactly one replacement
    // unit, and the 1 before them is untouched.
    EXPECT_EQ(ToUtf16(Text{U'1', char32_t{0x110000}, char32_t{0xFFFFFFFF}}),
              (std::u16string{u'1', 0xFFFD, 0xFFFD}));
}

TEST(Utf16Text, ALongMixedTextComesBackUnchanged) {
    // Seven units make six code points: 0xD800 0xDC00 is the pair, 0xDFFF comes after its partner
    // is used up, and 0xDBFF is followed by a NUL.
    const std::u16string piece{u'1', 0xD800, 0xDC00, 0xDFFF, u'Σ', 0xDBFF, u'\0'};
    std::u16string utf16;
    for (int i = 0; i < 100'000; ++i) {
        utf16 += piece;
    }
    const Text text = FromUtf16(utf16);
    EXPECT_EQ(text.size(), std::size_t{6 * 100'000}) << "one pair per piece";
    // EXPECT_TRUE keeps a failure short, where EXPECT_EQ would print both texts of 700,000 units.
    EXPECT_TRUE(ToUtf16(text) == utf16);
}

} // namespace
} // namespace logic
