// A picture of the design.
// Every control carries its design name as its object name, and stands at a
// Place of the design (forms/description.h).
#pragma once

#include "forms/declared.h"
#include "forms/place.h"

#include <QSize>
#include <QString>
#include <QWidget>

class QSvgRenderer;

namespace forms {

// A picture at its natural size (an image or a borderless picture box),
// with its left and top in twips that read back exactly what was set.
class Picture : public QWidget {
    Q_OBJECT
public:
    Picture(QWidget* parent, const char* name, const QString& picture, double left, double top);
    // A place without width and height keeps the natural size.
    Picture(QWidget* parent, const char* name, const QString& picture, Place place);

    float left() const { return left_; }
    float top() const { return top_; }
    void setLeft(float twips);
    void setTop(float twips);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void place();
    QSvgRenderer* renderer_ = nullptr;
    QSize natural_;
    float left_ = 0;
    float top_ = 0;
};

// A picture as a window declares it (forms/declared.h).
struct PictureLook {
    static constexpr Kind kKind = Kind::Picture;
    QString picture{}; // pictures/
};
Picture* makeControl(QWidget& parent, const ControlDesign& design, const PictureLook& look);
using PictureControl = Declared<Picture, PictureLook>;

} // namespace forms
