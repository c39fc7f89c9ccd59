// The positional expansion of any text: one term per character with the right
// exponent, read back term by term. The first bytes also give a whole number
// whose decimal text TimiText must write.
#include "fuzz/fuzz_support.h"
#include "logic/conversions.h"

#include <cstring>

namespace {

using fuzz::Text;

void CheckTimiText(const std::uint8_t* data, std::size_t size) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, data, std::min(size, sizeof bits));
    const std::uint64_t whole = bits & ((std::uint64_t{1} << 53) - 1); // exact in a double
    FUZZ_CHECK(logic::TimiText(static_cast<double>(whole)) == fuzz::Decimal(whole));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckTimiText(data, size);

    const Text dosmeno = logic::FromUtf16(fuzz::Utf16FromBytes(data, size));
    logic::ExpansionWork work;
    const Text anaptyxi = logic::BuildExpansion(work, dosmeno);
    FUZZ_CHECK(work.dosmeno == dosmeno);
    FUZZ_CHECK(work.megethos == static_cast<logic::Count>(dosmeno.size()));
    FUZZ_CHECK(work.anaptyxi == anaptyxi);
    if (work.megethos > logic::kLongestExpansion) {
        FUZZ_CHECK(anaptyxi.empty());
        return 0;
    }

    std::size_t at = 0;
    for (std::size_t i = 0; i < dosmeno.size(); ++i) {
        FUZZ_CHECK(at < anaptyxi.size() && anaptyxi[at] == dosmeno[i]);
        ++at;
        FUZZ_CHECK(anaptyxi.compare(at, 4, U"*2^ ") == 0);
        at += 4;
        const std::size_t digits = anaptyxi.find_first_not_of(U"0123456789", at);
        FUZZ_CHECK(digits != Text::npos && digits > at);
        const Text exponent = anaptyxi.substr(at, digits - at);
        FUZZ_CHECK(fuzz::Minimal(exponent));
        FUZZ_CHECK(exponent == fuzz::Decimal(dosmeno.size() - 1 - i));
        at = digits;
        FUZZ_CHECK(anaptyxi.compare(at, 3, U"+  ") == 0);
        at += 3;
    }
    FUZZ_CHECK(at == anaptyxi.size());
    FUZZ_CHECK(logic::BuildExpansion(work, dosmeno) == anaptyxi);
    return 0;
}
