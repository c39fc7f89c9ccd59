// Every message the conversions give, each written once. Spaces at either end
// and the Latin letters mixed into the Greek (TO, BITS, EINAI) are part of the
// texts.
#pragma once

#include <string_view>

namespace logic::messages {

// refusal of a binary entry that holds a character other than 0 or 1
inline constexpr std::u32string_view kNotBinary = U" ΠΡΟΣΟΧΗ ΔΕ ΔΩΣΑΤΕ ΔΥΑΔΙΚΟ ΑΡΙΘΜΟ ";
// refusal of a binary entry of more than 30 characters
inline constexpr std::u32string_view kTooLong = U" ΠΡΟΣΟΧΗ ΔΩΣΑΤΕ ΠΕΡΙΣΣΟΤΕΡΑ ΑΠΟ 30 ΔΙΦΥΑ";
// first explanation, followed by the number of characters
inline constexpr std::u32string_view kBitsGiven = U"TO ΠΛΗΘΟΣ ΤΩΝ BITS ΠΟΥ ΔΩΣΑΤΕ EINAI--->>, ";
// second explanation, before the number of zeros
inline constexpr std::u32string_view kZerosAddedBefore = U"ΘΑ ΠΡΟΣΤΕΘΟΥΝ ,";
// second explanation, after the number of zeros
inline constexpr std::u32string_view kZerosAddedAfter = U" ΜΗΔΕΝΙΚΑ ΣΤΗΝ ΑΡΧΗ ΤΟΥ ΔΥΑΔΙΚΟΥ ΑΡΙΘΜΟΥ";
// third explanation, followed by the padded digit text
inline constexpr std::u32string_view kBecame = U"ΔΗΛΑΔΗ Ο ΔΥΑΔΙΚΟΣ ΑΡΙΘΜΟΣ ΕΓΙΝΕ ";
// refusal of a decimal entry that holds a character other than a digit
inline constexpr std::u32string_view kNotDecimal = U"ΠΡΟΣΟΧΗ ΔΕ ΔΩΣΑΤΕ ΔΕΚΑΔΙΚΟ ΑΡΙΘΜΟ";
// refusal of a decimal entry of 1073741824 or more
inline constexpr std::u32string_view kTooBig = U" ΠΡΟΣΟΧΗ ΔΩΣΑΤΕ ΠΟΛΥ ΜΕΓΑΛΟ ΑΡΙΘΜΟ";

} // namespace logic::messages
