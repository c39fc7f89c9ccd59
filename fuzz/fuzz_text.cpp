// The answers a box gives assistive technology about its text, against any
// text of UTF-16 units (lone halves of pairs, pairs at every place): every
// offset and every run at every boundary the same as a plain walk over the
// text finds, a character's units never cut in two, and the runs of each
// kind lying end to end over the whole text.
#include "forms/character_text.h"
#include "fuzz/fuzz_support.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using accessibility::CharacterText;
using Unit = CharacterText::Unit;

bool high(char16_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool low(char16_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}
bool pairAt(const std::u16string& t, std::size_t i) {
    return i + 1 < t.size() && high(t[i]) && low(t[i + 1]);
}

bool space(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000 || c == 0x2028 || c == 0x1D7D9;
}

// The characters of the text, one code point (or lone half) each.
std::vector<char32_t> charactersOf(const std::u16string& t) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (pairAt(t, i)) {
            out.push_back(0x10000 + ((char32_t(t[i]) - 0xD800) << 10) + (t[i + 1] - 0xDC00));
            ++i;
        } else {
            out.push_back(t[i]);
        }
    }
    return out;
}

// Walks from the start, a character at a time: the characters before each
// index (a pair counts as soon as its first half is passed), and the index
// at which each character starts.
struct Walk {
    std::vector<int> offsets; // for each index, 0 to the number of units
    std::vector<int> indices; // for each offset, 0 to the number of characters
};
Walk walk(const std::u16string& t) {
    Walk w;
    int offset = 0;
    for (std::size_t i = 0; i < t.size(); ++offset) {
        w.indices.push_back(int(i));
        w.offsets.push_back(offset);
        if (pairAt(t, i)) {
            w.offsets.push_back(offset + 1);
            i += 2;
        } else {
            ++i;
        }
    }
    w.offsets.push_back(offset);
    w.indices.push_back(int(t.size()));
    return w;
}

// Every run of a kind, from the start.
std::vector<CharacterText::Run> runsOf(const std::vector<char32_t>& c, Unit unit) {
    const int n = int(c.size());
    std::vector<CharacterText::Run> out;
    if (n == 0)
        return out;
    if (unit == Unit::Character) {
        for (int i = 0; i < n; ++i)
            out.push_back({i, i + 1});
    } else if (unit == Unit::Whole) {
        out.push_back({0, n});
    } else {
        int start = 0;
        int i = 0;
        while (i < n && space(c[std::size_t(i)]))
            ++i;
        while (i < n) {
            while (i < n && !space(c[std::size_t(i)]))
                ++i;
            while (i < n && space(c[std::size_t(i)]))
                ++i;
            out.push_back({start, i});
            start = i;
        }
        if (out.empty())
            out.push_back({0, n});
    }
    return out;
}

CharacterText::Run runAround(const std::vector<CharacterText::Run>& runs, int n, int offset,
                             Unit unit, int step) {
    if (offset < 0 || offset > n)
        return {-1, -1};
    int at = -1;
    for (int i = 0; i < int(runs.size()); ++i)
        if (runs[std::size_t(i)].start <= offset && offset < runs[std::size_t(i)].end)
            at = i;
    if (at < 0)
        at = unit == Unit::Character || runs.empty() ? int(runs.size()) : int(runs.size()) - 1;
    const int wanted = at + step;
    if (wanted < 0)
        return {0, 0};
    if (wanted >= int(runs.size()))
        return {n, n};
    return runs[std::size_t(wanted)];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = fuzz::Utf16FromBytes(data, size);
    const CharacterText answers(text, &space);
    const std::vector<char32_t> chars = charactersOf(text);
    const int n = int(chars.size());
    const int units = int(text.size());
    FUZZ_CHECK(answers.size() == n);
    FUZZ_CHECK(answers.units() == units);

    const Walk w = walk(text);
    for (int index = -2; index <= units + 2; ++index)
        FUZZ_CHECK(answers.toOffset(index) == w.offsets[std::size_t(std::clamp(index, 0, units))]);
    for (int offset = -2; offset <= n + 2; ++offset) {
        const int index = answers.toIndex(offset);
        FUZZ_CHECK(index == w.indices[std::size_t(std::clamp(offset, 0, n))]);
        // Never between the halves of a pair.
        FUZZ_CHECK(index == 0 || index == units || !pairAt(text, std::size_t(index) - 1));
        FUZZ_CHECK(answers.toOffset(index) == std::clamp(offset, 0, n));
    }

    // The offsets asked about: around both ends, and some between.
    std::vector<int> asked;
    for (int o = -2; o <= n + 2; ++o)
        if (o < 3 || o > n - 3 || n <= 64 || o % (n / 32) == 0)
            asked.push_back(o);
    for (const Unit unit : {Unit::Character, Unit::Word, Unit::Whole}) {
        const std::vector<CharacterText::Run> runs = runsOf(chars, unit);
        // The runs lie end to end from the start to the end.
        int end = 0;
        for (const CharacterText::Run& r : runs) {
            FUZZ_CHECK(r.start == end && r.end > r.start);
            end = r.end;
        }
        FUZZ_CHECK(end == n);
        for (const int offset : asked) {
            for (const int step : {-1, 0, 1}) {
                const CharacterText::Run got = answers.around(offset, unit, step);
                const CharacterText::Run expected = runAround(runs, n, offset, unit, step);
                FUZZ_CHECK(got.start == expected.start && got.end == expected.end);
            }
        }
    }
    return 0;
}
