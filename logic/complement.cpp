// One's and two's complement of the digits that the complement reading left.
#include "logic/complement.h"
#include "logic/text_helpers.h"

#include <algorithm>
#include <limits>

namespace logic {

namespace {

// Appends the texts of digits[from] down to digits[to], each 0 or 1 and so one
// character; psifio ends as the text of the digit appended last.
void AppendDigits(ComplementWork& work, const Digits& digits, Count from, Count to) {
    if (from < to) {
        return;
    }
    const std::size_t kept = work.keimeno.size();
    work.keimeno.resize(kept + static_cast<std::size_t>(from - to + 1));
    char32_t* out = work.keimeno.data() + kept;
    const std::int16_t* d = digits.data();
    for (Count i = from; i >= to; --i) {
        *out++ = static_cast<char32_t>(U'0' + d[i]);
    }
    detail::SetNumberText(work.psifio, d[to]);
}

void AppendOne(ComplementWork& work) {
    detail::SetNumberText(work.psifio, 1);
    work.keimeno += work.psifio;
}

} // namespace

Complements ComputeComplements(const Module1& state, ComplementWork& work) {
    const Count n = state.plithos;
    const auto size = static_cast<std::size_t>(n) + 1;
    // A digit that the state does not hold reads as 0.
    const std::size_t held = std::min(size, state.psifia.size());

    work.symplirwma1.assign(size, 0);
    work.symplirwma2.assign(size, 0);
    work.monades = 0;
    work.psifio.clear();
    work.keimeno.clear();

    std::int16_t* first = work.symplirwma1.data();
    for (std::size_t i = 1; i < size; ++i) {
        first[i] = (i < held && state.psifia[i] != 0) ? 0 : 1;
    }

    AppendDigits(work, work.symplirwma1, n, 1);
    Complements result;
    result.ones = work.keimeno;

    // The ones are counted wide; monades keeps the count while it fits its
    // 16 bits, which every accepted entry does.
    Count ones = 0;
    for (std::size_t i = 1; i < size; ++i) {
        ones += first[i];
    }
    work.monades =
        static_cast<std::int16_t>(std::min<Count>(ones, std::numeric_limits<std::int16_t>::max()));

    work.psifio.clear();
    work.keimeno.clear();

    work.symplirwma2 = work.symplirwma1;
    std::int16_t* second = work.symplirwma2.data();
    if (ones == n) {
        // The entry held no 1: every digit of the one's complement is 1, the
        // addition carries out of the top digit and the result is one digit
        // longer than the entry.
        for (Count i = n; i >= 1; --i) {
            second[i] = static_cast<std::int16_t>(1 - second[i]);
        }
        AppendDigits(work, work.symplirwma2, n, 1);
        work.keimeno.insert(work.keimeno.begin(), U'1');
        result.carriedOut = true;
    } else if (ones == 0) {
        // The entry was all ones: zeros, and the 1 that the addition leaves
        // in the lowest digit.
        AppendDigits(work, work.symplirwma2, n, 2);
        AppendOne(work);
    } else {
        // Add one, carrying from the lowest digit; a 0 somewhere stops it.
        bool carry = true;
        for (Count j = 1; j <= n && carry; ++j) {
            if (second[j] == 1) {
                second[j] = 0;
            } else {
                second[j] = 1;
                carry = false;
            }
        }
        AppendDigits(work, work.symplirwma2, n, 1);
    }
    result.twos = work.keimeno;
    return result;
}

} // namespace logic
