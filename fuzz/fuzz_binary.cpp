// A binary entry read in both modes, then converted to hexadecimal and to its
// complements when it is accepted.
#include "fuzz/fuzz_support.h"
#include "logic/conversions.h"
#include "logic/messages.h"

#include <algorithm>

namespace {

using fuzz::Text;
using logic::Count;
using logic::ReadMode;
using logic::ReadOutcome;

// A character other than 0 to 9 counts as 0, so a refused entry such as "1x2" is still expected to
// read as the digits 1, 0, 2.
std::int16_t DigitOf(char32_t c) {
    return (c >= U'0' && c <= U'9') ? static_cast<std::int16_t>(c - U'0') : 0;
}

// The reading of any entry, accepted or not, in either mode.
void CheckReading(const logic::Module1& state, const logic::BinaryReading& work, const Text& entry,
                  ReadMode mode) {
    const auto n = static_cast<Count>(entry.size());
    // Conversion rounds the length up to whole groups of four: 5 digits give (5 + 3) / 4 * 4 = 8,
    // and 0 stays 0. Complement mode adds no padding.
    const Count mikos = mode == ReadMode::Conversion ? (n + 3) / 4 * 4 : n;
    FUZZ_CHECK(state.plithos == n);
    FUZZ_CHECK(state.mikos == mikos);
    // Digits are numbered from 1, so there is one slot more than there are digits, and slot 0
    // stays 0.
    FUZZ_CHECK(state.psifia.size() == static_cast<std::size_t>(mikos) + 1);
    FUZZ_CHECK(state.psifia[0] == 0);
    for (Count k = 1; k <= mikos; ++k) {
        // The lowest digit comes first: "10" puts 0 in slot 1 and 1 in slot 2. Slots past n are
        // the padding zeros.
        const std::int16_t expected = k <= n ? DigitOf(entry[static_cast<std::size_t>(n - k)]) : 0;
        FUZZ_CHECK(state.psifia[static_cast<std::size_t>(k)] == expected);
    }
    FUZZ_CHECK(work.voiths == entry);
    if (n > 0) {
        FUZZ_CHECK(work.xara == entry.substr(0, 1));
    }
    // A reading leaves only the leading space here, even after an earlier conversion; the groups
    // are added by ConvertToHex.
    FUZZ_CHECK(work.tetrades == U" ");
    if (mode == ReadMode::Complement) {
        FUZZ_CHECK(work.g == U" " && work.gi == U" ");
        return;
    }
    FUZZ_CHECK(work.Y == n % 4);
    // The padded digits as shown run the other way, highest first, after one leading space: slot
    // mikos of psifia is at index 1.
    FUZZ_CHECK(work.gi.size() == static_cast<std::size_t>(mikos) + 1 && work.gi[0] == U' ');
    for (Count k = 1; k <= mikos; ++k) {
        const char32_t shown = work.gi[static_cast<std::size_t>(mikos - k + 1)];
        FUZZ_CHECK(shown ==
                   static_cast<char32_t>(U'0' + state.psifia[static_cast<std::size_t>(k)]));
    }
    // This is the last digit shown, or the lone space when the entry is empty.
    FUZZ_CHECK(work.g == (mikos == 0 ? Text(U" ") : work.gi.substr(work.gi.size() - 1)));
}

// Needs state and work just as a reading in Conversion mode left them, since the lengths, padding
// and shown digits are taken from there. The conversion then fills in timi, dekaexa and tetrades.
void CheckHex(logic::Module1& state, logic::BinaryReading& work, const Text& entry,
              std::uint64_t value) {
    const logic::HexConversion hex = logic::ConvertToHex(state, work);
    const Count n = state.plithos;
    const Count mikos = state.mikos;
    FUZZ_CHECK(state.timi == static_cast<double>(value));
    FUZZ_CHECK(fuzz::ValueIn(hex.text2, 16) == value);
    FUZZ_CHECK(fuzz::Minimal(hex.text2));
    FUZZ_CHECK(hex.text2 == state.dekaexa);

    FUZZ_CHECK(hex.messages[0] ==
               Text(logic::messages::kBitsGiven) + fuzz::Decimal(static_cast<std::uint64_t>(n)));
    FUZZ_CHECK(hex.messages[1] == Text(logic::messages::kZerosAddedBefore) +
                                      fuzz::Decimal(static_cast<std::uint64_t>(mikos - n)) +
                                      Text(logic::messages::kZerosAddedAfter));
    FUZZ_CHECK(hex.messages[2] == Text(logic::messages::kBecame) + work.gi);

    // The groups: the padded digits four at a time, each followed by two
    // spaces, and read together they give the entry back.
    const Text& groups = hex.text3;
    FUZZ_CHECK(groups == work.tetrades);
    // Each group takes six characters, four digits and two spaces: 8 padded digits give 1 + 6 * 8
    // / 4 = 13. The loop below relies on this size to stay within the text.
    FUZZ_CHECK(groups.size() == static_cast<std::size_t>(1 + 6 * mikos / 4) && groups[0] == U' ');
    Text digits;
    for (std::size_t at = 1; at < groups.size(); at += 6) {
        FUZZ_CHECK(groups.compare(at + 4, 2, U"  ") == 0);
        digits += groups.substr(at, 4);
    }
    FUZZ_CHECK(digits == Text(static_cast<std::size_t>(mikos - n), U'0') + entry);
}

// Expects the state of an accepted reading in Complement mode, where no zeros are padded on, so
// the results have the entry's own length.
void CheckComplements(const logic::Module1& state, const Text& entry, std::uint64_t value) {
    logic::ComplementWork work;
    const logic::Complements result = logic::ComputeComplements(state, work);
    const std::size_t n = entry.size();
    FUZZ_CHECK(result.ones.size() == n);
    for (std::size_t i = 0; i < n; ++i) {
        FUZZ_CHECK(result.ones[i] == (entry[i] == U'0' ? U'1' : U'0'));
    }
    // The zeros of the entry are the ones of its ones' complement.
    FUZZ_CHECK(work.monades == std::count(entry.begin(), entry.end(), U'0'));
    // 2^n - v in n digits, or n + 1 digits with the flag when v is 0.
    if (value == 0) {
        FUZZ_CHECK(result.carriedOut);
        // "000" gives "1000", and an empty entry, whose value is also 0, gives "1".
        FUZZ_CHECK(result.twos == U"1" + Text(n, U'0'));
    } else {
        FUZZ_CHECK(!result.carriedOut);
        FUZZ_CHECK(result.twos.size() == n);
        // For "0110" this is 16 - 6 = 10, written "1010". The shift is defined only while n is
        // below 64.
        FUZZ_CHECK(fuzz::ValueIn(result.twos, 2) == (std::uint64_t{1} << n) - value);
    }
    FUZZ_CHECK(work.keimeno == result.twos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Text entry = logic::FromUtf16(fuzz::Utf16FromBytes(data, size));
    // An empty entry passes this test, so it is expected to be accepted.
    const bool binary =
        std::all_of(entry.begin(), entry.end(), [](char32_t c) { return c == U'0' || c == U'1'; });
    // The characters are judged before the length: an overlong entry with a letter in it is
    // NotBinary, not TooLong.
    const ReadOutcome expected = !binary ? ReadOutcome::NotBinary
                                 : entry.size() > std::size_t{logic::kLongestBinaryEntry}
                                     ? ReadOutcome::TooLong
                                     : ReadOutcome::Accepted;
    const std::uint64_t value =
        expected == ReadOutcome::Accepted && !entry.empty() ? *fuzz::ValueIn(entry, 2) : 0;

    // A state left by an earlier conversion: only an accepted one replaces it.
    logic::Module1 state;
    state.timi = 123;
    state.dekaexa = U"7B";
    logic::BinaryReading work;

    // Both modes share one state and one work, so the second reading must also clear what the
    // first conversion left behind.
    for (const ReadMode mode : {ReadMode::Conversion, ReadMode::Complement}) {
        const ReadOutcome outcome = logic::ReadBinaryEntry(state, work, entry, mode);
        FUZZ_CHECK(outcome == expected);
        FUZZ_CHECK(logic::RefusalMessage(outcome) ==
                   (outcome == ReadOutcome::NotBinary ? logic::messages::kNotBinary
                    : outcome == ReadOutcome::TooLong ? logic::messages::kTooLong
                                                      : logic::TextView{}));
        CheckReading(state, work, entry, mode);
        if (outcome != ReadOutcome::Accepted) {
            FUZZ_CHECK(state.timi == 123 && state.dekaexa == U"7B");
        } else if (mode == ReadMode::Conversion) {
            CheckHex(state, work, entry, value);
        } else {
            CheckComplements(state, entry, value);
        }
    }
    return 0;
}
