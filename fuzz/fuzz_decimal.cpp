// A decimal entry: exactly one of the three outcomes, and an accepted one's
// binary and hexadecimal texts give its value back.
#include "fuzz/fuzz_support.h"
#include "logic/conversions.h"
#include "logic/messages.h"

#include <algorithm>

namespace {

using fuzz::Text;
using logic::DecimalOutcome;

// Only the ASCII digits count, so a full-width or Arabic-Indic digit is a stray character here.
bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

// Compares what the caller receives, not the working variables left in DecimalWork.
void CheckSame(const logic::DecimalConversion& a, const logic::DecimalConversion& b) {
    FUZZ_CHECK(a.outcome == b.outcome);
    FUZZ_CHECK(a.binary == b.binary);
    FUZZ_CHECK(a.hex == b.hex);
    FUZZ_CHECK(a.message == b.message);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Text entry = logic::FromUtf16(fuzz::Utf16FromBytes(data, size));

    // The expected outcome, read independently: the rightmost non-digit, then
    // the value of the significant digits.
    const auto stray =
        std::find_if(entry.rbegin(), entry.rend(), [](char32_t c) { return !IsDigit(c); });
    DecimalOutcome expected = DecimalOutcome::Accepted;
    std::uint64_t value = 0;
    if (stray != entry.rend()) {
        // A stray character outranks size: a thirty-digit entry with one letter in it is still
        // NotDecimal.
        expected = DecimalOutcome::NotDecimal;
    } else {
        // For an empty or all-zero entry the search gives npos, which the min turns into the size;
        // the loop below then adds nothing and the entry is expected to be accepted as 0.
        const std::size_t first = std::min(entry.find_first_not_of(U'0'), entry.size());
        // Nineteen digits give at most 10^19 - 1, below 2^64, so the sum below cannot wrap.
        // Leading zeros are not counted.
        if (entry.size() - first > 19) {
            expected = DecimalOutcome::TooBig;
        } else {
            for (std::size_t i = first; i < entry.size(); ++i) {
                value = value * 10 + static_cast<std::uint64_t>(entry[i] - U'0');
            }
            if (value >= static_cast<std::uint64_t>(logic::kDecimalLimit)) {
                expected = DecimalOutcome::TooBig;
            }
        }
    }

    logic::DecimalWork work;
    logic::ResetDecimal(work);
    const logic::DecimalConversion result = logic::ConvertDecimal(work, entry);
    FUZZ_CHECK(result.outcome == expected);

    switch (result.outcome) {
    case DecimalOutcome::Accepted:
        // ValueIn gives nothing for an empty or malformed text, which never equals value, so 0 too
        // needs a written digit. It does accept leading zeros, hence the separate Minimal checks.
        FUZZ_CHECK(fuzz::ValueIn(result.binary, 2) == value);
        FUZZ_CHECK(fuzz::Minimal(result.binary));
        FUZZ_CHECK(fuzz::ValueIn(result.hex, 16) == value);
        FUZZ_CHECK(fuzz::Minimal(result.hex));
        FUZZ_CHECK(result.message.empty());
        FUZZ_CHECK(work.arithmos == static_cast<std::int32_t>(value));
        FUZZ_CHECK(work.metritis == static_cast<std::int16_t>(result.binary.size()));
        FUZZ_CHECK(work.dekaexadiko == result.hex);
        FUZZ_CHECK(work.thesi == 0 && work.egkyro);
        break;
    case DecimalOutcome::NotDecimal:
        FUZZ_CHECK(result.message == logic::messages::kNotDecimal);
        FUZZ_CHECK(result.binary.empty() && result.hex.empty());
        // With "1a2b3" the rightmost stray is b, the fourth character, so thesi must be 3. A stray
        // first character gives 0, as acceptance does; egkyro tells the two apart.
        FUZZ_CHECK(!work.egkyro);
        // The check stopped just below the position of the rightmost non-digit.
        FUZZ_CHECK(work.thesi == static_cast<logic::Count>(entry.rend() - stray) - 1);
        break;
    case DecimalOutcome::TooBig:
        FUZZ_CHECK(result.message == logic::messages::kTooBig);
        FUZZ_CHECK(result.binary.empty() && result.hex.empty());
        break;
    }

    // Nothing an earlier conversion left behind changes the result.
    logic::DecimalWork used;
    // No ResetDecimal comes between these calls, so each conversion must clear what it depends on.
    // This entry is 2^30 - 1, thirty ones in binary.
    logic::ConvertDecimal(used, U"1073741823");
    CheckSame(logic::ConvertDecimal(used, entry), result);
    // Now the leftovers come from an entry refused at its last character.
    logic::ConvertDecimal(used, U"12a");
    CheckSame(logic::ConvertDecimal(used, entry), result);
    return 0;
}
