// A decimal entry to its binary text, by successive halving, and its
// hexadecimal text.
#include "logic/decimal.h"
#include "logic/messages.h"
#include "logic/text_helpers.h"

namespace logic {

namespace {

// The number of significant digits above which a value is certainly too big:
// ten digits reach 9999999999, beyond the limit, and eleven are always above it.
constexpr std::size_t kMostSignificantDigits = 10;

DecimalConversion Refusal(DecimalOutcome outcome, std::u32string_view message) {
    DecimalConversion result;
    result.outcome = outcome;
    result.message = Text(message);
    return result;
}

} // namespace

DecimalConversion ConvertDecimal(DecimalWork& work, TextView entry) {
    work.metritis = 1;
    work.thesi = static_cast<Count>(entry.size());
    work.egkyro = true;

    while (work.thesi >= 1 && work.egkyro) {
        if (!detail::IsDecimalDigit(entry[static_cast<std::size_t>(work.thesi - 1)])) {
            work.egkyro = false;
        }
        work.thesi = work.thesi - 1;
    }
    if (!work.egkyro) {
        return Refusal(DecimalOutcome::NotDecimal, messages::kNotDecimal);
    }

    // The full value, however many digits: leading zeros add nothing, and a
    // value of more than ten significant digits is too big without being
    // computed. arithmos is left as it was when the value is too big for it.
    std::size_t first = 0;
    while (first < entry.size() && entry[first] == U'0') {
        ++first;
    }
    if (entry.size() - first > kMostSignificantDigits) {
        return Refusal(DecimalOutcome::TooBig, messages::kTooBig);
    }
    std::int64_t value = 0;
    for (std::size_t i = first; i < entry.size(); ++i) {
        value = value * 10 + detail::DigitValue(entry[i]);
    }
    if (value >= kDecimalLimit) {
        return Refusal(DecimalOutcome::TooBig, messages::kTooBig);
    }
    work.arithmos = static_cast<std::int32_t>(value);

    work.piliko = work.arithmos;
    while (work.piliko > 1 && work.metritis <= kDecimalBinaryDigits) {
        work.ypoloipo = static_cast<std::int16_t>(work.piliko % 2);
        work.dyadika[static_cast<std::size_t>(work.metritis)] = work.ypoloipo;
        work.piliko = (work.piliko - work.ypoloipo) / 2;
        work.metritis = static_cast<std::int16_t>(work.metritis + 1);
    }
    // Below the limit the halving ends at a quotient of 1 (or starts at 0)
    // with metritis at kDecimalBinaryDigits or less, so this index is inside
    // the array.
    work.dyadika[static_cast<std::size_t>(work.metritis)] = static_cast<std::int16_t>(work.piliko);

    DecimalConversion result;
    result.outcome = DecimalOutcome::Accepted;
    result.binary.reserve(static_cast<std::size_t>(work.metritis));
    for (int i = work.metritis; i >= 1; --i) {
        detail::SetNumberText(work.psifio, work.dyadika[static_cast<std::size_t>(i)]);
        result.binary += work.psifio;
    }
    work.dekaexadiko = HexText(static_cast<std::uint64_t>(work.arithmos));
    result.hex = work.dekaexadiko;
    return result;
}

void ResetDecimal(DecimalWork& work) {
    work.arithmos = 0;
    work.psifio.clear();
    work.ypoloipo = 0;
    work.piliko = 0;
    work.egkyro = true;
    work.metritis = 1;
    work.thesi = 0;
}

} // namespace logic
