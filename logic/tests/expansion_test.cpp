// The positional expansion of a binary text and the decimal text of timi.
#include "logic/conversions.h"
#include "logic/tests/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace logic {
namespace {

using core_testing::CaseName;
using core_testing::Repeat;

// Checks BuildExpansion, which turns a text into one power-of-two term per character, and
// TimiText, which writes a double as plain decimal digits. Ordinary cases sit in two tables, each
// run by one parameterized test; separate tests cover exponents of several digits and the length
// limit. BuildExpansion both returns the text and leaves its results in an ExpansionWork, so the
// tests read the work object after the call and reuse it to show that nothing carries over.
struct ExpansionCase {
    std::string name;
    Text dosmeno;
    Text anaptyxi;
};

// GoogleTest finds this overload through the type's namespace, so a failing case is printed by its
// name and not as the raw bytes of the struct.
void PrintTo(const ExpansionCase& c, std::ostream* os) {
    *os << c.name;
}

// The plain TESTs further down share this name but not the parameter: GetParam works in TEST_P
// bodies alone.
class ExpandingAText : public ::testing::TestWithParam<ExpansionCase> {};

TEST_P(ExpandingAText, WritesOneTermPerCharacter) {
    const ExpansionCase& c = GetParam();
    ExpansionWork work;
    EXPECT_EQ(BuildExpansion(work, c.dosmeno), c.anaptyxi);
    // The returned text and the copy in the work object must agree, so a caller may use either one
    // after the call.
    EXPECT_EQ(work.anaptyxi, c.anaptyxi);
    EXPECT_EQ(work.dosmeno, c.dosmeno);
    EXPECT_EQ(work.megethos, static_cast<Count>(c.dosmeno.size()));
}

// Exponents count down from size minus one, so "1011" starts at 3 and ends at 0. Characters are
// not checked for being binary digits. The last case builds its texts from character lists because
// a literal would end at the NUL and cannot spell a lone surrogate.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ExpandingAText,
    ::testing::Values(
        ExpansionCase{.name = "OneZeroOneOne",
                      .dosmeno = U"1011",
                      .anaptyxi = U"1*2^ 3+  0*2^ 2+  1*2^ 1+  1*2^ 0+  "},
        ExpansionCase{.name = "ASingleOne", .dosmeno = U"1", .anaptyxi = U"1*2^ 0+  "},
        ExpansionCase{.name = "LeadingZerosGetTermsToo",
                      .dosmeno = U"0001",
                      .anaptyxi = U"0*2^ 3+  0*2^ 2+  0*2^ 1+  1*2^ 0+  "},
        ExpansionCase{.name = "AnEmptyTextHasNoTerms", .dosmeno = U"", .anaptyxi = U""},
        ExpansionCase{.name = "ALetterIsCopiedIntoItsTerm",
                      .dosmeno = U"1a",
                      .anaptyxi = U"1*2^ 1+  a*2^ 0+  "},
        ExpansionCase{.name = "AnyCharacterIsCopiedUnchanged",
                      .dosmeno = Text{U'\0', char32_t{0xD800}, U'Σ'},
                      .anaptyxi = Text{U'\0'} + U"*2^ 2+  " + Text{char32_t{0xD800}} +
                                  U"*2^ 1+  Σ*2^ 0+  "}),
    CaseName{});

TEST(ExpandingAText, OfTwelveCharactersStartsWithATwoDigitExponent) {
    ExpansionWork work;
    const Text anaptyxi = BuildExpansion(work, Repeat(U"10", 6));
    EXPECT_EQ(anaptyxi.substr(0, 20), U"1*2^ 11+  0*2^ 10+  ");
    EXPECT_EQ(anaptyxi.substr(20, 9), U"1*2^ 9+  ");
    // The work object keeps the exponent text of the last term written, which is 0 for a non-empty
    // entry.
    EXPECT_EQ(work.ekthetis, U"0");
}

TEST(ExpandingAText, OfThirtyCharactersIs290Long) {
    ExpansionWork work;
    const Text dosmeno = Repeat(U"110", 10);
    const Text anaptyxi = BuildExpansion(work, dosmeno);
    ASSERT_EQ(anaptyxi.size(), std::size_t{290}) << "20 terms of 10 and 10 terms of 9";
    EXPECT_EQ(anaptyxi.substr(0, 10), U"1*2^ 29+  ");
    EXPECT_EQ(anaptyxi.substr(190, 10), U"1*2^ 10+  ") << "the twentieth term";
    EXPECT_EQ(anaptyxi.substr(200, 9), U"0*2^ 9+  ");
    EXPECT_EQ(anaptyxi.substr(281), U"0*2^ 0+  ");
    EXPECT_EQ(BuildExpansion(work, dosmeno), anaptyxi) << "a second call gives the same text";
}

TEST(ExpandingAText, EndsWhereTheSixteenBitCountEnds) {
    ExpansionWork work;
    const Text longest(static_cast<std::size_t>(kLongestExpansion), U'1');
    const Text anaptyxi = BuildExpansion(work, longest);
    // 32767 terms of 8 fixed characters plus the exponent digits: 10 of one
    // digit, 90 of two, 900 of three, 9000 of four and 22767 of five.
    EXPECT_EQ(anaptyxi.size(), std::size_t{32767 * 8 + 10 + 180 + 2700 + 36000 + 113835});
    EXPECT_EQ(anaptyxi.substr(0, 13), U"1*2^ 32766+  ");
    EXPECT_EQ(anaptyxi.substr(anaptyxi.size() - 9), U"1*2^ 0+  ");

    // One character past the limit gives an empty text, yet megethos still reports the full
    // length. The work object held the longest expansion just before, so its empty anaptyxi shows
    // that the old text was cleared.
    EXPECT_EQ(BuildExpansion(work, longest + U"1"), U"");
    EXPECT_EQ(work.megethos, kLongestExpansion + 1);
    EXPECT_EQ(work.anaptyxi, U"");

    const Text tenMillion(10'000'000, U'1');
    EXPECT_EQ(BuildExpansion(work, tenMillion), U"");
    EXPECT_EQ(work.megethos, 10'000'000);
}

struct TimiCase {
    std::string name;
    double timi;
    Text text;
};

void PrintTo(const TimiCase& c, std::ostream* os) {
    *os << c.name;
}

class TimiTextOf : public ::testing::TestWithParam<TimiCase> {};

TEST_P(TimiTextOf, IsItsDecimalDigitsOnly) {
    EXPECT_EQ(TimiText(GetParam().timi), GetParam().text);
}

// 1073741823 would come out as 1.07374e+09 in default stream formatting. Two to the 64th is one
// more than the largest unsigned 64-bit integer, so that case cannot pass by way of an integer
// cast.
INSTANTIATE_TEST_SUITE_P(
    Values, TimiTextOf,
    ::testing::Values(
        TimiCase{.name = "ZeroIsASingleZero", .timi = 0, .text = U"0"},
        TimiCase{.name = "NegativeZeroIsAlsoZero", .timi = -0.0, .text = U"0"},
        TimiCase{.name = "ElevenIsTwoDigits", .timi = 11, .text = U"11"},
        TimiCase{.name = "AMillionHasNoGrouping", .timi = 1'000'000, .text = U"1000000"},
        TimiCase{.name = "TheLargestValueHasNoExponent", .timi = 1073741823, .text = U"1073741823"},
        TimiCase{.name = "TwoToTheSixtyFourIsWrittenInFull",
                 .timi = std::ldexp(1.0, 64),
                 .text = U"18446744073709551616"}),
    CaseName{});

} // namespace
} // namespace logic
