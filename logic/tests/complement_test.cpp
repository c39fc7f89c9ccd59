// One's and two's complement of an accepted complement reading.
#include "logic/conversions.h"
#include "logic/tests/test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace logic {
namespace {

using testing_support::CaseName;
using testing_support::DigitsText;
using testing_support::Repeat;

struct ComplementCase {
    std::string name;
    Text entry;
    Text ones;
    std::int16_t monades;
    Text twos;
    Text second; // the digits of symplirwma2, most significant first
    bool carriedOut;
};

void PrintTo(const ComplementCase& c, std::ostream* os) {
    *os << c.name;
}

class ComplementsOf : public ::testing::TestWithParam<ComplementCase> {};

TEST_P(ComplementsOf, InvertTheDigitsAndAddOne) {
    const ComplementCase& c = GetParam();
    Module1 state;
    BinaryReading reading;
    ASSERT_EQ(ReadBinaryEntry(state, reading, c.entry, ReadMode::Complement),
              ReadOutcome::Accepted);
    ASSERT_EQ(state.mikos, state.plithos) << "no zeros are added for the complement";

    ComplementWork work;
    const Complements result = ComputeComplements(state, work);
    EXPECT_EQ(result.ones, c.ones);
    EXPECT_EQ(result.twos, c.twos);
    EXPECT_EQ(result.carriedOut, c.carriedOut);
    EXPECT_EQ(work.monades, c.monades);
    EXPECT_EQ(work.keimeno, c.twos);
    ASSERT_EQ(work.symplirwma1.size(), c.entry.size() + 1);
    ASSERT_EQ(work.symplirwma2.size(), c.entry.size() + 1);
    EXPECT_EQ(DigitsText(work.symplirwma1), c.ones);
    EXPECT_EQ(DigitsText(work.symplirwma2), c.second);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ComplementsOf,
    ::testing::Values(
        ComplementCase{"ZeroOneOneZero", U"0110", U"1001", 2, U"1010", U"1010", false},
        ComplementCase{"TypedLeadingZerosCount", U"0011", U"1100", 2, U"1101", U"1101", false},
        ComplementCase{"ACarryThroughThreeDigits", U"1000", U"0111", 3, U"1000", U"1000", false},
        ComplementCase{"ZeroOneZeroOne", U"0101", U"1010", 2, U"1011", U"1011", false},
        ComplementCase{"ThreeOnesGiveZerosAndAOne", U"111", U"000", 0, U"001", U"000", false},
        ComplementCase{"ASingleOneIsItsOwnTwosComplement", U"1", U"0", 0, U"1", U"0", false},
        ComplementCase{"ThreeZerosCarryIntoAFourthDigit", U"000", U"111", 3, U"1000", U"000", true},
        ComplementCase{"ASingleZeroGivesOneZero", U"0", U"1", 1, U"10", U"0", true},
        ComplementCase{"AnEmptyEntryGivesOne", U"", U"", 0, U"1", U"", true},
        ComplementCase{"ThirtyZerosGiveAOneAndThirtyZeros", Repeat(U"0", 30), Repeat(U"1", 30), 30,
                       U"1" + Repeat(U"0", 30), Repeat(U"0", 30), true},
        ComplementCase{"ThirtyOnesGiveTwentyNineZerosAndAOne", Repeat(U"1", 30), Repeat(U"0", 30),
                       0, Repeat(U"0", 29) + U"1", Repeat(U"0", 30), false},
        ComplementCase{"AOneAndTwentyNineZerosIsItsOwnTwosComplement", U"1" + Repeat(U"0", 29),
                       U"0" + Repeat(U"1", 29), 29, U"1" + Repeat(U"0", 29),
                       U"1" + Repeat(U"0", 29), false},
        ComplementCase{"TheCarryStopsAtTheFirstZero", U"0100111000", U"1011000111", 6,
                       U"1011001000", U"1011001000", false}),
    CaseName{});

TEST(ComplementsOf, DependOnlyOnTheEntryJustRead) {
    Module1 state;
    BinaryReading reading;
    ComplementWork work;
    ASSERT_EQ(ReadBinaryEntry(state, reading, Repeat(U"1", 30), ReadMode::Complement),
              ReadOutcome::Accepted);
    ComputeComplements(state, work);

    ASSERT_EQ(ReadBinaryEntry(state, reading, U"0", ReadMode::Complement), ReadOutcome::Accepted);
    const Complements result = ComputeComplements(state, work);
    EXPECT_EQ(result.ones, U"1");
    EXPECT_EQ(result.twos, U"10");
    EXPECT_TRUE(result.carriedOut);
    EXPECT_EQ(work.symplirwma1, (Digits{0, 1}));
    EXPECT_EQ(work.monades, 1);
}

TEST(ComplementsOf, TheSharedStateAfterTheComplementButton) {
    Module1 shared;
    BinaryReading reading;
    ASSERT_EQ(ReadBinaryEntry(shared, reading, U"0110", ReadMode::Complement),
              ReadOutcome::Accepted);
    ComplementWork work;
    const Complements result = ComputeComplements(shared, work);
    EXPECT_EQ(result.ones, U"1001");
    EXPECT_EQ(result.twos, U"1010");
    EXPECT_EQ(shared.psifia, (Digits{0, 0, 1, 1, 0})) << "the state is only read";
}

TEST(ComplementsOf, ALongRefusedReadingAreStillExact) {
    // Only refused readings reach this length; the texts are still whole and
    // monades stops at the largest 16-bit count.
    const std::size_t n = 100'000;
    Text entry(n, U'0');
    entry[n - 1] = U'1';
    Module1 state;
    BinaryReading reading;
    ASSERT_EQ(ReadBinaryEntry(state, reading, entry, ReadMode::Complement), ReadOutcome::TooLong);
    ComplementWork work;
    const Complements result = ComputeComplements(state, work);
    EXPECT_EQ(result.ones, Repeat(U"1", n - 1) + U"0");
    EXPECT_EQ(result.twos, Repeat(U"1", n)) << "2^n - 1 in n digits";
    EXPECT_FALSE(result.carriedOut);
    EXPECT_EQ(work.monades, 32767);
}

} // namespace
} // namespace logic
