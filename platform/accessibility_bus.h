// In front of Qt's AT-SPI bridge, on its own bus connection: every message
// to the program's objects is checked against what AT-SPI defines for it
// (interface, method, arguments) before the bridge sees it, since the bridge
// reads arguments without looking and a missing one crashes it. Answered
// here: every property (one at a time and all at once), the text at an
// offset by granularity (GetStringAtOffset, the call newer screen readers
// make first), a character as a code point, the extents of a range and the
// ranges inside an area (clamped to the text, laid out once), and every edit
// from outside: cut to what was given and to the box's room, refused by a
// locked or dimmed box.
#pragma once

#include <QRect>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QAccessibleInterface;

namespace accessibility {

// What the program's own text boxes answer themselves (laid out once, in
// characters); nullopt for an object that is not one of them.
struct BoxAnswers {
    // Where the characters from start to end (exclusive) are drawn, on the
    // screen, clamped to the text.
    std::function<std::optional<QRect>(QAccessibleInterface*, int start, int end)> rangeExtents;
    // The characters drawn in an area of the screen, as runs of offsets
    // (the first and the one past the last) in the order of the text, less
    // those cut by the sides that `clipX` and `clipY` name (as inSpan).
    std::function<std::optional<std::vector<std::pair<int, int>>>(
        QAccessibleInterface*, const QRect& area, unsigned clipX, unsigned clipY)>
        rangeWithin;
    // Pastes the clipboard at the offset, as much as the box has room for;
    // whether the box is still there.
    std::function<std::optional<bool>(QAccessibleInterface*, int offset)> paste;
};

// Whether what is drawn on one axis from the pixel `from` to the one before
// `to` (at `from` for what is drawn as nothing) lies in an area's span from
// `areaFrom` to the pixel before `areaTo`, as AT-SPI's clip types say: 0,
// whatever meets the span; 1, not what its lower side cuts; 2, not what its
// upper side cuts; 3, only what lies wholly inside.
inline bool inSpan(int from, int to, int areaFrom, int areaTo, unsigned clip) {
    const bool meets =
        from < to ? from < areaTo && to > areaFrom : areaFrom <= from && from < areaTo;
    return meets && !((clip & 1) && from < areaFrom) && !((clip & 2) && to > areaTo);
}

// Watches for the bridge to come up (now or whenever a screen reader turns
// accessibility on) and puts the supplement in front of it.
void superviseBridge(BoxAnswers answers);

} // namespace accessibility
