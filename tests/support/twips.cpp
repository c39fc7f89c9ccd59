/*
 * Converts twips to pixels, rounding each number of a place by itself: 22 gives 1, 23 gives 2.
 */
#include "tests/support/twips.h"

#include <cmath>

namespace testing_support {

int pixels(double twips) {
    return static_cast<int>(std::lround(twips / 15.0));
}

QRect pixels(const forms::Place& twips) {
    return {pixels(twips.left), pixels(twips.top), pixels(twips.width), pixels(twips.height)};
}

} // namespace testing_support
