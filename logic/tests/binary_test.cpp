// Reading a binary entry and converting it to hexadecimal.
#include "logic/conversions.h"
#include "logic/tests/test_support.h"
#include "tests/support/design_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace logic {
namespace {

using core_testing::CaseName;
using core_testing::DigitsText;
using core_testing::Repeat;

// Checks how a binary entry becomes stored digits, explanatory texts, a value and hexadecimal
// text. ReadBinaryEntry runs first: it fills Module1 with the counts and digits and BinaryReading
// with the working texts, and ConvertToHex then works from both, writing timi and dekaexa into the
// state and tetrades into the working variables. The order matters, because a conversion uses
// whatever the latest reading left behind. Tables of cases cover outcomes, worked examples, very
// long entries and HexText on its own. The plain tests keep one pair of objects through several
// readings to pin down what is replaced and what survives.
constexpr ReadMode kBothModes[] = {ReadMode::Conversion, ReadMode::Complement};

// ---------------------------------------------------------------------------
// Which entries are accepted, and the message of each refusal

struct ReadingCase {
    std::string name;
    // Taken exactly as typed: spaces are not trimmed, so a space before, between or after the
    // digits leads to a refusal.
    Text entry;
    ReadOutcome outcome;
    // Empty for an accepted entry, otherwise the full refusal text.
    TextView message;
};

// googletest finds PrintTo by argument-dependent lookup, so it has to stay in the same namespace
// as the case type. Without it a failure would print the raw bytes of the struct instead of the
// case name.
void PrintTo(const ReadingCase& c, std::ostream* os) {
    *os << c.name;
}

// Adds nothing to the googletest base; the state is created in the test body. The plain TESTs
// further down that use this name do not derive from this class. They run in a separate suite,
// since the cases here carry the prefix "Entries/".
class ReadingAnEntry : public ::testing::TestWithParam<ReadingCase> {};

// Reads one entry once per mode and expects the same outcome, so the rules for refusing must not
// depend on whether zeros are added. The message is compared once after the loop, as it is looked
// up from the outcome alone.
TEST_P(ReadingAnEntry, GivesTheSameOutcomeInBothModes) {
    const ReadingCase& c = GetParam();
    for (const ReadMode mode : kBothModes) {
        // Declared inside the loop so that the second mode starts from fresh objects and cannot
        // pass or fail because of what the first reading left.
        Module1 state;
        BinaryReading work;
        // EXPECT rather than ASSERT lets the second mode run even if the first fails, and the
        // streamed word tells which of the two it was.
        EXPECT_EQ(ReadBinaryEntry(state, work, c.entry, mode), c.outcome)
            << (mode == ReadMode::Conversion ? "conversion" : "complement");
    }
    EXPECT_EQ(RefusalMessage(c.outcome), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ReadingAnEntry,
    ::testing::Values(ReadingCase{.name = "AnEmptyEntryIsAccepted",
                                  .entry = U"",
                                  .outcome = ReadOutcome::Accepted,
                                  .message = U""},
                      ReadingCase{.name = "ThirtyBinaryDigitsAreAccepted",
                                  .entry = Repeat(U"10", 15),
                                  .outcome = ReadOutcome::Accepted,
                                  .message = U""},
                      ReadingCase{.name = "ThirtyOneBinaryDigitsAreTooLong",
                                  .entry = Repeat(U"1", 31),
                                  .outcome = ReadOutcome::TooLong,
                                  .message = design_texts::kTooLong},
                      ReadingCase{.name = "ABadFirstCharacterIsNotBinary",
                                  .entry = U"2101",
                                  .outcome = ReadOutcome::NotBinary,
                                  .message = design_texts::kNotBinary},
                      ReadingCase{.name = "ASpaceBeforeTheDigitsIsNotBinary",
                                  .entry = U" 101",
                                  .outcome = ReadOutcome::NotBinary,
                                  .message = design_texts::kNotBinary},
                      ReadingCase{.name = "ASpaceBetweenTheDigitsIsNotBinary",
                                  .entry = U"10 1",
                                  .outcome = ReadOutcome::NotBinary,
                                  .message = design_texts::kNotBinary},
                      ReadingCase{.name = "ASpaceAfterTheDigitsIsNotBinary",
                                  .entry = U"101 ",
                                  .outcome = ReadOutcome::NotBinary,
                                  .message = design_texts::kNotBinary},
                      ReadingCase{.name = "ALetterInAnEntryOfThirtyOneIsNotBinaryRatherThanTooLong",
                                  .entry = Repeat(U"1", 20) + U"x" + Repeat(U"0", 10),
                                  .outcome = ReadOutcome::NotBinary,
                                  .message = design_texts::kNotBinary},
                      ReadingCase{.name = "FullWidthDigitsAreNotBinary",
                                  .entry = U"\uFF11\uFF10",
                                  .outcome = ReadOutcome::NotBinary,
                                  .message = design_texts::kNotBinary},
                      ReadingCase{.name = "TheLetterOIsNotBinary",
                                  .entry = U"1O",
                                  .outcome = ReadOutcome::NotBinary,
                                  .message = design_texts::kNotBinary},
                      ReadingCase{.name = "TheLetterLIsNotBinary",
                                  .entry = U"l0",
                                  .outcome = ReadOutcome::NotBinary,
                                  .message = design_texts::kNotBinary},
                      ReadingCase{.name = "ArabicIndicDigitsAreNotBinary",
                                  .entry = U"\u0661\u0660",
                                  .outcome = ReadOutcome::NotBinary,
                                  .message = design_texts::kNotBinary},
                      ReadingCase{.name = "ANulCharacterIsNotBinary",
                                  .entry = Text{U'1', U'\0', U'0'},
                                  .outcome = ReadOutcome::NotBinary,
                                  .message = design_texts::kNotBinary},
                      ReadingCase{.name = "ALoneSurrogateIsNotBinary",
                                  .entry = Text{U'1', char32_t{0xDC00}},
                                  .outcome = ReadOutcome::NotBinary,
                                  .message = design_texts::kNotBinary},
                      ReadingCase{.name = "OtherDecimalDigitsAreNotBinary",
                                  .entry = U"1201",
                                  .outcome = ReadOutcome::NotBinary,
                                  .message = design_texts::kNotBinary}),
    CaseName{});

// ---------------------------------------------------------------------------
// Accepted conversions: the digit text, the three explanations, the value and
// both hexadecimal texts

struct HexCase {
    std::string name;
    Text entry;
    // The number of characters typed, leading zeros included: "0011" counts 4, not 2.
    Count plithos;
    // The count after zeros are added, which is plithos rounded up to a multiple of 4: 3 becomes
    // 4, 9 becomes 12, while 4 and 0 stay as they are.
    Count mikos;
    Text plithosText; // the number that ends the first explanation
    Text zerosText;   // the number of zeros in the second
    Text gi;
    // A double, yet compared for exact equality. That holds because whole numbers of this size, at
    // most 2^30 - 1 in this table, have an exact double representation.
    double timi;
    // Has no leading zeros, unlike the groups in tetrades: 00110110 is "36" and 0011 is "3", but
    // an empty entry still gives "0".
    Text dekaexa;
    // One leading space, then four digits and two spaces for each group, so the text also ends in
    // two spaces unless there are no groups.
    Text tetrades;
};

void PrintTo(const HexCase& c, std::ostream* os) {
    *os << c.name;
}

// Holds the table-driven conversions; the plain TESTs with the same name create their own state
// and take no parameter.
class ConvertingAnEntry : public ::testing::TestWithParam<HexCase> {};

// Follows one entry through both steps. The first block checks what the reading alone leaves, the
// second what the conversion adds, so a failure shows which of the two functions went wrong.
TEST_P(ConvertingAnEntry, ExplainsItAndGivesItsHexadecimalText) {
    const HexCase& c = GetParam();
    Module1 state;
    BinaryReading work;
    // ASSERT stops the case here, because the checks below would compare against a reading that
    // was refused.
    ASSERT_EQ(ReadBinaryEntry(state, work, c.entry, ReadMode::Conversion), ReadOutcome::Accepted);

    EXPECT_EQ(state.plithos, c.plithos);
    EXPECT_EQ(state.mikos, c.mikos);
    // Slot 0 is not used for a digit, so the array is one longer than mikos. The size is asserted
    // first because the next line indexes into the array.
    ASSERT_EQ(state.psifia.size(), static_cast<std::size_t>(c.mikos) + 1);
    EXPECT_EQ(state.psifia[0], 0);
    // Slot 1 holds the rightmost digit, so the text runs from the highest slot down. For "101" the
    // slots after 0 are 1, 0, 1, 0, where the last is the added zero, and they read "0101".
    EXPECT_EQ(U" " + DigitsText(state.psifia), c.gi) << "psifia, most significant first";
    EXPECT_EQ(work.gi, c.gi);
    // The expected text starts with a space even for an empty entry, so size() - 1 cannot wrap
    // around here.
    EXPECT_EQ(work.g, c.mikos == 0 ? Text(U" ") : c.gi.substr(c.gi.size() - 1));
    // The reading puts tetrades back to a single space; the groups appear only after ConvertToHex.
    // Checking it before the conversion keeps the two steps apart.
    EXPECT_EQ(work.tetrades, U" ");

    // Needs the state and the working variables from the same reading, since it takes the digits
    // and counts from one and adds its groups to the other.
    const HexConversion hex = ConvertToHex(state, work);
    EXPECT_EQ(hex.messages[0], Text(design_texts::kBitsGiven) + c.plithosText);
    // The number sits in the middle of a sentence, so the expected message is joined from two
    // fixed pieces around it.
    EXPECT_EQ(hex.messages[1], Text(design_texts::kZerosAddedBefore) + c.zerosText +
                                   Text(design_texts::kZerosAddedAfter));
    EXPECT_EQ(hex.messages[2], Text(design_texts::kBecame) + c.gi);
    EXPECT_EQ(state.timi, c.timi);
    EXPECT_EQ(state.dekaexa, c.dekaexa);
    // The hexadecimal text is both returned and kept in the shared state; the two copies must
    // agree. The same goes for text3 and tetrades below.
    EXPECT_EQ(hex.text2, c.dekaexa);
    EXPECT_EQ(hex.text3, c.tetrades);
    EXPECT_EQ(work.tetrades, c.tetrades);
    // Six characters per group of four digits plus the leading space. With mikos 12 that is 1 + 6
    // * 12 / 4 = 19. The division leaves no remainder because mikos is a multiple of 4 in this
    // mode.
    EXPECT_EQ(work.tetrades.size(), static_cast<std::size_t>(1 + 6 * c.mikos / 4));
}

// For "110110" two zeros are added, giving 0011 and 0110, which are 3 and 6, and the value is 32 +
// 16 + 4 + 2 = 54. Thirty ones are the largest accepted entry: 2^30 - 1 = 1073741823, whose first
// group is 0011 after padding to 32 digits, hence the leading 3. The empty entry has no groups but
// still has the value 0 and the text "0".
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ConvertingAnEntry,
    ::testing::Values(HexCase{.name = "OneZeroOneGetsOneZeroAndIsFive",
                              .entry = U"101",
                              .plithos = 3,
                              .mikos = 4,
                              .plithosText = U"3",
                              .zerosText = U"1",
                              .gi = U" 0101",
                              .timi = 5,
                              .dekaexa = U"5",
                              .tetrades = U" 0101  "},
                      HexCase{.name = "FourOnesGetNoZerosAndAreF",
                              .entry = U"1111",
                              .plithos = 4,
                              .mikos = 4,
                              .plithosText = U"4",
                              .zerosText = U"0",
                              .gi = U" 1111",
                              .timi = 15,
                              .dekaexa = U"F",
                              .tetrades = U" 1111  "},
                      HexCase{.name = "SixDigitsGetTwoZerosAndMakeTwoGroups",
                              .entry = U"110110",
                              .plithos = 6,
                              .mikos = 8,
                              .plithosText = U"6",
                              .zerosText = U"2",
                              .gi = U" 00110110",
                              .timi = 54,
                              .dekaexa = U"36",
                              .tetrades = U" 0011  0110  "},
                      HexCase{.name = "AOneAndEightZerosMakeThreeGroups",
                              .entry = U"100000000",
                              .plithos = 9,
                              .mikos = 12,
                              .plithosText = U"9",
                              .zerosText = U"3",
                              .gi = U" 000100000000",
                              .timi = 256,
                              .dekaexa = U"100",
                              .tetrades = U" 0001  0000  0000  "},
                      HexCase{.name = "AnEmptyEntryIsZeroWithNoGroups",
                              .entry = U"",
                              .plithos = 0,
                              .mikos = 0,
                              .plithosText = U"0",
                              .zerosText = U"0",
                              .gi = U" ",
                              .timi = 0,
                              .dekaexa = U"0",
                              .tetrades = U" "},
                      HexCase{.name = "ThirtyOnesAre3FFFFFFFInEightGroups",
                              .entry = Repeat(U"1", 30),
                              .plithos = 30,
                              .mikos = 32,
                              .plithosText = U"30",
                              .zerosText = U"2",
                              .gi = U" 00" + Repeat(U"1", 30),
                              .timi = 1073741823,
                              .dekaexa = U"3FFFFFFF",
                              .tetrades = U" 0011  " + Repeat(U"1111  ", 7)},
                      HexCase{.name = "TypedLeadingZerosStayInTheTextsAndAddNothing",
                              .entry = U"0011",
                              .plithos = 4,
                              .mikos = 4,
                              .plithosText = U"4",
                              .zerosText = U"0",
                              .gi = U" 0011",
                              .timi = 3,
                              .dekaexa = U"3",
                              .tetrades = U" 0011  "}),
    CaseName{});

// The table above builds its expected messages from the design_texts constants, so a changed
// constant would pass there. Here the messages are written out in full. The two spaces before
// 00110110 are intended: one ends the fixed text, the other begins the digit text.
TEST(ConvertingAnEntry, ShowsTheWorkedExampleMessagesCharacterForCharacter) {
    Module1 state;
    BinaryReading work;
    ASSERT_EQ(ReadBinaryEntry(state, work, U"110110", ReadMode::Conversion), ReadOutcome::Accepted);
    const HexConversion hex = ConvertToHex(state, work);
    EXPECT_EQ(hex.messages[0], U"TO ΠΛΗΘΟΣ ΤΩΝ BITS ΠΟΥ ΔΩΣΑΤΕ EINAI--->>, 6");
    EXPECT_EQ(hex.messages[1], U"ΘΑ ΠΡΟΣΤΕΘΟΥΝ ,2 ΜΗΔΕΝΙΚΑ ΣΤΗΝ ΑΡΧΗ ΤΟΥ ΔΥΑΔΙΚΟΥ ΑΡΙΘΜΟΥ");
    EXPECT_EQ(hex.messages[2], U"ΔΗΛΑΔΗ Ο ΔΥΑΔΙΚΟΣ ΑΡΙΘΜΟΣ ΕΓΙΝΕ  00110110");
}

// Repeats the same entry on the same objects. Texts that were appended to without being restarted
// would come out doubled the second time.
TEST(ConvertingAnEntry, TwiceGivesTheSameTextsAgain) {
    Module1 state;
    BinaryReading work;
    ASSERT_EQ(ReadBinaryEntry(state, work, U"110110", ReadMode::Conversion), ReadOutcome::Accepted);
    const HexConversion first = ConvertToHex(state, work);
    // Reading again before converting is what restarts the working texts; the second conversion
    // relies on it.
    ASSERT_EQ(ReadBinaryEntry(state, work, U"110110", ReadMode::Conversion), ReadOutcome::Accepted);
    const HexConversion second = ConvertToHex(state, work);
    EXPECT_EQ(second.messages, first.messages);
    EXPECT_EQ(second.text2, first.text2);
    EXPECT_EQ(second.text3, first.text3);
    EXPECT_EQ(work.gi, U" 00110110");
}

// ---------------------------------------------------------------------------
// What a reading leaves in the shared state and the working variables

TEST(ReadingAnEntry, SetsXAndYOnlyWhenZerosAreAdded) {
    // The three readings below share these objects and depend on their order, since later checks
    // expect values left by an earlier reading.
    Module1 state;
    BinaryReading work;
    ASSERT_EQ(ReadBinaryEntry(state, work, U"01101", ReadMode::Conversion), ReadOutcome::Accepted);
    EXPECT_EQ(work.Y, 1);
    EXPECT_EQ(work.X, 5) << "the added zeros are written down to index plithos + 1";
    EXPECT_EQ(work.voiths, U"01101");
    EXPECT_EQ(work.xara, U"0") << "the first character is read last";

    ASSERT_EQ(ReadBinaryEntry(state, work, U"1111", ReadMode::Conversion), ReadOutcome::Accepted);
    EXPECT_EQ(work.Y, 0);
    EXPECT_EQ(work.X, 5) << "no zeros added, X keeps its value";
    EXPECT_EQ(work.xara, U"1");

    // This empty reading has to follow "1111": the "1" expected next was left by that entry,
    // because with no characters to go through nothing replaces it.
    ASSERT_EQ(ReadBinaryEntry(state, work, U"", ReadMode::Conversion), ReadOutcome::Accepted);
    EXPECT_EQ(work.xara, U"1") << "an empty entry leaves xara as it was";
    // The digits of the previous entry are gone and only the unused slot 0 remains, so the array
    // shrinks as well as grows.
    EXPECT_EQ(state.psifia, Digits{0});
}

// A refusal does not roll the reading back. Counts, digits and working texts already belong to the
// refused entry, while timi and dekaexa still belong to the last conversion.
TEST(ReadingAnEntry, RefusedStillLeavesItsDigitsButNotItsValue) {
    Module1 state;
    BinaryReading work;
    ASSERT_EQ(ReadBinaryEntry(state, work, U"110110", ReadMode::Conversion), ReadOutcome::Accepted);
    // The returned texts are not needed; the call is here to put 54 and "36" into the state, so
    // that the checks at the end have an older value to find.
    ConvertToHex(state, work);

    EXPECT_EQ(ReadBinaryEntry(state, work, U"12a", ReadMode::Conversion), ReadOutcome::NotBinary);
    EXPECT_EQ(state.plithos, 3);
    EXPECT_EQ(state.mikos, 4);
    // From the right, the letter a goes to slot 1 as 0, then 2 and 1 follow, and the added zero
    // fills slot 4. The extra parentheses are needed because the macro would otherwise split its
    // arguments at the commas inside the braces.
    EXPECT_EQ(state.psifia, (Digits{0, 0, 2, 1, 0})) << "a letter gives 0, a digit its value";
    EXPECT_EQ(work.gi, U" 0120");
    EXPECT_EQ(work.g, U"0");
    EXPECT_EQ(work.tetrades, U" ");
    // Still the value of "110110": only the conversion writes it, and none has run since.
    EXPECT_EQ(state.timi, 54);
    EXPECT_EQ(state.dekaexa, U"36");
}

// Converts "101" first, so that the complement reading has a value, a text and working variables
// it could wrongly overwrite.
TEST(ReadingAnEntry, ForTheComplementAddsNoZerosAndKeepsTheLastValue) {
    Module1 state;
    BinaryReading work;
    ASSERT_EQ(ReadBinaryEntry(state, work, U"101", ReadMode::Conversion), ReadOutcome::Accepted);
    ConvertToHex(state, work);
    // Copies, not references, so that the comparison after the next reading is with the earlier
    // values.
    const Count x = work.X;
    const std::int16_t y = work.Y;

    ASSERT_EQ(ReadBinaryEntry(state, work, U"011010", ReadMode::Complement), ReadOutcome::Accepted);
    EXPECT_EQ(state.plithos, 6);
    // Six digits stay six; a conversion reading of the same entry would have made them eight.
    EXPECT_EQ(state.mikos, 6);
    // Least significant digit first after the unused slot: 011010 is stored as 0, 1, 0, 1, 1, 0.
    EXPECT_EQ(state.psifia, (Digits{0, 0, 1, 0, 1, 1, 0}));
    EXPECT_EQ(work.g, U" ");
    EXPECT_EQ(work.gi, U" ");
    EXPECT_EQ(work.tetrades, U" ");
    EXPECT_EQ(work.voiths, U"011010");
    EXPECT_EQ(work.xara, U"0");
    EXPECT_EQ(work.X, x);
    EXPECT_EQ(work.Y, y);
    EXPECT_EQ(state.timi, 5);
    EXPECT_EQ(state.dekaexa, U"5");

    // A refused complement reading must leave the last conversion result alone just as the
    // accepted one did.
    EXPECT_EQ(ReadBinaryEntry(state, work, Repeat(U"1", 31), ReadMode::Complement),
              ReadOutcome::TooLong);
    EXPECT_EQ(state.timi, 5);
    EXPECT_EQ(state.dekaexa, U"5");
}

// The results have to arrive in the object the caller passed in, not just in the returned texts.
// 1011 is 8 + 2 + 1 = 11, hexadecimal B.
TEST(SharedState, IsTheStateThatTheReadingsAndConversionsWrite) {
    Module1 shared;
    BinaryReading work;
    ASSERT_EQ(ReadBinaryEntry(shared, work, U"1011", ReadMode::Conversion), ReadOutcome::Accepted);
    ConvertToHex(shared, work);
    EXPECT_EQ(shared.plithos, 4);
    EXPECT_EQ(shared.timi, 11);
    EXPECT_EQ(shared.dekaexa, U"B");
}

// ---------------------------------------------------------------------------
// Entries far beyond 30 characters: the 16-bit limits of the design and more

struct LongCase {
    std::string name;
    ReadMode mode;
    // The number of characters; the entry itself is built in the test, so a case of ten million
    // characters stays small as a parameter.
    std::size_t length;
    bool letterFirst; // an "x" in place of the first character
    ReadOutcome outcome;
    // Rounded up to a multiple of 4 for a conversion and equal to length for a complement.
    Count mikos;
};

void PrintTo(const LongCase& c, std::ostream* os) {
    *os << c.name;
}

// Kept apart from the short refusals because these cases check the stored counts and digits, not
// just the outcome and its message.
class ReadingALongEntry : public ::testing::TestWithParam<LongCase> {};

// Reading goes through the whole entry even when it is far too long, so the count, the digits and
// the copied text must be complete despite the refusal.
TEST_P(ReadingALongEntry, IsRefusedAndKeepsEveryDigit) {
    const LongCase& c = GetParam();
    Text entry(c.length, U'1');
    if (c.letterFirst) {
        // The leftmost character is the last one reached, so a reading that gave up early because
        // of the length would miss this letter and report TooLong.
        entry[0] = U'x';
    }
    Module1 state;
    BinaryReading work;
    EXPECT_EQ(ReadBinaryEntry(state, work, entry, c.mode), c.outcome);
    // Works for refusals only: an outcome other than NotBinary is expected to carry the text for a
    // too long entry.
    EXPECT_EQ(RefusalMessage(c.outcome), c.outcome == ReadOutcome::NotBinary
                                             ? design_texts::kNotBinary
                                             : design_texts::kTooLong);
    EXPECT_EQ(state.plithos, static_cast<Count>(c.length));
    EXPECT_EQ(state.mikos, c.mikos);
    // Protects the two index operations below. mikos is never smaller than length in this table,
    // so slot length exists once the size is right.
    ASSERT_EQ(state.psifia.size(), static_cast<std::size_t>(c.mikos) + 1);
    EXPECT_EQ(state.psifia[1], 1);
    // The first character typed lands in the highest slot used by the entry itself; added zeros
    // lie above it. A letter is stored as 0.
    EXPECT_EQ(state.psifia[c.length], c.letterFirst ? 0 : 1);
    EXPECT_EQ(work.voiths.size(), c.length);
    EXPECT_EQ(work.xara, c.letterFirst ? U"x" : U"1");
    if (c.mode == ReadMode::Conversion) {
        EXPECT_EQ(work.gi.size(), static_cast<std::size_t>(c.mikos) + 1);
        // A length divisible by 4 needs no added zeros: 32764 is 4 * 8191, while 32765 leaves a
        // remainder of 1.
        EXPECT_EQ(work.X, c.length % 4 != 0 ? static_cast<Count>(c.length) : Count{0})
            << "X ends at plithos when zeros are added and is untouched otherwise";
    } else {
        EXPECT_EQ(work.gi, U" ");
    }
}

// The lengths lie around 32767, the largest signed 16-bit number. 32765 still fits, but its three
// added zeros bring the count to 32768; for a complement nothing is added, so the step comes
// between 32767 and 32768. Ten million and one digits grow to 10,000,004, which shows that Count
// must be wider than 16 bits.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, ReadingALongEntry,
    ::testing::Values(LongCase{.name = "TheLongestConversionCountWithZeros",
                               .mode = ReadMode::Conversion,
                               .length = 32764,
                               .letterFirst = false,
                               .outcome = ReadOutcome::TooLong,
                               .mikos = 32764},
                      LongCase{.name = "AConversionCountWhoseZerosPass16Bits",
                               .mode = ReadMode::Conversion,
                               .length = 32765,
                               .letterFirst = false,
                               .outcome = ReadOutcome::TooLong,
                               .mikos = 32768},
                      LongCase{.name = "TheLongestComplementCountIn16Bits",
                               .mode = ReadMode::Complement,
                               .length = 32767,
                               .letterFirst = false,
                               .outcome = ReadOutcome::TooLong,
                               .mikos = 32767},
                      LongCase{.name = "AComplementCountPast16Bits",
                               .mode = ReadMode::Complement,
                               .length = 32768,
                               .letterFirst = false,
                               .outcome = ReadOutcome::TooLong,
                               .mikos = 32768},
                      LongCase{.name = "TenMillionOnesForConversionAreTooLong",
                               .mode = ReadMode::Conversion,
                               .length = 10'000'001,
                               .letterFirst = false,
                               .outcome = ReadOutcome::TooLong,
                               .mikos = 10'000'004},
                      LongCase{.name = "TenMillionCharactersStartingWithALetterAreNotBinary",
                               .mode = ReadMode::Complement,
                               .length = 10'000'000,
                               .letterFirst = true,
                               .outcome = ReadOutcome::NotBinary,
                               .mikos = 10'000'000}),
    CaseName{});

TEST(ConvertingAnEntry, AfterALongRefusedReadingStaysSafe) {
    // The window converts only accepted readings; a conversion of a refused
    // one still gives whole texts and no undefined value.
    Module1 state;
    BinaryReading work;
    ASSERT_EQ(ReadBinaryEntry(state, work, Repeat(U"1", 40), ReadMode::Conversion),
              ReadOutcome::TooLong);
    // Not const, because the two longer readings below assign to it again.
    HexConversion hex = ConvertToHex(state, work);
    // Forty ones are 2^40 - 1. A double holds whole numbers exactly up to 2^53, so equality is the
    // right comparison.
    EXPECT_EQ(state.timi, std::ldexp(1.0, 40) - 1);
    EXPECT_EQ(hex.text2, U"FFFFFFFFFF");
    EXPECT_EQ(hex.text3, U" " + Repeat(U"1111  ", 10));

    // A one and 99 zeros are 100 digits, or 25 groups, with the value 2^99. That is beyond a
    // 64-bit integer but exact in a double, being a power of two. The first group is 1000, which
    // gives the 8, and the other 24 give zeros.
    ASSERT_EQ(ReadBinaryEntry(state, work, U"1" + Repeat(U"0", 99), ReadMode::Conversion),
              ReadOutcome::TooLong);
    hex = ConvertToHex(state, work);
    EXPECT_EQ(state.timi, std::ldexp(1.0, 99));
    EXPECT_EQ(hex.text2, U"8" + Repeat(U"0", 24));

    // Parentheses matter: they ask for 2000 copies of the character, whereas braces would make a
    // text of two characters.
    ASSERT_EQ(ReadBinaryEntry(state, work, Text(2000, U'1'), ReadMode::Conversion),
              ReadOutcome::TooLong);
    hex = ConvertToHex(state, work);
    // 2^2000 - 1 is far above the largest double, which lies just below 2^1024, so the sum ends at
    // infinity.
    EXPECT_TRUE(std::isinf(state.timi));
    EXPECT_EQ(hex.text2, U"") << "an infinite value has no hexadecimal text";
    EXPECT_EQ(hex.messages[0], Text(design_texts::kBitsGiven) + U"2000");
    // The groups come from the digits and not from the value, so they remain complete: 500 groups
    // of six characters and the leading space make 3001.
    EXPECT_EQ(hex.text3.size(), std::size_t{1 + 6 * 2000 / 4});
}

// ---------------------------------------------------------------------------
// Hexadecimal text of a whole number

struct HexTextCase {
    std::string name;
    // 64 bits wide, which is more than an accepted entry of 30 digits can need; the last case uses
    // the full width.
    std::uint64_t value;
    Text text;
};

void PrintTo(const HexTextCase& c, std::ostream* os) {
    *os << c.name;
}

class HexTextOf : public ::testing::TestWithParam<HexTextCase> {};

// Calls HexText directly, without a reading, so the digits and letters can be checked for values
// no accepted entry reaches.
TEST_P(HexTextOf, IsUpperCaseWithoutLeadingZeros) {
    EXPECT_EQ(HexText(GetParam().value), GetParam().text);
}

// Zero needs its own case, since producing digits until nothing remains would give an empty text.
// 9, 10, 15 and 16 lie on either side of the change from figures to letters and of the step to a
// second digit. The largest 64-bit number fills 16 digits.
INSTANTIATE_TEST_SUITE_P(
    Values, HexTextOf,
    ::testing::Values(
        HexTextCase{.name = "ZeroIsASingleZero", .value = 0, .text = U"0"},
        HexTextCase{.name = "NineIsOneDigit", .value = 9, .text = U"9"},
        HexTextCase{.name = "TenIsA", .value = 10, .text = U"A"},
        HexTextCase{.name = "FifteenIsF", .value = 15, .text = U"F"},
        HexTextCase{.name = "SixteenIsOneZero", .value = 16, .text = U"10"},
        HexTextCase{.name = "MixedDigitsAreUpperCase", .value = 0xABCDEF01, .text = U"ABCDEF01"},
        HexTextCase{.name = "TheLargestAcceptedValue", .value = 0x3FFFFFFF, .text = U"3FFFFFFF"},
        HexTextCase{.name = "TheLargestWholeNumber",
                    .value = std::numeric_limits<std::uint64_t>::max(),
                    .text = U"FFFFFFFFFFFFFFFF"}),
    CaseName{});

} // namespace
} // namespace logic
