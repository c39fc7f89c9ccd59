// The design's own texts that the core's tests and the window tests share,
// written out here character for character, apart from the program's
// constants: a test that expects one of these catches a typo on either side.
// Leading and trailing spaces are part of the texts; where Latin letters
// stand among the Greek ones a comment names them (they look alike, so they
// are easy to get wrong). Standard C++ only, so that the core's tests can use
// it as well as the window tests. What one window alone says (its captions,
// title and spoken names) is in that window's own test (window_texts.h).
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

// The heads of the columns of the first method's table.
inline constexpr std::u32string_view kTableHeads[] = {U"ΔΕΚΑΔΙΚΟΣ", U"ΔΕΚΑΕΞΑΔΙΚΟΣ", U"ΔΥΑΔΙΚΟΣ"};

// The tool tip of the decimal screen's binary result box (mixed case).
inline constexpr std::u32string_view kBinaryTip =
    U"Το αποτέλεσμα βγαίνει κάνοντας διαδοχικές διαερέσεις με το 2 έως ότου το πηλίκο βγει 1. Ο "
    U"αντίστοιχος δυαδικός είναι το σύνολο των υπολοίπων με το τελικό πηλίκο.";

} // namespace design_texts
