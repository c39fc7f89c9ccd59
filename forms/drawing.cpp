/*
 * Decorative widgets that fix their geometry once, when made, and paint from the stored result.
 * Positions are turned from twips into pixels, and thicknesses follow the design's scale.
 */
#include "forms/drawing.h"

#include "forms/scale.h"

#include <QPainter>

namespace forms {

Shape::Shape(QWidget* parent, const char* name, Place p, QColor border, int borderPixels)
    : QWidget(parent)
    , border_(border)
    , borderPixels_(scaledPixels(borderPixels)) {
    setObjectName(QLatin1String(name));
    setGeometry(twipsRect(p));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A pen straddles its path, so the path moves in by half its width: a 4 pixel border runs 2
    // pixels in, and the widget's edge cuts none of it off.
    const qreal half = borderPixels_ / 2.0;
    painter.setPen(QPen(border_, borderPixels_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}

Line::Line(QWidget* parent, const char* name, double x1, double y1, double x2, double y2,
           int thicknessPixels)
    : QWidget(parent)
    , thickness_(scaledPixels(thicknessPixels)) {
    setObjectName(QLatin1String(name));
    const QPoint a(pixels(x1), pixels(y1));
    const QPoint b(pixels(x2), pixels(y2));
    const int pad = thickness_;
    // Without padding a horizontal line's widget would be one pixel high. At thickness 2, (10, 20)
    // to (110, 20) gives a widget starting at (8, 18), and in its own coordinates the line runs
    // from (2, 2) to (102, 2).
    const QRect bounds = QRect(a, b).normalized().adjusted(-pad, -pad, pad, pad);
    setGeometry(bounds);
    line_ = QLine(a - bounds.topLeft(), b - bounds.topLeft());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Line::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(
        QPen(palette().color(QPalette::WindowText), thickness_, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line_);
}

Shape* makeControl(QWidget& parent, const ControlDesign& design, const ShapeLook& look) {
    return new Shape(&parent, design.name, design.place, look.border, look.borderPixels);
}

Line* makeControl(QWidget& parent, const ControlDesign& design, const LineLook& look) {
    const Place& p = design.place;
    return new Line(&parent, design.name, p.left, p.top, p.left + p.width, p.top + p.height,
                    look.thicknessPixels);
}

} // namespace forms
