// The design's own texts, written out here character for character, apart
// from the program's constants: a test that expects one of these catches a
// typo on either side. Leading and trailing spaces are part of the texts;
// where Latin letters stand among the Greek ones a comment names them (they
// look alike, so they are easy to get wrong). Standard C++ only, so that the
// core's tests can use it as well as the window tests.
#pragma once

#include <string_view>

namespace design_texts {

// The messages of the conversions.
// refusal of a binary entry with a character other than 0 or 1: one space at each end
inline constexpr std::u32string_view kNotBinary = U" ΠΡΟΣΟΧΗ ΔΕ ΔΩΣΑΤΕ ΔΥΑΔΙΚΟ ΑΡΙΘΜΟ ";
// refusal of a binary entry of more than 30 characters: one space in front, none after
inline constexpr std::u32string_view kTooLong = U" ΠΡΟΣΟΧΗ ΔΩΣΑΤΕ ΠΕΡΙΣΣΟΤΕΡΑ ΑΠΟ 30 ΔΙΦΥΑ";
// first explanation, before the number of characters: TO, BITS and EINAI in Latin letters; ends
// with a comma and a space
inline constexpr std::u32string_view kBitsGiven = U"TO ΠΛΗΘΟΣ ΤΩΝ BITS ΠΟΥ ΔΩΣΑΤΕ EINAI--->>, ";
// second explanation, before the number of zeros: a space before the comma, none after
inline constexpr std::u32string_view kZerosAddedBefore = U"ΘΑ ΠΡΟΣΤΕΘΟΥΝ ,";
// second explanation, after the number of zeros: begins with a space
inline constexpr std::u32string_view kZerosAddedAfter = U" ΜΗΔΕΝΙΚΑ ΣΤΗΝ ΑΡΧΗ ΤΟΥ ΔΥΑΔΙΚΟΥ ΑΡΙΘΜΟΥ";
// third explanation, before the padded digits: ends with a space
inline constexpr std::u32string_view kBecame = U"ΔΗΛΑΔΗ Ο ΔΥΑΔΙΚΟΣ ΑΡΙΘΜΟΣ ΕΓΙΝΕ ";
// refusal of a decimal entry with a character other than a digit: no space at either end
inline constexpr std::u32string_view kNotDecimal = U"ΠΡΟΣΟΧΗ ΔΕ ΔΩΣΑΤΕ ΔΕΚΑΔΙΚΟ ΑΡΙΘΜΟ";
// refusal of a decimal entry of 1073741824 or more: one space in front
inline constexpr std::u32string_view kTooBig = U" ΠΡΟΣΟΧΗ ΔΩΣΑΤΕ ΠΟΛΥ ΜΕΓΑΛΟ ΑΡΙΘΜΟ";

// The captions of the windows' controls, by window and control.
struct Caption {
    const char* window;
    const char* control;
    std::u32string_view text;
};

inline constexpr Caption kCaptions[] = {
    {"sarvon", "Label1", U"ΔΩΣΕ ΤΟ ΔΥΑΔΙΚΟ ΑΡΙΘΜΟ -->"},
    {"sarvon", "Command1", U"ΜΕΤΑΤΡΟΠΗ ΣΕ ΔΕΚΑΕΞΑΔΙΚΟ"},
    {"sarvon", "Command3", U"ΕΙΣΑΓΩΓΗ ΝΕΩΝ ΣΤΟΙΧΕΙΩΝ"},
    {"sarvon", "Label2", U"Ο ΑΝΤΙΣΤΟΙΧΟΣ ΔΕΚΑΕΞΑΔΙΚΟΣ -->"},
    {"sarvon", "Command2", U"ΠΑΡΟΥΣΙΑΣΗ ΤΩΝ ΤΡΟΠΩΝ ΠΟΥ ΓΙΝΕΤΑΙ Η ΜΕΤΑΡΟΠΗ"},
    {"sarvon", "Command6", U"MEΤΑΤΡΟΠΗ ΑΠΟ ΔΕΚΑΔΙΚΟ ΣΕ ΔΥΑΔΙΚΟ ΚΑΙ ΔΕΚΑΕΞΑΔΙΚΟ"}, // Latin: M E
    {"sarvon", "Command4", U"ΣΥΜΠΛΗΡΩΜΑ"},
    {"sarvon", "Command5", U"OK"}, // Latin: O K
    {"Form3", "Command1", U"ΕΚΚΙΝΗΣΗ ΕΦΑΡΜΟΓΗΣ"},
    {"Form3", "Command2", U"ΕΞΟΔΟΣ ΠΡΟΓΡΑΜΜΑΤΟΣ"},
    {"Form5", "Command1", U"1os ΤΡΟΠΟΣ ΜΕ ΧΡΗΣΗ ΠΙΝΑΚΑ  "},                     // Latin: o s
    {"Form5", "Command2", U"2οs ΤΡΟΠΟΣ ΜΕ ΜΕΤΑΤΡΟΠΗ ΣΤΟΝ ΑΝΤΙΣΤΟΙΧΟ ΔΕΚΑΔΙΚΟ"}, // Latin: s
    {"Form5", "Command3", U"ΠΙΣΩ"},
    {"Form1", "Command1", U"OK"},                       // Latin: O K
    {"Form1", "Frame1", U"1os ΤΡΟΠΟΣ ME XΡΗΣΗ ΠΙΝΑΚΑ"}, // Latin: o s M E X
    {"Form1", "Label1", U"====>>"},
    {"Form1", "Label2", U"====>>"},
    {"Form2", "Command1", U"OK"}, // Latin: O K
    {"Form2", "Frame2", U"2ος ΤΡΟΠΟΣ ΜΕ ΜΕΤΑΤΡΟΠΗ ΣΤΟ ΔΕΚΑΔΙΚΟ ΣΥΣΤΗΜΑ"},
    {"Form2", "Label3", U"Η ΜΕΤΑΤΡΟΠΗ ΣΤΟΝ ΑΝΤΙΣΤΟΙΧΟ ΔΕΚΑΔΙΚΟ"},
    {"Form2", "Label4", U"Η ΜΕΤΑΤΡΟΠΗ ΣΤΟ ΔΕΚΑΕΞΑΔΙΚΟ"},
    {"sarvon3", "Label1", U"TO ΣΥΜΠΛΗΡΩΜΑ ΩΣ ΠΡΟΣ 1 ΕΙΝΑΙ :"}, // Latin: T O
    {"sarvon3", "Label2", U"ΤΟ ΣΥΜΠΛΗΡΩΜΑ ΩΣ ΠΡΟΣ 2 ΕΙΝΑΙ :"},
    {"dekadikosFrm", "Label2", U"Ο ΑΝΤΙΣΤΟΙΧΟΣ ΔΥΑΔΙΚΟΣ ΕΙΝΑΙ -->"},
    {"dekadikosFrm", "transformCmd", U"MEΤΑΤΡΟΠΗ"}, // Latin: M E
    {"dekadikosFrm", "Label1", U"ΔΩΣΕ ΤΟ ΔΕΚΑΔΙΚΟ ΑΡΙΘΜΟ -->"},
    {"dekadikosFrm", "lblhexa", U"Ο ΑΝΤΙΣΤΟΙΧΟΣ ΔΕΚΑΕΞΑΔΙΚΟΣ ΕΙΝΑΙ -->"},
    {"dekadikosFrm", "Command1", U"ΕΙΣΑΓΩΓΗ ΝΕΩΝ ΣΤΟΙΧΕΙΩΝ"},
    {"dekadikosFrm", "Command2", U"ΟΚ"},
};

// The title bar texts of the windows.
inline constexpr Caption kTitles[] = {
    {"Form3", "", U"Form3"},        {"sarvon", "", U"Form2"}, {"Form5", "", U"Form5"},
    {"Form1", "", U"Form1"},        {"Form2", "", U"Form2"},  {"sarvon3", "", U"Form2"},
    {"dekadikosFrm", "", U"Form1"},
};

// The heads of the columns of the first method's table.
inline constexpr std::u32string_view kTableHeads[] = {U"ΔΕΚΑΔΙΚΟΣ", U"ΔΕΚΑΕΞΑΔΙΚΟΣ", U"ΔΥΑΔΙΚΟΣ"};

// The tool tip of the decimal screen's binary result box (mixed case).
inline constexpr std::u32string_view kBinaryTip =
    U"Το αποτέλεσμα βγαίνει κάνοντας διαδοχικές διαερέσεις με το 2 έως ότου το πηλίκο βγει 1. Ο "
    U"αντίστοιχος δυαδικός είναι το σύνολο των υπολοίπων με το τελικό πηλίκο.";

} // namespace design_texts
