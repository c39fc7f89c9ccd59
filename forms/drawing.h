// The shapes and lines of the design: drawings that only decorate.
// Every control carries its design name as its object name, and stands at a
// Place of the design (forms/description.h).
#pragma once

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

} // namespace forms
