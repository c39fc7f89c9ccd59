// One control's line of a window's design: its design name, what it is, its
// place in twips, the frame it stands in, its turn for the Tab key and the
// window it opens (forms/description.h reads the lines of a design).
#pragma once

#include "forms/place.h"

#include <vector>

namespace forms {

// What a control is.
enum class Kind {
    TextBox, // forms::TextBox
    Label,   // forms::Label
    Button,  // forms::Button
    Picture, // forms::Picture, or a picture box of its own class
    Shape,   // forms::Shape
    Line,    // forms::Line
    Frame,   // makeFrame(): its controls are placed relative to it
    Timer,   // a QTimer: no place, never seen
};

struct ControlDesign {
    const char* name = ""; // the design name, also the object name
    Kind kind = Kind::Label;
    Place place{};
    const char* parent = ""; // the frame it stands in; empty: the window
    // 1, 2, …: its turn for the Tab key. 0: no turn. That alone does not keep
    // the focus off it: a button or a box takes the focus unless the window
    // turns it off (the design test checks that every control without a turn
    // takes none).
    int tab = 0;
    const char* opens = ""; // a button: the window it brings up (design name); empty: none
};

using ControlDesigns = std::vector<ControlDesign>;

} // namespace forms
