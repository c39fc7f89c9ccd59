// A decimal entry to binary and hexadecimal, and its refusals.
#include "logic/conversions.h"
#include "logic/tests/test_support.h"
#include "tests/support/design_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace logic {
namespace {

using core_testing::CaseName;
using core_testing::Repeat;

// Checks the path from a decimal entry to its binary and hexadecimal texts, and the two ways it
// can be refused. ConvertDecimal tests the characters from the right, then the size of the value,
// and only then halves the value to get binary digits. Its working variables live in DecimalWork,
// which the tests prepare with ResetDecimal before the first conversion. Further conversions on
// the same object run without a reset, so the tests also show what a later call restarts and what
// it leaves in place.
struct DecimalCase {
    std::string name;
    Text entry;
    DecimalOutcome outcome;
    // No leading zeros, but "0" for the value zero; empty when the entry is refused. The same
    // holds for hex.
    Text binary;
    Text hex;
};

// Lets a failing case be reported by its name.
void PrintTo(const DecimalCase& c, std::ostream* os) {
    *os << c.name;
}

// Keeps the expected message tied to the outcome, so the table does not have to repeat it for each
// entry.
TextView MessageOf(DecimalOutcome outcome) {
    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // here when an outcome is added.
    switch (outcome) {
    case DecimalOutcome::NotDecimal:
        return design_texts::kNotDecimal;
    case DecimalOutcome::TooBig:
        return design_texts::kTooBig;
    case DecimalOutcome::Accepted:
        // Leaves the switch and reaches the empty text below, as an accepted entry has no message.
        break;
    }
    return U"";
}

class ConvertingADecimal : public ::testing::TestWithParam<DecimalCase> {};

// The returned outcome, texts and message are compared for refusals too, which must give empty
// texts and not half-finished ones.
TEST_P(ConvertingADecimal, GivesBothTextsOrTheRightRefusal) {
    const DecimalCase& c = GetParam();
    DecimalWork work;
    // Puts the working variables into their starting state before the first conversion.
    ResetDecimal(work);
    const DecimalConversion result = ConvertDecimal(work, c.entry);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.binary, c.binary);
    EXPECT_EQ(result.hex, c.hex);
    EXPECT_EQ(result.message, MessageOf(c.outcome));
    // The working variables are compared only here, because a refusal stops before the digits are
    // computed and leaves some of them with older values.
    if (c.outcome == DecimalOutcome::Accepted) {
        // The cast matches the 16-bit type of the counter; an accepted value has at most 30 binary
        // digits, so nothing is lost.
        EXPECT_EQ(work.metritis, static_cast<std::int16_t>(c.binary.size()))
            << "metritis counts the binary digits";
        EXPECT_EQ(work.dekaexadiko, c.hex);
        // The position counts down while the characters are tested, so 0 means that the whole
        // entry was passed, which is also true for an empty one.
        EXPECT_EQ(work.thesi, 0);
        EXPECT_TRUE(work.egkyro);
    }
}

// Short names for the three outcomes, defined ahead of the table that uses them.
constexpr auto kAccepted = DecimalOutcome::Accepted;
constexpr auto kNotDecimal = DecimalOutcome::NotDecimal;
constexpr auto kTooBig = DecimalOutcome::TooBig;

// The limit is on the value, not the length: 1073741823 is 2^30 - 1, thirty ones, and the next
// number is refused, while 20 zeros in front change neither result. 3054 is 11 * 256 + 14 * 16 +
// 14, hence BEE. A letter before eleven nines gives NotDecimal, so characters are judged before
// size. In the minus sign case the escape takes exactly four hexadecimal digits, which leaves the
// final 5 as a character of its own.
INSTANTIATE_TEST_SUITE_P(
    Entries, ConvertingADecimal,
    ::testing::Values(
        DecimalCase{.name = "ZeroIsAcceptedAsZero",
                    .entry = U"0",
                    .outcome = kAccepted,
                    .binary = U"0",
                    .hex = U"0"},
        DecimalCase{.name = "AnEmptyEntryIsAcceptedAsZero",
                    .entry = U"",
                    .outcome = kAccepted,
                    .binary = U"0",
                    .hex = U"0"},
        DecimalCase{
            .name = "OneIsOne", .entry = U"1", .outcome = kAccepted, .binary = U"1", .hex = U"1"},
        DecimalCase{.name = "TwoIsOneZero",
                    .entry = U"2",
                    .outcome = kAccepted,
                    .binary = U"10",
                    .hex = U"2"},
        DecimalCase{.name = "FiveIsOneZeroOne",
                    .entry = U"5",
                    .outcome = kAccepted,
                    .binary = U"101",
                    .hex = U"5"},
        DecimalCase{.name = "TheLargestAcceptedValueIsThirtyOnes",
                    .entry = U"1073741823",
                    .outcome = kAccepted,
                    .binary = Repeat(U"1", 30),
                    .hex = U"3FFFFFFF"},
        DecimalCase{.name = "TwoToTheThirtyIsTooBig",
                    .entry = U"1073741824",
                    .outcome = kTooBig,
                    .binary = U"",
                    .hex = U""},
        DecimalCase{.name = "TenNinesAreTooBig",
                    .entry = Repeat(U"9", 10),
                    .outcome = kTooBig,
                    .binary = U"",
                    .hex = U""},
        DecimalCase{.name = "ElevenNinesAreTooBig",
                    .entry = Repeat(U"9", 11),
                    .outcome = kTooBig,
                    .binary = U"",
                    .hex = U""},
        DecimalCase{.name = "FifteenZerosThenFiveAreFive",
                    .entry = Repeat(U"0", 15) + U"5",
                    .outcome = kAccepted,
                    .binary = U"101",
                    .hex = U"5"},
        DecimalCase{.name = "LeadingZerosBeforeTheLargestValueAreAccepted",
                    .entry = Repeat(U"0", 20) + U"1073741823",
                    .outcome = kAccepted,
                    .binary = Repeat(U"1", 30),
                    .hex = U"3FFFFFFF"},
        DecimalCase{.name = "LeadingZerosBeforeTwoToTheThirtyAreStillTooBig",
                    .entry = Repeat(U"0", 20) + U"1073741824",
                    .outcome = kTooBig,
                    .binary = U"",
                    .hex = U""},
        DecimalCase{.name = "AHexadecimalLetterAppears",
                    .entry = U"3054",
                    .outcome = kAccepted,
                    .binary = U"101111101110",
                    .hex = U"BEE"},
        DecimalCase{.name = "ALetterAtTheEndIsNotDecimal",
                    .entry = U"12a",
                    .outcome = kNotDecimal,
                    .binary = U"",
                    .hex = U""},
        DecimalCase{.name = "AMinusSignIsNotDecimal",
                    .entry = U"\u22125",
                    .outcome = kNotDecimal,
                    .binary = U"",
                    .hex = U""},
        DecimalCase{.name = "AHyphenIsNotDecimal",
                    .entry = U"-5",
                    .outcome = kNotDecimal,
                    .binary = U"",
                    .hex = U""},
        DecimalCase{.name = "APlusSignIsNotDecimal",
                    .entry = U"+5",
                    .outcome = kNotDecimal,
                    .binary = U"",
                    .hex = U""},
        DecimalCase{.name = "ASpaceBeforeIsNotDecimal",
                    .entry = U" 7",
                    .outcome = kNotDecimal,
                    .binary = U"",
                    .hex = U""},
        DecimalCase{.name = "ASpaceAfterIsNotDecimal",
                    .entry = U"7 ",
                    .outcome = kNotDecimal,
                    .binary = U"",
                    .hex = U""},
        DecimalCase{.name = "APointIsNotDecimal",
                    .entry = U"1.0",
                    .outcome = kNotDecimal,
                    .binary = U"",
                    .hex = U""},
        DecimalCase{.name = "ACommaIsNotDecimal",
                    .entry = U"1,0",
                    .outcome = kNotDecimal,
                    .binary = U"",
                    .hex = U""},
        DecimalCase{.name = "ALetterBeforeElevenNinesIsNotDecimalRatherThanTooBig",
                    .entry = Text(U"a") + Repeat(U"9", 11),
                    .outcome = kNotDecimal,
                    .binary = U"",
                    .hex = U""},
        DecimalCase{.name = "FullWidthDigitsAreNotDecimal",
                    .entry = U"\uFF11\uFF12",
                    .outcome = kNotDecimal,
                    .binary = U"",
                    .hex = U""},
        DecimalCase{.name = "ANulCharacterIsNotDecimal",
                    .entry = Text{U'5', U'\0'},
                    .outcome = kNotDecimal,
                    .binary = U"",
                    .hex = U""},
        DecimalCase{.name = "ALoneSurrogateIsNotDecimal",
                    .entry = Text{char32_t{0xD800}, U'5'},
                    .outcome = kNotDecimal,
                    .binary = U"",
                    .hex = U""}),
    CaseName{});

// Traces the halving of 5: 5 / 2 is 2 remainder 1, then 2 / 2 is 1 remainder 0, and the quotient 1
// ends the work. The two remainders and that quotient are the three digits 1, 0, 1.
TEST(ConvertingADecimal, FiveLeavesItsHalvingsBehind) {
    DecimalWork work;
    ResetDecimal(work);
    ASSERT_EQ(ConvertDecimal(work, U"5").outcome, DecimalOutcome::Accepted);
    EXPECT_EQ(work.arithmos, 5);
    // The count starts at 1 and goes up with each of the two halvings, so it ends as the number of
    // digits.
    EXPECT_EQ(work.metritis, 3);
    EXPECT_EQ(work.piliko, 1) << "the final quotient";
    EXPECT_EQ(work.ypoloipo, 0) << "the remainder of the second halving";
    EXPECT_EQ(work.dyadika[1], 1);
    EXPECT_EQ(work.dyadika[2], 0);
    EXPECT_EQ(work.dyadika[3], 1);
    EXPECT_EQ(work.psifio, U"1") << "the digit appended last is the least significant";
    EXPECT_EQ(work.dekaexadiko, U"5");
}

TEST(ConvertingADecimal, RefusedLeavesTheCheckWhereItStopped) {
    DecimalWork work;
    ResetDecimal(work);
    // Leaves 54 and "36" behind, so the refusals below have older results that they must not
    // touch.
    ASSERT_EQ(ConvertDecimal(work, U"54").outcome, DecimalOutcome::Accepted);

    EXPECT_EQ(ConvertDecimal(work, U"12a34").outcome, DecimalOutcome::NotDecimal);
    EXPECT_FALSE(work.egkyro);
    // The entry is tested from the right: 4 and 3 pass at positions 5 and 4, then a fails at
    // position 3. The position is lowered once more before the loop ends, which gives 2.
    EXPECT_EQ(work.thesi, 2) << "the check stops after the rightmost non-digit, position 3";
    // Not the 6 digits of 54: the count is restarted even though this entry is refused.
    EXPECT_EQ(work.metritis, 1);
    EXPECT_EQ(work.arithmos, 54) << "a refused entry computes no value";
    EXPECT_EQ(work.dekaexadiko, U"36");

    EXPECT_EQ(ConvertDecimal(work, Repeat(U"9", 11)).outcome, DecimalOutcome::TooBig);
    // The previous refusal left this false, so the call sets it again by itself, without
    // ResetDecimal. Too big a value does not make it false, since the characters were fine.
    EXPECT_TRUE(work.egkyro);
    EXPECT_EQ(work.thesi, 0);
    EXPECT_EQ(work.dekaexadiko, U"36");
}

// No reset between the two conversions: the second has to work from its own count of digits.
TEST(ConvertingADecimal, AfterALargerValueUsesOnlyItsOwnDigits) {
    DecimalWork work;
    ResetDecimal(work);
    ASSERT_EQ(ConvertDecimal(work, U"1073741823").outcome, DecimalOutcome::Accepted);
    // Only two digits belong to this value. Building the text from the whole array would bring in
    // ones from the thirty digits before it.
    const DecimalConversion result = ConvertDecimal(work, U"2");
    EXPECT_EQ(result.binary, U"10");
    EXPECT_EQ(result.hex, U"2");
    EXPECT_EQ(work.dyadika[30], 1) << "dyadika is never cleared";
}

// Separates what a reset restores from what it leaves: old digits and the old hexadecimal text
// stay.
TEST(ResetDecimal, RestoresSevenVariablesAndKeepsTheDigitsAndTheHexText) {
    DecimalWork work;
    ResetDecimal(work);
    ASSERT_EQ(ConvertDecimal(work, U"1073741823").outcome, DecimalOutcome::Accepted);
    // Refused on purpose and the result ignored. It turns egkyro false and stops with thesi at 1,
    // so the reset has something to restore in both.
    ConvertDecimal(work, U"9x");
    ResetDecimal(work);
    EXPECT_EQ(work.arithmos, 0);
    EXPECT_EQ(work.thesi, 0);
    EXPECT_TRUE(work.egkyro);
    EXPECT_EQ(work.piliko, 0);
    EXPECT_EQ(work.ypoloipo, 0);
    EXPECT_EQ(work.metritis, 1);
    EXPECT_EQ(work.psifio, U"");
    // Left over from the first conversion, whose value had thirty ones; a reader of dyadika must
    // go by metritis and not by the array's contents.
    EXPECT_EQ(work.dyadika[30], 1);
    EXPECT_EQ(work.dekaexadiko, U"3FFFFFFF");
}

TEST(ConvertingADecimal, TenMillionCharactersEndInOneOfTheThreeOutcomes) {
    const std::size_t n = 10'000'000;
    DecimalWork work;
    ResetDecimal(work);

    // Parentheses give n copies of the character. The entry shows that length alone is no ground
    // for refusal: its value is just 5.
    Text zerosThenFive(n, U'0');
    zerosThenFive.back() = U'5';
    const DecimalConversion five = ConvertDecimal(work, zerosThenFive);
    EXPECT_EQ(five.outcome, DecimalOutcome::Accepted);
    EXPECT_EQ(five.binary, U"101");

    // A number with ten million digits fits no built-in type, so the refusal has to come out right
    // without the full value being held.
    Text nines(n, U'9');
    EXPECT_EQ(ConvertDecimal(work, nines).outcome, DecimalOutcome::TooBig);
    // Puts the only wrong character at the front, the last place reached by a check that goes from
    // right to left.
    nines.front() = U'x';
    EXPECT_EQ(ConvertDecimal(work, nines).outcome, DecimalOutcome::NotDecimal);
    // The x is at position 1, and the position is lowered once more after it fails. An accepted
    // entry also ends at 0, so it is the outcome that tells the two apart.
    EXPECT_EQ(work.thesi, 0) << "every character was tested";
}

} // namespace
} // namespace logic
