// Helpers shared by the conversion tests.
#pragma once

#include "logic/conversions.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace logic::core_testing {

// The digits of an array from element n down to element 1, as text.
inline Text DigitsText(const Digits& digits) {
    Text text;
    for (std::size_t i = digits.size(); i-- > 1;) {
        text += static_cast<char32_t>(U'0' + digits[i]);
    }
    return text;
}

// `count` copies of `piece`.
inline Text Repeat(TextView piece, std::size_t count) {
    Text text;
    text.reserve(piece.size() * count);
    for (std::size_t i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

// Test-case names for INSTANTIATE_TEST_SUITE_P: every case carries its own.
struct CaseName {
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

} // namespace logic::core_testing
