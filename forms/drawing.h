// The shapes and lines of the design: drawings that only decorate.
// Every control carries its design name as its object name, and stands at a
// Place of the design (forms/description.h).
#pragma once

#include "forms/declared.h"
#include "forms/place.h"

#include <QColor>
#include <QLine>
#include <QWidget>

namespace forms {

// A rectangle outline drawn behind the other controls.
class Shape : public QWidget {
    Q_OBJECT
public:
    Shape(QWidget* parent, const char* name, Place place, QColor border, int borderPixels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor border_;
    int borderPixels_;
};

// A horizontal or vertical line between two points, in twips.
class Line : public QWidget {
    Q_OBJECT
public:
    Line(QWidget* parent, const char* name, double x1, double y1, double x2, double y2,
         int thicknessPixels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLine line_;
    int thickness_;
};

// A shape and a line as a window declares them (forms/declared.h); a line
// runs from its place's left and top to its left + width and top + height.
struct ShapeLook {
    static constexpr Kind kKind = Kind::Shape;
    QColor border{};
    int borderPixels = 1;
};
Shape* makeControl(QWidget& parent, const ControlDesign& design, const ShapeLook& look);
using ShapeControl = Declared<Shape, ShapeLook>;

struct LineLook {
    static constexpr Kind kKind = Kind::Line;
    int thicknessPixels = 1;
};
Line* makeControl(QWidget& parent, const ControlDesign& design, const LineLook& look);
using LineControl = Declared<Line, LineLook>;

} // namespace forms
