#pragma once

namespace forms {

// A place in twips, relative to the parent. A picture shown at its natural
// size gives only left and top; a line gives its two end points as
// (left, top) and (left + width, top + height).
struct Place {
    double left = 0, top = 0, width = 0, height = 0;
};

} // namespace forms
