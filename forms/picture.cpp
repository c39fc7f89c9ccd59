#include "forms/picture.h"

#include "forms/scale.h"
#include "pictures/pictures.h"

#include <QPainter>
#include <QSvgRenderer>

namespace forms {

Picture::Picture(QWidget* parent, const char* name, const QString& picture, double left, double top)
    : QWidget(parent)
    , renderer_(new QSvgRenderer(pictures::path(picture), this))
    , natural_(renderer_->defaultSize() * designScale())
    , left_(static_cast<float>(left))
    , top_(static_cast<float>(top)) {
    setObjectName(QLatin1String(name));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(natural_);
    place();
}

Picture::Picture(QWidget* parent, const char* name, const QString& picture, Place p)
    : Picture(parent, name, picture, p.left, p.top) {
    if (p.width > 0 || p.height > 0) {
        // A box that the design lets run past the edge of its window ends
        // there: nothing beyond it can be seen.
        QSize box(pixels(p.width), pixels(p.height));
        if (parent)
            box = box.boundedTo(parent->size() - QSize(x(), y())).expandedTo(QSize(1, 1));
        resize(box);
    }
}

void Picture::setLeft(float twips) {
    left_ = twips;
    place();
}

void Picture::setTop(float twips) {
    top_ = twips;
    place();
}

void Picture::place() {
    const QPoint at(pixels(left_), pixels(top_));
    if (pos() != at)
        move(at);
}

void Picture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // At its natural size from the top-left corner, whatever the box's size.
    renderer_->render(&painter, QRectF(QPointF(0, 0), QSizeF(natural_)));
}

Picture* makeControl(QWidget& parent, const ControlDesign& design, const PictureLook& look) {
    return new Picture(&parent, design.name, look.picture, design.place);
}

} // namespace forms
