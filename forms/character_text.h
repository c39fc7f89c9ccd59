// A box's text as assistive technology counts it: in characters (code
// points), where the box counts UTF-16 units, and cut into characters, words
// or the whole. Made once for each text; after that every answer costs the
// same on a full box as on a short one. Plain C++, so that any text can be
// tried on it.
#pragma once

#include <string_view>
#include <vector>

namespace accessibility {

class CharacterText {
public:
    // What a boundary cuts the text into. A box holds one line, so a line, a
    // paragraph and a sentence are the whole text; a word runs from its first
    // character to the first character of the next word (spaces before the
    // first word belong to it).
    enum class Unit { Character, Word, Whole };

    // A run of characters, from the first to the one past the last.
    struct Run {
        int start = 0;
        int end = 0;
    };

    // `isSpace`: whether a character separates words.
    CharacterText(std::u16string_view text, bool (*isSpace)(char32_t));

    // The characters of the text; a unit that is half of no pair counts as
    // one.
    int size() const { return units_ - int(pairs_.size()); }
    int units() const { return units_; }

    // The characters before a UTF-16 index (clamped to the text); an index
    // between the halves of a pair counts the pair.
    int toOffset(int index) const;
    // The UTF-16 index of a character (clamped to the text).
    int toIndex(int offset) const;

    // The unit at the offset (step 0), before it (-1) or after it (+1). At
    // the end of the text the last unit is the one "at" it, except for a
    // character: there is none. An offset outside the text gives {-1, -1}; a
    // unit beyond the first or the last gives an empty run at that end.
    Run around(int offset, Unit unit, int step) const;

private:
    // The words, by the offset each starts at, made when first asked for.
    const std::vector<int>& wordStarts() const;

    std::u16string_view text_;
    bool (*isSpace_)(char32_t);
    int units_ = 0;
    // The UTF-16 index of the first half of every pair, in order.
    std::vector<int> pairs_;
    mutable std::vector<int> wordStarts_;
    mutable bool wordsMade_ = false;
};

} // namespace accessibility
