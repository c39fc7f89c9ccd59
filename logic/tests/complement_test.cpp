// One's and two's complement of an accepted complement reading.
#include "logic/conversions.h"
#include "logic/tests/test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace logic {
namespace {

using core_testing::CaseName;
using core_testing::DigitsText;
using core_testing::Repeat;

// Checks the one's and two's complement that ComputeComplements derives from a binary reading.
// ReadBinaryEntry must come first and in Complement mode, because added zeros would turn into
// extra ones when inverted. The digits pass through Module1, which the computation only reads; its
// intermediate digits, count and text go into ComplementWork, and the finished texts are returned.
// Later tests use the same working object twice, and one goes far beyond the accepted length.
struct ComplementCase {
    std::string name;
    Text entry;
    // Same length as the entry, with each digit turned over: 0011 gives 1100, including the zeros
    // that were typed in front.
    Text ones;
    // How many 1 digits the one's complement has: 0110 becomes 1001, which has 2. An entry made up
    // of ones gives 0.
    std::int16_t monades;
    // As long as the entry, or one digit longer when the carry leaves the top.
    Text twos;
    // Differs from twos in two situations. When the carry leaves the top, the extra leading 1 is
    // only in the text: 000 gives "1000" but digits 000. When the one's complement has no 1 at
    // all, the text ends in 1 while these digits stay zero: 111 gives "001" but 000.
    Text second; // the digits of symplirwma2, most significant first
    // True for entries of zeros only, and for the empty one, since adding 1 then runs through a
    // row of ones: 111 + 1 = 1000.
    bool carriedOut;
};

// Gives googletest the case name to print instead of the bytes of the struct.
void PrintTo(const ComplementCase& c, std::ostream* os) {
    *os << c.name;
}

class ComplementsOf : public ::testing::TestWithParam<ComplementCase> {};

// Compares the returned texts and the working variables separately, because the two sets of digits
// do not always agree with the returned texts.
TEST_P(ComplementsOf, InvertTheDigitsAndAddOne) {
    const ComplementCase& c = GetParam();
    Module1 state;
    BinaryReading reading;
    // Reading in this mode is a precondition: the state must hold the digits of the entry alone
    // before the complements are computed.
    ASSERT_EQ(ReadBinaryEntry(state, reading, c.entry, ReadMode::Complement),
              ReadOutcome::Accepted);
    ASSERT_EQ(state.mikos, state.plithos) << "no zeros are added for the complement";

    ComplementWork work;
    const Complements result = ComputeComplements(state, work);
    EXPECT_EQ(result.ones, c.ones);
    EXPECT_EQ(result.twos, c.twos);
    EXPECT_EQ(result.carriedOut, c.carriedOut);
    EXPECT_EQ(work.monades, c.monades);
    // The two's complement text is kept in the working variables as well as returned.
    EXPECT_EQ(work.keimeno, c.twos);
    // One slot more than the digits, slot 0 being unused as in psifia. The size does not grow when
    // a carry leaves the top. Both sizes are asserted before the digits are turned into text.
    ASSERT_EQ(work.symplirwma1.size(), c.entry.size() + 1);
    ASSERT_EQ(work.symplirwma2.size(), c.entry.size() + 1);
    EXPECT_EQ(DigitsText(work.symplirwma1), c.ones);
    EXPECT_EQ(DigitsText(work.symplirwma2), c.second);
}

// In 1000 the one's complement 0111 takes the added 1 through three ones and returns to 1000. In
// 0100111000 the one's complement ends in 0111, so the carry passes three ones, sets the next zero
// and leaves the digits above alone: 1011001000. Single digits, the empty entry and thirty equal
// digits cover the ends of the accepted range.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ComplementsOf,
    ::testing::Values(ComplementCase{.name = "ZeroOneOneZero",
                                     .entry = U"0110",
                                     .ones = U"1001",
                                     .monades = 2,
                                     .twos = U"1010",
                                     .second = U"1010",
                                     .carriedOut = false},
                      ComplementCase{.name = "TypedLeadingZerosCount",
                                     .entry = U"0011",
                                     .ones = U"1100",
                                     .monades = 2,
                                     .twos = U"1101",
                                     .second = U"1101",
                                     .carriedOut = false},
                      ComplementCase{.name = "ACarryThroughThreeDigits",
                                     .entry = U"1000",
                                     .ones = U"0111",
                                     .monades = 3,
                                     .twos = U"1000",
                                     .second = U"1000",
                                     .carriedOut = false},
                      ComplementCase{.name = "ZeroOneZeroOne",
                                     .entry = U"0101",
                                     .ones = U"1010",
                                     .monades = 2,
                                     .twos = U"1011",
                                     .second = U"1011",
                                     .carriedOut = false},
                      ComplementCase{.name = "ThreeOnesGiveZerosAndAOne",
                                     .entry = U"111",
                                     .ones = U"000",
                                     .monades = 0,
                                     .twos = U"001",
                                     .second = U"000",
                                     .carriedOut = false},
                      ComplementCase{.name = "ASingleOneIsItsOwnTwosComplement",
                                     .entry = U"1",
                                     .ones = U"0",
                                     .monades = 0,
                                     .twos = U"1",
                                     .second = U"0",
                                     .carriedOut = false},
                      ComplementCase{.name = "ThreeZerosCarryIntoAFourthDigit",
                                     .entry = U"000",
                                     .ones = U"111",
                                     .monades = 3,
                                     .twos = U"1000",
                                     .second = U"000",
                                     .carriedOut = true},
                      ComplementCase{.name = "ASingleZeroGivesOneZero",
                                     .entry = U"0",
                                     .ones = U"1",
                                     .monades = 1,
                                     .twos = U"10",
                                     .second = U"0",
                                     .carriedOut = true},
                      ComplementCase{.name = "AnEmptyEntryGivesOne",
                                     .entry = U"",
                                     .ones = U"",
                                     .monades = 0,
                                     .twos = U"1",
                                     .second = U"",
                                     .carriedOut = true},
                      ComplementCase{.name = "ThirtyZerosGiveAOneAndThirtyZeros",
                                     .entry = Repeat(U"0", 30),
                                     .ones = Repeat(U"1", 30),
                                     .monades = 30,
                                     .twos = U"1" + Repeat(U"0", 30),
                                     .second = Repeat(U"0", 30),
                                     .carriedOut = true},
                      ComplementCase{.name = "ThirtyOnesGiveTwentyNineZerosAndAOne",
                                     .entry = Repeat(U"1", 30),
                                     .ones = Repeat(U"0", 30),
                                     .monades = 0,
                                     .twos = Repeat(U"0", 29) + U"1",
                                     .second = Repeat(U"0", 30),
                                     .carriedOut = false},
                      ComplementCase{.name = "AOneAndTwentyNineZerosIsItsOwnTwosComplement",
                                     .entry = U"1" + Repeat(U"0", 29),
                                     .ones = U"0" + Repeat(U"1", 29),
                                     .monades = 29,
                                     .twos = U"1" + Repeat(U"0", 29),
                                     .second = U"1" + Repeat(U"0", 29),
                                     .carriedOut = false},
                      ComplementCase{.name = "TheCarryStopsAtTheFirstZero",
                                     .entry = U"0100111000",
                                     .ones = U"1011000111",
                                     .monades = 6,
                                     .twos = U"1011001000",
                                     .second = U"1011001000",
                                     .carriedOut = false}),
    CaseName{});

// Goes from a long entry to a short one with the same objects, the direction in which old digits
// could remain.
TEST(ComplementsOf, DependOnlyOnTheEntryJustRead) {
    Module1 state;
    BinaryReading reading;
    ComplementWork work;
    ASSERT_EQ(ReadBinaryEntry(state, reading, Repeat(U"1", 30), ReadMode::Complement),
              ReadOutcome::Accepted);
    // Run only for its effect on work, which now has arrays of 31 slots.
    ComputeComplements(state, work);

    ASSERT_EQ(ReadBinaryEntry(state, reading, U"0", ReadMode::Complement), ReadOutcome::Accepted);
    const Complements result = ComputeComplements(state, work);
    EXPECT_EQ(result.ones, U"1");
    EXPECT_EQ(result.twos, U"10");
    EXPECT_TRUE(result.carriedOut);
    // Comparing the whole array checks its length too: 31 slots must have become 2.
    EXPECT_EQ(work.symplirwma1, (Digits{0, 1}));
    EXPECT_EQ(work.monades, 1);
}

// Uses 0110, whose one's complement 1001 becomes 1010 by adding 1.
TEST(ComplementsOf, TheSharedStateAfterTheComplementButton) {
    Module1 shared;
    BinaryReading reading;
    ASSERT_EQ(ReadBinaryEntry(shared, reading, U"0110", ReadMode::Complement),
              ReadOutcome::Accepted);
    ComplementWork work;
    const Complements result = ComputeComplements(shared, work);
    EXPECT_EQ(result.ones, U"1001");
    EXPECT_EQ(result.twos, U"1010");
    // Inverting in place would leave 1001 here and make a second computation from the same reading
    // give a different result.
    EXPECT_EQ(shared.psifia, (Digits{0, 0, 1, 1, 0})) << "the state is only read";
}

TEST(ComplementsOf, ALongRefusedReadingAreStillExact) {
    // Only refused readings reach this length; the texts are still whole and
    // monades stops at the largest 16-bit count.
    const std::size_t n = 100'000;
    // Zeros with a single 1 at the right end, so the one's complement is ones with a final 0.
    // Adding 1 just fills that last digit and no carry starts.
    Text entry(n, U'0');
    entry[n - 1] = U'1';
    Module1 state;
    BinaryReading reading;
    // The outcome is TooLong, yet the digits have been stored, which is what the computation below
    // relies on.
    ASSERT_EQ(ReadBinaryEntry(state, reading, entry, ReadMode::Complement), ReadOutcome::TooLong);
    ComplementWork work;
    const Complements result = ComputeComplements(state, work);
    EXPECT_EQ(result.ones, Repeat(U"1", n - 1) + U"0");
    EXPECT_EQ(result.twos, Repeat(U"1", n)) << "2^n - 1 in n digits";
    EXPECT_FALSE(result.carriedOut);
    // The one's complement has 99,999 ones, more than a signed 16-bit number can hold. Without the
    // stop at 32767 a wrapped count would come out as -31073.
    EXPECT_EQ(work.monades, 32767);
}

} // namespace
} // namespace logic
