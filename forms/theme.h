// The colours the windows are drawn with, whatever the desktop's theme.
//
// The design gives its prompts, entries and pictures colours of their own
// (dark red, navy, blue, magenta, orange, green, black drawings) chosen
// against a light window, white boxes and light buttons; every colour it does
// not give is the system's default. On a dark desktop theme those defaults
// turn dark and the design's colours can hardly be read on them. So the
// windows keep the light scheme they were designed on, whole: window, boxes,
// buttons, their default texts, and a selection and focus colour that stand
// out on them. The design's own colours are then set on top, unchanged.
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace forms {

// The light scheme every window of the program is drawn with.
QPalette designPalette();

// The design's colour for the text of `widget` (nothing when invalid); for
// the enabled control only: disabled, it is dimmed as the system dims any
// other.
void setTextColor(QWidget* widget, QPalette::ColorRole role, const QColor& color);

} // namespace forms
