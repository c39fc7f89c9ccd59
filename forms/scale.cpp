/*
 * Turns twips into pixels by one shared scale; results already taken do not follow a later change.
 */
#include "forms/scale.h"

#include <algorithm>
#include <cmath>

namespace forms {

namespace {
double scale_ = 1.0;
} // namespace

double designScale() {
    return scale_;
}

void setDesignScale(double scale) {
    scale_ = scale;
}

int pixels(double twips) {
    return static_cast<int>(std::lround(twips * designScale() / kTwipsPerPixel));
}

int scaledPixels(int pixels) {
    return std::max(1, static_cast<int>(std::lround(pixels * designScale())));
}

QRect twipsRect(double left, double top, double width, double height) {
    // Each value rounds separately: at scale 1, left 7 and width 7 both give 0, though 14 gives 1.
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

QRect twipsRect(const Place& p) {
    return twipsRect(p.left, p.top, p.width, p.height);
}

} // namespace forms
