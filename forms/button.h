// A push button of the design.
// Every control carries its design name as its object name, and stands at a
// Place of the design (forms/description.h).
#pragma once

#include "forms/declared.h"
#include "forms/design_font.h"
#include "forms/place.h"

#include <QFont>
#include <QPushButton>
#include <QString>

class QSvgRenderer;

namespace forms {

// A push button that Space and Enter press. With a picture it shows the
// picture centred above its wrapped caption; without one the style draws the
// caption on one line in its middle. Either way the caption is fitted to the
// font that really draws it.
class Button : public QPushButton {
    Q_OBJECT
public:
    Button(QWidget* parent, const char* name, const QString& caption, Place place, QFont font,
           const QString& picture = {});
    bool hasPicture() const { return renderer_ != nullptr; }
    // Where the caption is drawn (under the picture, or where the style puts
    // a plain button's label), and the flags it is drawn with.
    QRect captionRect() const;
    int textFlags() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void fitCaption();
    QSvgRenderer* renderer_ = nullptr;
    bool enterDown_ = false; // Enter went down on this button
};

// A button as a window declares it (forms/declared.h).
struct ButtonLook {
    static constexpr Kind kKind = Kind::Button;
    QString caption{};
    DesignFont font{};
    QString picture{}; // pictures/: the one above the caption; empty: none
};
Button* makeControl(QWidget& parent, const ControlDesign& design, const ButtonLook& look);
using ButtonControl = Declared<Button, ButtonLook>;

} // namespace forms
