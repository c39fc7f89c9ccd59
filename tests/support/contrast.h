// How far apart two colours are to the eye: the relative luminance of a
// colour and the contrast ratio of two, as the web's accessibility
// guidelines define them.
#pragma once

#include <QColor>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace testing_support {

inline double luminance(QRgb rgb) {
    // The linear light of each of the 256 channel values, worked out once.
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> table{};
        for (std::size_t value = 0; value < table.size(); ++value) {
            const double c = static_cast<double>(value) / 255.0;
            table[value] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return table;
    }();
    const auto channel = [](int value) { return linear[static_cast<std::size_t>(value)]; };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

// The contrast ratio of two colours, from 1 (none) to 21 (black on white).
inline double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace testing_support
