// Each operation of the conversion core on a 30-character entry and on a
// 10-million-character one, beside a plain linear pass (counting the 1s) over
// the same characters. Items are characters of the entry, so the items per
// second of an operation and of its pass compare directly.
#include "logic/conversions.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

using logic::Text;

constexpr std::int64_t kShort = 30;
constexpr std::int64_t kLong = 10'000'000;

// 0110 repeated: binary, and with both digits so that the complement takes
// its general case.
Text BinaryEntry(std::int64_t length) {
    static constexpr char32_t kPattern[] = U"0110";
    Text text(static_cast<std::size_t>(length), U'0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = kPattern[i % 4];
    }
    return text;
}

// Zeros, then the largest accepted value: the whole entry is checked and read.
Text DecimalEntry(std::int64_t length) {
    const Text value = U"1073741823";
    Text text(static_cast<std::size_t>(length) - value.size(), U'0');
    return text + value;
}

std::u16string Utf16Entry(std::int64_t length) {
    const Text text = BinaryEntry(length);
    return std::u16string(text.begin(), text.end());
}

template <class CharT> void SetRate(benchmark::State& state, std::size_t characters) {
    const auto count = static_cast<std::int64_t>(characters);
    state.SetItemsProcessed(state.iterations() * count);
    state.SetBytesProcessed(state.iterations() * count * static_cast<std::int64_t>(sizeof(CharT)));
}

// ---------------------------------------------------------------------------
// The practical limit: one pass over the characters

void LinearPassUtf32(benchmark::State& state) {
    const Text text = BinaryEntry(state.range(0));
    for (auto _ : state) {
        auto ones = std::count(text.begin(), text.end(), U'1');
        benchmark::DoNotOptimize(ones);
    }
    SetRate<char32_t>(state, text.size());
}

void LinearPassUtf16(benchmark::State& state) {
    const std::u16string text = Utf16Entry(state.range(0));
    for (auto _ : state) {
        auto ones = std::count(text.begin(), text.end(), u'1');
        benchmark::DoNotOptimize(ones);
    }
    SetRate<char16_t>(state, text.size());
}

// ---------------------------------------------------------------------------
// The operations

void ReadBinaryEntryConversion(benchmark::State& state) {
    const Text entry = BinaryEntry(state.range(0));
    logic::Module1 shared;
    logic::BinaryReading work;
    for (auto _ : state) {
        auto outcome = logic::ReadBinaryEntry(shared, work, entry, logic::ReadMode::Conversion);
        benchmark::DoNotOptimize(outcome);
    }
    SetRate<char32_t>(state, entry.size());
}

void ReadBinaryEntryComplement(benchmark::State& state) {
    const Text entry = BinaryEntry(state.range(0));
    logic::Module1 shared;
    logic::BinaryReading work;
    for (auto _ : state) {
        auto outcome = logic::ReadBinaryEntry(shared, work, entry, logic::ReadMode::Complement);
        benchmark::DoNotOptimize(outcome);
    }
    SetRate<char32_t>(state, entry.size());
}

void ConvertToHex(benchmark::State& state) {
    const Text entry = BinaryEntry(state.range(0));
    logic::Module1 shared;
    logic::BinaryReading work;
    logic::ReadBinaryEntry(shared, work, entry, logic::ReadMode::Conversion);
    for (auto _ : state) {
        work.tetrades.assign(1, U' '); // as the reading leaves it
        auto result = logic::ConvertToHex(shared, work);
        benchmark::DoNotOptimize(result);
    }
    SetRate<char32_t>(state, entry.size());
}

void ComputeComplements(benchmark::State& state) {
    const Text entry = BinaryEntry(state.range(0));
    logic::Module1 shared;
    logic::BinaryReading reading;
    logic::ReadBinaryEntry(shared, reading, entry, logic::ReadMode::Complement);
    logic::ComplementWork work;
    for (auto _ : state) {
        auto result = logic::ComputeComplements(shared, work);
        benchmark::DoNotOptimize(result);
    }
    SetRate<char32_t>(state, entry.size());
}

void ConvertDecimal(benchmark::State& state) {
    const Text entry = DecimalEntry(state.range(0));
    logic::DecimalWork work;
    logic::ResetDecimal(work);
    for (auto _ : state) {
        auto result = logic::ConvertDecimal(work, entry);
        benchmark::DoNotOptimize(result);
    }
    SetRate<char32_t>(state, entry.size());
}

void BuildExpansion(benchmark::State& state) {
    const Text entry = BinaryEntry(state.range(0));
    logic::ExpansionWork work;
    for (auto _ : state) {
        auto result = logic::BuildExpansion(work, entry);
        benchmark::DoNotOptimize(result);
    }
    SetRate<char32_t>(state, entry.size());
}

void FromUtf16(benchmark::State& state) {
    const std::u16string entry = Utf16Entry(state.range(0));
    for (auto _ : state) {
        auto text = logic::FromUtf16(entry);
        benchmark::DoNotOptimize(text);
    }
    SetRate<char16_t>(state, entry.size());
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(kShort)->Arg(kLong)->Unit(benchmark::kMicrosecond);
}

} // namespace

BENCHMARK(LinearPassUtf32)->Apply(Sizes)->Arg(logic::kLongestExpansion);
BENCHMARK(ReadBinaryEntryConversion)->Apply(Sizes);
BENCHMARK(ReadBinaryEntryComplement)->Apply(Sizes);
BENCHMARK(ConvertToHex)->Apply(Sizes);
BENCHMARK(ComputeComplements)->Apply(Sizes);
BENCHMARK(ConvertDecimal)->Apply(Sizes);
// The longest text that is expanded, beside the two sizes.
BENCHMARK(BuildExpansion)->Apply(Sizes)->Arg(logic::kLongestExpansion);
BENCHMARK(LinearPassUtf16)->Apply(Sizes);
BENCHMARK(FromUtf16)->Apply(Sizes);

BENCHMARK_MAIN();
