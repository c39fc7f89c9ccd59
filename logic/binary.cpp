// Reading a binary entry into the shared state, and its conversion to
// hexadecimal with the three explanations.
#include "logic/binary.h"
#include "logic/messages.h"
#include "logic/text_helpers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace logic {

namespace {

// Stores the digit value of every character, the last character at element 1
// and the first at element plithos. xara holds each character in turn, so it
// ends as the first one; an empty entry leaves it as it was.
void StoreDigits(Module1& state, BinaryReading& work) {
    const Count plithos = state.plithos;
    const char32_t* voiths = work.voiths.data();
    std::int16_t* psifia = state.psifia.data();
    for (Count i = plithos; i >= 1; --i) {
        psifia[plithos - i + 1] = detail::DigitValue(voiths[i - 1]);
    }
    if (plithos >= 1) {
        work.xara.assign(1, voiths[0]);
    }
}

// Appends the digits of psifia to gi, padding zeros included, most
// significant first; g ends as the text of the digit appended last, that of
// element 1. Every element holds a digit value, 0 to 9, whose text is one
// character.
void BuildPaddedDigitText(const Module1& state, BinaryReading& work) {
    const Count mikos = state.mikos;
    const std::size_t start = work.gi.size();
    work.gi.resize(start + static_cast<std::size_t>(mikos));
    char32_t* gi = work.gi.data() + start;
    const std::int16_t* psifia = state.psifia.data();
    for (Count i = mikos; i >= 1; --i) {
        *gi++ = static_cast<char32_t>(U'0' + psifia[i]);
    }
    if (mikos >= 1) {
        detail::SetNumberText(work.g, psifia[1]);
    }
}

// Looks for a character other than 0 or 1, from the last character towards
// the first, and stops in the first block of characters where it meets one.
// A character c is 0 or 1 exactly when c with its lowest bit cleared is 0.
bool HoldsNonBinary(TextView voiths) {
    constexpr std::size_t kBlock = 64;
    std::size_t end = voiths.size();
    while (end > 0) {
        const std::size_t begin = end > kBlock ? end - kBlock : 0;
        char32_t stray = 0;
        for (std::size_t i = begin; i < end; ++i) {
            stray |= (voiths[i] & ~char32_t{1}) ^ U'0';
        }
        if (stray != 0) {
            return true;
        }
        end = begin;
    }
    return false;
}

ReadOutcome Judge(bool nonBinary, Count plithos) {
    if (nonBinary) {
        return ReadOutcome::NotBinary;
    }
    if (plithos > kLongestBinaryEntry) {
        return ReadOutcome::TooLong;
    }
    return ReadOutcome::Accepted;
}

// The padding to whole groups of four: mikos becomes the smallest multiple of
// 4 not below plithos, and psifia is made anew with room for the zeros padded
// in front (elements plithos + 1 to mikos, which hold 0).
void PadToGroupsOfFour(Module1& state, BinaryReading& work) {
    work.Y = static_cast<std::int16_t>(state.plithos % 4);
    state.mikos = state.plithos;
    if (work.Y != 0) {
        state.mikos = state.plithos + 4 - work.Y;
        state.psifia.assign(static_cast<std::size_t>(state.mikos) + 1, 0);
        // The added zeros in front; X ends one below the last index written.
        const Count last = state.plithos + 1;
        for (work.X = state.mikos; work.X >= last; --work.X) {
            state.psifia[static_cast<std::size_t>(work.X)] = 0;
        }
    } else {
        state.psifia.assign(static_cast<std::size_t>(state.plithos) + 1, 0);
    }
}

void ReadForConversion(Module1& state, BinaryReading& work, TextView entry) {
    state.plithos = 0;
    state.plithos = static_cast<Count>(entry.size());
    PadToGroupsOfFour(state, work);

    // voiths first, so that an entry that views one of the working texts is
    // copied before those are reset.
    work.voiths.assign(entry);
    work.g = U" ";
    work.gi = U" ";
    work.tetrades = U" ";

    StoreDigits(state, work);
    BuildPaddedDigitText(state, work);
}

void ReadForComplement(Module1& state, BinaryReading& work, TextView entry) {
    state.plithos = 0;
    state.plithos = static_cast<Count>(entry.size());
    state.psifia.assign(static_cast<std::size_t>(state.plithos) + 1, 0);

    work.voiths.assign(entry); // first, as in the conversion mode
    work.g = U" ";
    work.gi = U" ";
    work.tetrades = U" ";

    StoreDigits(state, work);
    state.mikos = state.plithos;
}

// 2^0 to 2^1023, and infinity beyond.
class PowersOfTwo {
public:
    PowersOfTwo() {
        for (std::size_t e = 0; e < kFinite; ++e) {
            powers_[e] = std::ldexp(1.0, static_cast<int>(e));
        }
    }
    double Of(Count exponent) const {
        return exponent < static_cast<Count>(kFinite) ? powers_[static_cast<std::size_t>(exponent)]
                                                      : std::numeric_limits<double>::infinity();
    }

private:
    static constexpr std::size_t kFinite = 1024;
    std::array<double, kFinite> powers_{};
};

// The hexadecimal text of a whole number held in a double. Values of 2^64 and
// more only arise from refused entries of more than 64 digits; they are
// written exactly from the double's mantissa and exponent. An infinite value
// has no text.
Text WholeHexText(double value) {
    constexpr double kTwoTo64 = 18446744073709551616.0;
    if (!(value >= 0)) {
        return Text{};
    }
    if (value < kTwoTo64) {
        return HexText(static_cast<std::uint64_t>(value));
    }
    if (!std::isfinite(value)) {
        return Text{};
    }
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent); // value = fraction * 2^exponent
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = exponent - 53; // at least 12 here
    Text text = HexText(mantissa << (shift % 4));
    text.append(static_cast<std::size_t>(shift / 4), U'0');
    return text;
}

} // namespace

ReadOutcome ReadBinaryEntry(Module1& state, BinaryReading& work, TextView entry, ReadMode mode) {
    if (mode == ReadMode::Conversion) {
        ReadForConversion(state, work, entry);
    } else {
        ReadForComplement(state, work, entry);
    }
    return Judge(HoldsNonBinary(work.voiths), state.plithos);
}

TextView RefusalMessage(ReadOutcome outcome) {
    switch (outcome) {
    case ReadOutcome::NotBinary:
        return messages::kNotBinary;
    case ReadOutcome::TooLong:
        return messages::kTooLong;
    case ReadOutcome::Accepted:
        break;
    }
    return TextView{};
}

Text HexText(std::uint64_t value) {
    static constexpr char32_t kDigits[] = U"0123456789ABCDEF";
    char32_t buffer[16];
    std::size_t used = 0;
    do {
        buffer[15 - used] = kDigits[value % 16];
        value /= 16;
        ++used;
    } while (value != 0);
    return Text(buffer + 16 - used, used);
}

HexConversion ConvertToHex(Module1& state, BinaryReading& work) {
    HexConversion result;

    result.messages[0] = Text(messages::kBitsGiven);
    detail::AppendNumber(result.messages[0], state.plithos);

    result.messages[1] = Text(messages::kZerosAddedBefore);
    detail::AppendNumber(result.messages[1], state.mikos - state.plithos);
    result.messages[1] += messages::kZerosAddedAfter;

    result.messages[2].reserve(messages::kBecame.size() + work.gi.size());
    result.messages[2] = messages::kBecame;
    result.messages[2] += work.gi;

    // The value, most significant digit first: each term is the digit times
    // a power of two, exact in double precision. Powers from 2^1024 on are
    // infinite; a digit of 0 adds nothing to the sum at any power.
    static const PowersOfTwo kPowers;
    const Count top = std::min<Count>(state.mikos, static_cast<Count>(state.psifia.size()) - 1);
    const std::int16_t* psifia = state.psifia.data();
    double timi = 0;
    for (Count i = top; i >= 1; --i) {
        if (psifia[i] != 0) {
            timi += kPowers.Of(i - 1) * psifia[i];
        }
    }
    state.timi = timi;
    state.dekaexa = WholeHexText(state.timi);
    result.text2 = state.dekaexa;

    // The groups: the four digits of gi after each group boundary, then two
    // spaces. Position 1 of gi is its leading space, so the group that starts
    // at digit i starts at index i.
    const Count mikos = state.mikos;
    const auto groups = static_cast<std::size_t>(mikos > 0 ? (mikos + 3) / 4 : 0);
    const std::size_t kept = work.tetrades.size();
    work.tetrades.resize(kept + groups * 6);
    char32_t* out = work.tetrades.data() + kept;
    for (Count i = 1; i <= mikos; i += 4) {
        const auto start = static_cast<std::size_t>(i);
        const std::size_t length =
            start < work.gi.size() ? std::min<std::size_t>(4, work.gi.size() - start) : 0;
        out = std::copy_n(work.gi.data() + start, length, out);
        *out++ = U' ';
        *out++ = U' ';
    }
    work.tetrades.resize(static_cast<std::size_t>(out - work.tetrades.data()));
    result.text3 = work.tetrades;
    return result;
}

} // namespace logic
