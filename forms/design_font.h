#pragma once

#include <QFont>

class QWidget;

namespace forms {

// A font of the design as a declared control gives it: a point size with
// its weight and underline, or no size at all for the window's own font.
struct DesignFont {
    DesignFont(double points_ = 0, bool bold_ = true, bool underline_ = false)
        : points(points_)
        , bold(bold_)
        , underline(underline_) {}
    // The font for a control made in `parent`.
    QFont in(const QWidget& parent) const;

    double points;
    bool bold;
    bool underline;
};

} // namespace forms
