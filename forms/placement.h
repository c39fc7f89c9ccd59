// Where the windows go and how large the design is drawn on the screen the
// program runs on. The design's places, sizes and fonts are in twips; they
// are drawn at 15 twips to a device-independent pixel times one scale, the
// same for every window and every font. The scale is 1 unless the largest
// window would not fit the screen; then it is the largest that fits.
#pragma once

#include "forms/scale.h"

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QSizeF>

#include <optional>
#include <vector>

class QWidget;

namespace forms {

struct WindowDesign;

// Room for a window manager's frame around a window's inside, before the
// window is shown and its real frame is known: what the window manager said
// it would draw when fitToScreen() asked, or else a title bar above and a
// border on the other sides as large as common desktops draw them.
QMargins frameAllowance();

// The largest scale, at most 1, at which every window of `clients` (inside
// sizes in twips) with `frame` around it fits in `area` (pixels), in steps
// of a hundredth.
double fittingScale(const std::vector<QSizeF>& clients, QSize area, QMargins frame);

// Picks the scale for the primary screen's available area from the windows'
// designs and the window manager's frame, before any window is loaded.
void fitToScreen(const std::vector<WindowDesign>& designs);

// The top-left corner at which a frame of `frame` size lies inside `area`,
// moved from `wanted` just as far as needed; a frame larger than the area
// keeps its top-left corner (and title bar) inside.
QPoint placeInside(QPoint wanted, QSize frame, const QRect& area);

// The frame around a top-level widget: the real one once the window system
// has given it one, the allowance before (none for a frameless window).
QMargins frameOf(const QWidget& window);

} // namespace forms
