// One scale for places, sizes and fonts: 15 twips to a device-independent
// pixel (96 dpi) times the design's scale, which is 1 unless the screen is
// too small for the largest window (forms/placement.h); a point is 20 twips.
#pragma once

#include "forms/place.h"

#include <QRect>

namespace forms {

inline constexpr double kTwipsPerPixel = 15.0;

// The scale the design is drawn at; 1 unless fitToScreen() (placement.h)
// chose less.
double designScale();
void setDesignScale(double scale);

// At the design's scale (placement.h), 1 unless the screen is too small.
int pixels(double twips);
// A size the design gives in pixels (a picture's side, a border), at the
// design's scale; never less than one.
int scaledPixels(int pixels);
QRect twipsRect(double left, double top, double width, double height);
// Where a control of the design stands.
QRect twipsRect(const Place& place);

} // namespace forms
