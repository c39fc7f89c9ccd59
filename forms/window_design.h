// What a window of the design is: its caption, size, border, placement and
// controls, as the window's description gives them.
#pragma once

#include "forms/control_design.h"

#include <QColor>
#include <QFont>
#include <QKeySequence>
#include <QString>

namespace forms {

enum class Border { FixedSingle, Sizable, None };
enum class Placement { CentreScreen, WindowSystem };

struct WindowDesign {
    QString caption;
    QString accessibleName; // what the window is, for a screen reader
    double width = 0;       // client area, twips
    double height = 0;      // client area, twips
    Border border = Border::FixedSingle;
    Placement placement = Placement::CentreScreen;
    bool taskbarEntry = true;
    // Opens under the windows shown after it and goes back under them
    // whenever another window of the program comes forward; brought to the
    // front itself (a click on it, the window manager's activation) it
    // stands in front like any other window, unless a message box is open.
    bool opensBehind = false;
    QColor foreColor;        // invalid: the window system's default
    QFont font;              // the window font; default: the system's
    QKeySequence openingKey; // shows this window from any window; empty: none
    ControlDesigns controls; // every control of the design, once
};

} // namespace forms
