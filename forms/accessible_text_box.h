// A text box as assistive technology finds it: its text whole, in
// characters, with where each range of it is drawn.
#pragma once

#include <QRect>

#include <optional>
#include <utility>
#include <vector>

class QAccessibleInterface;

namespace forms {
class TextBox;
}

namespace accessibility {

// The interface of `box`, made anew.
QAccessibleInterface* textBoxInterface(forms::TextBox* box);

// Where the characters from `start` to `end` of a text box are drawn on the
// screen; and which characters the box shows in `area`, as runs of offsets in
// the order of the text, less those cut by the sides `clipX` and `clipY`
// name (1 the left or top, 2 the right or bottom, 3 both); none for another
// interface.
std::optional<QRect> textBoxRangeRect(QAccessibleInterface* iface, int start, int end);
std::optional<std::vector<std::pair<int, int>>>
textBoxRangeWithin(QAccessibleInterface* iface, const QRect& area, unsigned clipX, unsigned clipY);

} // namespace accessibility
