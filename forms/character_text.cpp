#include "forms/character_text.h"

#include <algorithm>

namespace accessibility {

namespace {

bool isHigh(char16_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool isLow(char16_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

} // namespace

CharacterText::CharacterText(std::u16string_view text, bool (*isSpace)(char32_t))
    : text_(text)
    , isSpace_(isSpace)
    , units_(int(text.size())) {
    for (int i = 0; i + 1 < units_; ++i) {
        if (isHigh(text[std::size_t(i)]) && isLow(text[std::size_t(i) + 1])) {
            pairs_.push_back(i);
            ++i;
        }
    }
}

int CharacterText::toOffset(int index) const {
    index = std::clamp(index, 0, units_);
    // Every pair that ends before the index counts one character less.
    const auto before = std::lower_bound(pairs_.begin(), pairs_.end(), index - 1);
    return index - int(before - pairs_.begin());
}

int CharacterText::toIndex(int offset) const {
    if (offset <= 0)
        return 0;
    if (offset >= size())
        return units_;
    // The k-th pair starts at character pairs_[k] - k; the pairs among the
    // first `offset` characters each take one unit more.
    int low = 0;
    int high = int(pairs_.size());
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (pairs_[std::size_t(middle)] - middle < offset)
            low = middle + 1;
        else
            high = middle;
    }
    return offset + low;
}

const std::vector<int>& CharacterText::wordStarts() const {
    if (wordsMade_)
        return wordStarts_;
    wordsMade_ = true;
    // Characters one at a time, with the offset of each.
    const auto space = [this](int index, int* next) {
        char32_t c = text_[std::size_t(index)];
        *next = index + 1;
        if (isHigh(text_[std::size_t(index)]) && index + 1 < units_ &&
            isLow(text_[std::size_t(index) + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text_[std::size_t(index) + 1] - 0xDC00);
            *next = index + 2;
        }
        return isSpace_(c);
    };
    int index = 0;
    int offset = 0;
    int next = 0;
    // Spaces before the first word belong to it.
    while (index < units_ && space(index, &next)) {
        index = next;
        ++offset;
    }
    wordStarts_.push_back(0);
    while (index < units_) {
        while (index < units_ && !space(index, &next)) {
            index = next;
            ++offset;
        }
        while (index < units_ && space(index, &next)) {
            index = next;
            ++offset;
        }
        if (index < units_)
            wordStarts_.push_back(offset);
    }
    return wordStarts_;
}

CharacterText::Run CharacterText::around(int offset, Unit unit, int step) const {
    const int n = size();
    if (offset < 0 || offset > n)
        return {-1, -1};
    if (n == 0)
        return {0, 0};
    // The unit that holds the offset (the last one at the end), and how many
    // there are.
    int at = 0;
    int count = 1;
    const std::vector<int>* starts = nullptr;
    switch (unit) {
    case Unit::Character:
        at = offset; // at the end: none, one past the last
        count = n;
        break;
    case Unit::Word:
        starts = &wordStarts();
        count = int(starts->size());
        at = int(std::upper_bound(starts->begin(), starts->end(), offset) - starts->begin()) - 1;
        break;
    case Unit::Whole:
        break;
    }
    const int wanted = at + step;
    if (wanted < 0)
        return {0, 0};
    if (wanted >= count)
        return {n, n};
    if (unit == Unit::Character)
        return {wanted, wanted + 1};
    if (unit == Unit::Whole)
        return {0, n};
    const int end = wanted + 1 < count ? (*starts)[std::size_t(wanted) + 1] : n;
    return {(*starts)[std::size_t(wanted)], end};
}

} // namespace accessibility
