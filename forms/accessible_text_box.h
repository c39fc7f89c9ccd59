// A text box as assistive technology finds it: its text whole, in
// characters, with where each range of it is drawn.
#pragma once

#include <QRect>

#include <optional>
#include <utility>

class QAccessibleInterface;

namespace forms {
class TextBox;
}

namespace accessibility {

// The interface of `box`, made anew.
QAccessibleInterface* textBoxInterface(forms::TextBox* box);

// Where the characters from `start` to `end` of a text box are drawn on the
// screen, and which characters lie in `area`; none for another interface.
std::optional<QRect> textBoxRangeRect(QAccessibleInterface* iface, int start, int end);
std::optional<std::pair<int, int>> textBoxRangeWithin(QAccessibleInterface* iface,
                                                      const QRect& area);

} // namespace accessibility
