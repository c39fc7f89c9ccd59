// What a listener hears for the texts the windows show.
#include "logic/conversions.h"
#include "logic/messages.h"
#include "logic/spoken.h"
#include "logic/tests/test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace logic {
namespace {

using core_testing::CaseName;
using core_testing::Repeat;

// Checks the Greek wording a listener gets for captions, numbers, expansions and worked methods.
// Two tables drive Spoken and SpokenNumber, while the later tests take their input or their
// expected ending from the conversions themselves: BuildExpansion, ReadBinaryEntry followed by
// ComputeComplements, and ConvertDecimal. Sentences are compared as UTF-8 strings made by this
// function. Throughout, a comma marks a short pause between groups or steps, and digits that are
// spelled out are separated by spaces.
std::string Utf8(const Text& text) {
    std::string out;
    for (char32_t c : text) {
        // ASCII characters are their own single UTF-8 byte, which covers the digits, spaces and
        // punctuation of the sentences.
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (c < 0x800) {
            // Greek letters without rarer accents take this two-byte form: the top five bits
            // follow 110 and the low six follow 10. Σ is 0x3A3, so it becomes 0xCE 0xA3.
            out.push_back(char(0xC0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else {
            // Three bytes hold sixteen bits, split four, six and six, so this form needs a code
            // point below 0x10000. For example, 0x20AC becomes 0xE2 0x82 0xAC.
            out.push_back(char(0xE0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

struct SpokenCase {
    std::string name;
    Text shown;
    Text heard;
};

void PrintTo(const SpokenCase& c, std::ostream* os) {
    *os << c.name;
}

// The table for this fixture pins down when a symbol is spoken. An arrow or colon at the end of a
// caption vanishes together with the spaces around it, an arrow standing alone becomes a word, and
// a colon inside a text becomes a comma. Full stops stay, both in 1.0 and at the end of a
// sentence.
class SpokenText : public ::testing::TestWithParam<SpokenCase> {};

// Look-alike Latin letters have to become Greek or a voice would misread the word: Latin OK, TO
// and ME are expected in Greek letters. MIT must stay Latin although its three letters also have
// Greek twins, so swapping letters blindly would fail here.
TEST_P(SpokenText, IsHeardInTheListenersForm) {
    const SpokenCase& c = GetParam();
    // Digits inside a message are read in two ways. The padded 00110110 is spelled as 0 0 1 1, 0 1
    // 1 0, while 1073741823 stays one number. Thirty ones padded with two zeros make 32 digits,
    // hence one mixed group and seven groups of four ones.
    EXPECT_EQ(Utf8(Spoken(c.shown)), Utf8(c.heard));
}

// The design's captions and messages, character for character.
INSTANTIATE_TEST_SUITE_P(
    DesignTexts, SpokenText,
    ::testing::Values(
        SpokenCase{.name = "APromptLosesItsArrow",
                   .shown = U"ΔΩΣΕ ΤΟ ΔΥΑΔΙΚΟ ΑΡΙΘΜΟ -->",
                   .heard = U"ΔΩΣΕ ΤΟ ΔΥΑΔΙΚΟ ΑΡΙΘΜΟ"},
        SpokenCase{.name = "LatinMAndEBecomeGreek",
                   .shown = U"MEΤΑΤΡΟΠΗ ΑΠΟ ΔΕΚΑΔΙΚΟ ΣΕ ΔΥΑΔΙΚΟ ΚΑΙ ΔΕΚΑΕΞΑΔΙΚΟ",
                   .heard = U"ΜΕΤΑΤΡΟΠΗ ΑΠΟ ΔΕΚΑΔΙΚΟ ΣΕ ΔΥΑΔΙΚΟ ΚΑΙ ΔΕΚΑΕΞΑΔΙΚΟ"},
        SpokenCase{.name = "TheMisspeltConversionIsSpelledRight",
                   .shown = U"ΠΑΡΟΥΣΙΑΣΗ ΤΩΝ ΤΡΟΠΩΝ ΠΟΥ ΓΙΝΕΤΑΙ Η ΜΕΤΑΡΟΠΗ",
                   .heard = U"ΠΑΡΟΥΣΙΑΣΗ ΤΩΝ ΤΡΟΠΩΝ ΠΟΥ ΓΙΝΕΤΑΙ Η ΜΕΤΑΤΡΟΠΗ"},
        SpokenCase{.name = "LatinOK", .shown = U"OK", .heard = U"ΟΚ"},
        SpokenCase{.name = "GreekOKStays", .shown = U"ΟΚ", .heard = U"ΟΚ"},
        SpokenCase{.name = "FirstMethodButton",
                   .shown = U"1os ΤΡΟΠΟΣ ΜΕ ΧΡΗΣΗ ΠΙΝΑΚΑ  ",
                   .heard = U"1ος ΤΡΟΠΟΣ ΜΕ ΧΡΗΣΗ ΠΙΝΑΚΑ"},
        SpokenCase{.name = "SecondMethodButton",
                   .shown = U"2οs ΤΡΟΠΟΣ ΜΕ ΜΕΤΑΤΡΟΠΗ ΣΤΟΝ ΑΝΤΙΣΤΟΙΧΟ ΔΕΚΑΔΙΚΟ",
                   .heard = U"2ος ΤΡΟΠΟΣ ΜΕ ΜΕΤΑΤΡΟΠΗ ΣΤΟΝ ΑΝΤΙΣΤΟΙΧΟ ΔΕΚΑΔΙΚΟ"},
        SpokenCase{.name = "FirstMethodFrame",
                   .shown = U"1os ΤΡΟΠΟΣ ME XΡΗΣΗ ΠΙΝΑΚΑ",
                   .heard = U"1ος ΤΡΟΠΟΣ ΜΕ ΧΡΗΣΗ ΠΙΝΑΚΑ"},
        SpokenCase{.name = "OnesComplementLabel",
                   .shown = U"TO ΣΥΜΠΛΗΡΩΜΑ ΩΣ ΠΡΟΣ 1 ΕΙΝΑΙ :",
                   .heard = U"ΤΟ ΣΥΜΠΛΗΡΩΜΑ ΩΣ ΠΡΟΣ 1 ΕΙΝΑΙ"},
        SpokenCase{.name = "TheArrowAloneIsAnArrow", .shown = U"====>>", .heard = U"ΒΕΛΟΣ"},
        SpokenCase{.name = "AColonInOurNamesIsAPause",
                   .shown = U"ΣΥΣΤΗΜΑΤΑ ΑΡΙΘΜΗΣΗΣ: Η ΟΘΟΝΗ ΕΝΑΡΞΗΣ",
                   .heard = U"ΣΥΣΤΗΜΑΤΑ ΑΡΙΘΜΗΣΗΣ, Η ΟΘΟΝΗ ΕΝΑΡΞΗΣ"},
        SpokenCase{.name = "FirstExplanation",
                   .shown = Text(messages::kBitsGiven) + U"6",
                   .heard = U"ΤΟ ΠΛΗΘΟΣ ΤΩΝ BITS ΠΟΥ ΔΩΣΑΤΕ ΕΙΝΑΙ, 6"},
        SpokenCase{.name = "SecondExplanationsCommaIsNoDecimalComma",
                   .shown = Text(messages::kZerosAddedBefore) + U"2" +
                            Text(messages::kZerosAddedAfter),
                   .heard = U"ΘΑ ΠΡΟΣΤΕΘΟΥΝ, 2 ΜΗΔΕΝΙΚΑ ΣΤΗΝ ΑΡΧΗ ΤΟΥ ΔΥΑΔΙΚΟΥ ΑΡΙΘΜΟΥ"},
        SpokenCase{.name = "ThirdExplanationSpellsThePaddedNumberInFours",
                   .shown = Text(messages::kBecame) + U" 00110110",
                   .heard = U"ΔΗΛΑΔΗ Ο ΔΥΑΔΙΚΟΣ ΑΡΙΘΜΟΣ ΕΓΙΝΕ 0 0 1 1, 0 1 1 0"},
        SpokenCase{.name = "ThirdExplanationOfAnEmptyEntry",
                   .shown = Text(messages::kBecame) + U" ",
                   .heard = U"ΔΗΛΑΔΗ Ο ΔΥΑΔΙΚΟΣ ΑΡΙΘΜΟΣ ΕΓΙΝΕ"},
        SpokenCase{.name = "ThirdExplanationOfThirtyOnes",
                   .shown = Text(messages::kBecame) + U" 00" + Repeat(U"1", 30),
                   .heard = U"ΔΗΛΑΔΗ Ο ΔΥΑΔΙΚΟΣ ΑΡΙΘΜΟΣ ΕΓΙΝΕ 0 0 1 1" + Repeat(U", 1 1 1 1", 7)},
        SpokenCase{.name = "RefusalOfMoreThanThirty",
                   .shown = Text(messages::kTooLong),
                   .heard = U"ΠΡΟΣΟΧΗ ΔΩΣΑΤΕ ΠΕΡΙΣΣΟΤΕΡΑ ΑΠΟ 30 ΔΙΦΥΑ"},
        SpokenCase{.name = "RefusalOfADecimalEntry",
                   .shown = Text(messages::kNotDecimal),
                   .heard = U"ΠΡΟΣΟΧΗ ΔΕ ΔΩΣΑΤΕ ΔΕΚΑΔΙΚΟ ΑΡΙΘΜΟ"},
        SpokenCase{.name = "TheTooltipsTypoAndItsSentences",
                   .shown = U"Το αποτέλεσμα βγαίνει κάνοντας διαδοχικές διαερέσεις με το 2 "
                            U"έως ότου το πηλίκο βγει 1. Ο αντίστοιχος δυαδικός είναι το "
                            U"σύνολο των υπολοίπων με το τελικό πηλίκο.",
                   .heard = U"Το αποτέλεσμα βγαίνει κάνοντας διαδοχικές διαιρέσεις με το 2 "
                            U"έως ότου το πηλίκο βγει 1. Ο αντίστοιχος δυαδικός είναι το "
                            U"σύνολο των υπολοίπων με το τελικό πηλίκο."},
        SpokenCase{.name = "LatinWordsStayLatin",
                   .shown = U"ΣΥΣΤΗΜΑΤΑ ΑΡΙΘΜΗΣΗΣ, ΕΚΔΟΣΗ 1.0. ΑΔΕΙΑ MIT",
                   .heard = U"ΣΥΣΤΗΜΑΤΑ ΑΡΙΘΜΗΣΗΣ, ΕΚΔΟΣΗ 1.0. ΑΔΕΙΑ MIT"},
        SpokenCase{
            .name = "ADecimalNumberStaysANumber", .shown = U" 1073741823 ", .heard = U"1073741823"},
        SpokenCase{.name = "NothingToSay", .shown = U"   ", .heard = U""}),
    CaseName{});

struct NumberCase {
    std::string name;
    Text shown;
    // The same digits are heard differently by numeral: hexadecimal 36 is spelled 3 6, while
    // decimal 54 stays 54 for the voice to read as a number.
    Numeral numeral;
    Text heard;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.name;
}

// Unlike Spoken, SpokenNumber is told the numeral and does not have to work it out from the text.
class SpokenValue : public ::testing::TestWithParam<NumberCase> {};

TEST_P(SpokenValue, IsHeardDigitByDigitInFoursOrAsANumber) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(Utf8(SpokenNumber(c.shown, c.numeral)), Utf8(c.heard));
}

// Groups of four are counted from the right, so a short group comes first: the eleven digits
// 10011010010 split as 3, 4 and 4. Leading zeros are kept because they are part of the value
// shown. A lone space gives an empty text, and 12a-, which is not binary, falls back to the plain
// text reading that drops the dash.
INSTANTIATE_TEST_SUITE_P(
    Values, SpokenValue,
    ::testing::Values(
        NumberCase{.name = "HexadecimalThirtySix",
                   .shown = U"36",
                   .numeral = Numeral::Hexadecimal,
                   .heard = U"3 6"},
        NumberCase{.name = "HexadecimalOfThirtyOnes",
                   .shown = U"3FFFFFFF",
                   .numeral = Numeral::Hexadecimal,
                   .heard = U"3 F F F, F F F F"},
        NumberCase{
            .name = "ALetterDigit", .shown = U"B", .numeral = Numeral::Hexadecimal, .heard = U"B"},
        NumberCase{.name = "BinaryGroupedFromTheRight",
                   .shown = U"10011010010",
                   .numeral = Numeral::Binary,
                   .heard = U"1 0 0, 1 1 0 1, 0 0 1 0"},
        NumberCase{.name = "TheGroupsOfTheHiddenBoxKeepTheirGroups",
                   .shown = U" 0011  0110  ",
                   .numeral = Numeral::Binary,
                   .heard = U"0 0 1 1, 0 1 1 0"},
        NumberCase{.name = "LeadingZerosAreHeard",
                   .shown = U"001001",
                   .numeral = Numeral::Binary,
                   .heard = U"0 0, 1 0 0 1"},
        NumberCase{.name = "TheSpaceOfAResetBoxIsNothing",
                   .shown = U" ",
                   .numeral = Numeral::Hexadecimal,
                   .heard = U""},
        NumberCase{
            .name = "ADecimalValue", .shown = U"54", .numeral = Numeral::Decimal, .heard = U"54"},
        NumberCase{.name = "TypingThatIsNoNumberIsReadAsText",
                   .shown = U"12a-",
                   .numeral = Numeral::Binary,
                   .heard = U"12a"}),
    CaseName{});

// The input is BuildExpansion's own output, so a change to the spacing or signs of its terms can
// break this reading too.
TEST(SpokenExpansion, IsTermsOfDigitTimesAPowerOfTwo) {
    ExpansionWork work;
    // The plus after the last term must not leave a dangling συν. The article also changes with
    // the ordinal that follows: στην before τρίτη and πρώτη, στη before δευτέρα and μηδενική.
    EXPECT_EQ(Utf8(SpokenExpansion(BuildExpansion(work, U"1011"))),
              Utf8(U"1 επί 2 στην τρίτη, συν 0 επί 2 στη δευτέρα, συν 1 επί 2 στην πρώτη, "
                   U"συν 1 επί 2 στη μηδενική"));
    EXPECT_EQ(Utf8(SpokenExpansion(BuildExpansion(work, U""))), "");
    // The longest entry's first term, and a power past the spoken ordinals.
    const Text thirty = SpokenExpansion(BuildExpansion(work, Repeat(U"1", 31)));
    // Thirty-one characters give a first exponent of 30, which is read as a number after δύναμη.
    // The 29 characters compared run up to the digit of the second term.
    EXPECT_EQ(Utf8(thirty.substr(0, 29)), Utf8(U"1 επί 2 στη δύναμη 30, συν 1 "));
    // Exponent 29 is still spoken as an ordinal, so together with the line above this fixes the
    // switch between 29 and 30.
    EXPECT_NE(thirty.find(U"1 επί 2 στην εικοστή ένατη, συν"), Text::npos);
    // No symbol a voice would name is left.
    for (char32_t symbol : Text(U"*^+=:"))
        EXPECT_EQ(thirty.find(symbol), Text::npos);
}

TEST(SpokenExpansion, OfATextTheStudentEditedIsReadAsText) {
    // The text breaks the term pattern, having one space after the plus and a last term without a
    // power. The symbols then act as mere gaps and no power is announced.
    EXPECT_EQ(Utf8(SpokenExpansion(U"1*2^ 3+ 0")), Utf8(U"1 2 3 0"));
}

// Each entry exercises a different path of the carry. 0110 inverts to 1001 and the carry stops at
// the second digit, 111 inverts to 000 and has no carry, and 00 inverts to 11, where the carry
// runs off the front and gives 100. The empty entry has nothing to invert, so its ones' complement
// is read as ΚΕΝΟ and the carried 1 is the whole result.
TEST(ComplementReading, TellsTheOnesComplementTheCarriesAndTheTwos) {
    struct Case {
        Text entry;
        Text heard;
    };
    const Case cases[] = {
        {U"0110",
         U"ΣΤΟ ΣΥΜΠΛΗΡΩΜΑ ΩΣ ΠΡΟΣ 1, 1 0 0 1, ΠΡΟΣΘΕΤΟΥΜΕ 1, ΑΠΟ ΔΕΞΙΑ ΠΡΟΣ ΤΑ "
         U"ΑΡΙΣΤΕΡΑ. 1 ΣΥΝ 1 ΚΑΝΕΙ 0, ΚΡΑΤΑΜΕ 1. 0 ΣΥΝ 1 ΚΑΝΕΙ 1. ΤΑ ΥΠΟΛΟΙΠΑ ΨΗΦΙΑ ΜΕΝΟΥΝ "
         U"ΙΔΙΑ. ΤΟ ΣΥΜΠΛΗΡΩΜΑ ΩΣ ΠΡΟΣ 2 ΕΙΝΑΙ 1 0 1 0."},
        {U"111", U"ΣΤΟ ΣΥΜΠΛΗΡΩΜΑ ΩΣ ΠΡΟΣ 1, 0 0 0, ΠΡΟΣΘΕΤΟΥΜΕ 1, ΑΠΟ ΔΕΞΙΑ ΠΡΟΣ ΤΑ "
                 U"ΑΡΙΣΤΕΡΑ. 0 ΣΥΝ 1 ΚΑΝΕΙ 1. ΤΑ ΥΠΟΛΟΙΠΑ ΨΗΦΙΑ ΜΕΝΟΥΝ ΙΔΙΑ. ΤΟ ΣΥΜΠΛΗΡΩΜΑ ΩΣ "
                 U"ΠΡΟΣ 2 ΕΙΝΑΙ 0 0 1."},
        {U"00", U"ΣΤΟ ΣΥΜΠΛΗΡΩΜΑ ΩΣ ΠΡΟΣ 1, 1 1, ΠΡΟΣΘΕΤΟΥΜΕ 1, ΑΠΟ ΔΕΞΙΑ ΠΡΟΣ ΤΑ "
                U"ΑΡΙΣΤΕΡΑ. 1 ΣΥΝ 1 ΚΑΝΕΙ 0, ΚΡΑΤΑΜΕ 1. 1 ΣΥΝ 1 ΚΑΝΕΙ 0, ΚΡΑΤΑΜΕ 1. ΤΟ ΚΡΑΤΟΥΜΕΝΟ "
                U"1 ΓΡΑΦΕΤΑΙ ΜΠΡΟΣΤΑ. ΤΟ ΣΥΜΠΛΗΡΩΜΑ ΩΣ ΠΡΟΣ 2 ΕΙΝΑΙ 1 0 0."},
        {U"", U"ΣΤΟ ΣΥΜΠΛΗΡΩΜΑ ΩΣ ΠΡΟΣ 1, ΚΕΝΟ, ΠΡΟΣΘΕΤΟΥΜΕ 1, ΑΠΟ ΔΕΞΙΑ ΠΡΟΣ ΤΑ ΑΡΙΣΤΕΡΑ. "
              U"ΤΟ ΚΡΑΤΟΥΜΕΝΟ 1 ΓΡΑΦΕΤΑΙ ΜΠΡΟΣΤΑ. ΤΟ ΣΥΜΠΛΗΡΩΜΑ ΩΣ ΠΡΟΣ 2 ΕΙΝΑΙ 1."},
    };
    for (const Case& c : cases) {
        // A new state and reading for each entry keep one case's digits out of the next.
        Module1 state;
        BinaryReading reading;
        // ReadBinaryEntry has to run first because ComputeComplements takes its digits from the
        // state. ASSERT ends the test here if an entry is refused, since the later comparison
        // would then mean nothing.
        ASSERT_EQ(ReadBinaryEntry(state, reading, c.entry, ReadMode::Complement),
                  ReadOutcome::Accepted);
        ComplementWork work;
        const Complements result = ComputeComplements(state, work);
        // The twos' complement can be one digit longer than the ones', as with 00, so the reading
        // gets both texts.
        EXPECT_EQ(Utf8(ComplementReading(result.ones, result.twos)), Utf8(c.heard));
    }
}

TEST(DivisionReading, TellsEachHalvingAndTheRemaindersFromTheLast) {
    // 6 gives quotient 3 and remainder 0, then 3 gives quotient 1 and remainder 1. Halving stops
    // at a quotient below 2, and reading that quotient first and the remainders backwards gives 1
    // 1 0.
    EXPECT_EQ(Utf8(DivisionReading(6)),
              Utf8(U"ΔΙΑΙΡΟΥΜΕ ΔΙΑΔΟΧΙΚΑ ΜΕ ΤΟ 2. 6 ΔΙΑ 2, ΠΗΛΙΚΟ 3, ΥΠΟΛΟΙΠΟ 0. 3 ΔΙΑ 2, "
                   U"ΠΗΛΙΚΟ 1, ΥΠΟΛΟΙΠΟ 1. ΤΟ ΤΕΛΙΚΟ ΠΗΛΙΚΟ ΕΙΝΑΙ 1. ΜΕ ΤΟ ΤΕΛΙΚΟ ΠΗΛΙΚΟ "
                   U"ΠΡΩΤΟ ΚΑΙ ΤΑ ΥΠΟΛΟΙΠΑ ΑΠΟ ΤΟ ΤΕΛΕΥΤΑΙΟ ΣΤΟ ΠΡΩΤΟ, Ο ΔΥΑΔΙΚΟΣ ΑΡΙΘΜΟΣ "
                   U"ΕΙΝΑΙ 1 1 0."));
    // Zero is already below 2, so there is no halving to tell and the sentence explains that
    // instead.
    EXPECT_EQ(Utf8(DivisionReading(0)),
              Utf8(U"ΤΟ 0 ΕΙΝΑΙ ΜΙΚΡΟΤΕΡΟ ΑΠΟ ΤΟ 2 ΚΑΙ ΕΙΝΑΙ ΤΟ ΙΔΙΟ ΤΟ ΤΕΛΙΚΟ ΠΗΛΙΚΟ. "
                   U"Ο ΔΥΑΔΙΚΟΣ ΑΡΙΘΜΟΣ ΕΙΝΑΙ 0."));
    // The number it ends with is the conversion's own, for every size.
    for (std::int64_t value : {1, 2, 5, 54, 1234, 1073741823}) {
        DecimalWork work;
        Text entry;
        for (char c : std::to_string(value))
            entry.push_back(char32_t(c));
        // ConvertDecimal takes typed text, not a number, which is why the value is first written
        // out as digits.
        const DecimalConversion conversion = ConvertDecimal(work, entry);
        const Text reading = DivisionReading(value);
        const Text ending =
            U"Ο ΔΥΑΔΙΚΟΣ ΑΡΙΘΜΟΣ ΕΙΝΑΙ " + SpokenNumber(conversion.binary, Numeral::Binary) + U".";
        // Comparing the tail alone leaves the halving steps out, so long readings need no expected
        // text here. The subtraction is unsigned, so the reading must be at least as long as the
        // ending.
        EXPECT_EQ(Utf8(reading.substr(reading.size() - ending.size())), Utf8(ending)) << value;
    }
}

} // namespace
} // namespace logic
