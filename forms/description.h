// The description of a window's design: every control with its design name,
// what it is, its place in twips and its place in the order of the Tab key.
// A window declares each control once (forms/declared.h), and its design
// lists them; the window builds its controls from those declarations, and
// tests, the keyboard order and the random walk read the design rather than
// keeping lists of their own.
#pragma once

#include "forms/control_design.h"

#include <QStringList>

#include <string_view>
#include <vector>

namespace forms {

// The control of that design name; stops the program if the design has none.
const ControlDesign& find(const ControlDesigns& controls, std::string_view name);

// The design names of the controls that take the focus, in the Tab key's order.
QStringList tabOrder(const ControlDesigns& controls);

// The design names of the controls of one kind, in the design's order.
QStringList namesOf(const ControlDesigns& controls, Kind kind);

// One window of a program, as far as the routes between windows go.
struct Reachable {
    QString name;            // its design name
    ControlDesigns controls; // its buttons name the windows they open
    bool openingKey = false; // a key opens it from any window
};

// What is wrong with the routes between the windows, the first of which is
// where the program starts: a button that opens a window there is not, a
// window that neither a route from the first nor a key reaches. Empty when
// every window can be reached.
QStringList routeProblems(const std::vector<Reachable>& windows);

} // namespace forms
