#include "forms/button.h"

#include "forms/fonts.h"
#include "forms/keys.h"
#include "forms/scale.h"
#include "forms/spoken_text.h"
#include "pictures/pictures.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace forms {

Button::Button(QWidget* parent, const char* name, const QString& caption, Place p, QFont font,
               const QString& picture)
    : QPushButton(caption, parent) {
    setObjectName(QLatin1String(name));
    setGeometry(twipsRect(p));
    setFont(font);
    setAutoDefault(false);
    setDefault(false);
    setAccessibleName(accessibility::spoken(caption));
    if (!picture.isEmpty())
        renderer_ = new QSvgRenderer(pictures::path(picture), this);
    fitCaption();
}

void Button::fitCaption() {
    setFont(fittedFont(font(), [this](const QFontMetrics& metrics) {
        const QRect area = captionRect();
        return area.contains(metrics.boundingRect(area, textFlags(), text()));
    }));
}

void Button::keyPressEvent(QKeyEvent* event) {
    // Enter presses the focused button as Space does (forms/keys.h).
    if (isEnter(*event)) {
        if (!event->isAutoRepeat())
            enterDown_ = true;
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void Button::keyReleaseEvent(QKeyEvent* event) {
    if (isEnter(*event)) {
        if (!event->isAutoRepeat() && std::exchange(enterDown_, false))
            click();
        event->accept();
        return;
    }
    QPushButton::keyReleaseEvent(event);
}

void Button::focusOutEvent(QFocusEvent* event) {
    // As with Space: a key that goes up elsewhere presses nothing.
    enterDown_ = false;
    QPushButton::focusOutEvent(event);
}

namespace {
// In pixels at the design's scale.
int pictureSide() {
    return scaledPixels(32);
}
// Spacing shrinks with the design, down to none, and never takes room that
// the caption needs.
int spacing(int pixels) {
    return static_cast<int>(std::floor(pixels * designScale()));
}
int insetX() { // inside the bevel, left and right
    return spacing(4);
}
int insetY() { // top and bottom: the design's buttons are tight
    return spacing(1);
}
int gap() { // between the picture and the caption
    return spacing(1);
}
} // namespace

QRect Button::captionRect() const {
    if (!hasPicture()) {
        // Where the style's plain push button draws its label.
        QStyleOptionButton option;
        initStyleOption(&option);
        return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    }
    const QRect inner = rect().adjusted(insetX(), insetY(), -insetX(), -insetY());
    return inner.adjusted(0, pictureSide() + gap(), 0, 0);
}

int Button::textFlags() const {
    // A plain button's label, as the style lays it out: one line, in the
    // middle.
    if (!hasPicture())
        return Qt::AlignCenter | Qt::TextShowMnemonic;
    return Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
}

namespace {

// A palette equal to `palette` whose cache key stays the same for the whole
// run. The style keeps its drawings of a button's bevel in the application's
// pixmap cache under the key of the palette it was drawn with, and every
// window loaded afresh gives its buttons palettes with keys of their own: each
// load would add drawings that no later paint can use, until the cache's
// 10 MB are full. The distinct palettes of the program are few.
QPalette lastingPalette(const QPalette& palette) {
    static std::vector<QPalette> kept;
    for (const QPalette& p : kept) {
        if (p == palette && p.resolveMask() == palette.resolveMask())
            return p;
    }
    kept.push_back(palette);
    return palette;
}

} // namespace

void Button::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.palette = lastingPalette(option.palette);
    if (!hasPicture()) {
        // What a plain push button draws.
        painter.drawControl(QStyle::CE_PushButton, option);
        return;
    }
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    // The picture centred above the caption; the block of both centred in
    // the button.
    const QRect caption = captionRect();
    const QRect textBounds = fontMetrics().boundingRect(caption, textFlags(), text());
    const int block = pictureSide() + gap() + textBounds.height();
    int y = (height() - block) / 2;
    y = std::max(y, insetY());
    const bool pressed = isDown() || isChecked();
    const int shift = pressed ? 1 : 0;
    const QRect pictureRect((width() - pictureSide()) / 2 + shift, y + shift, pictureSide(),
                            pictureSide());
    if (!isEnabled())
        painter.setOpacity(0.4);
    // An icon is its square: what a drawing has outside it is not drawn on
    // the bevel or the caption.
    painter.save();
    painter.setClipRect(pictureRect);
    renderer_->render(&painter, pictureRect);
    painter.restore();
    painter.setOpacity(1.0);

    const int textTop = y + pictureSide() + gap();
    QRect textRect(caption.left() + shift, textTop + shift, caption.width(),
                   caption.bottom() - textTop + 1);
    style()->drawItemText(&painter, textRect, textFlags(), palette(), isEnabled(), text(),
                          QPalette::ButtonText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(3, 3, -3, -3);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

Button* makeControl(QWidget& parent, const ControlDesign& design, const ButtonLook& look) {
    return new Button(&parent, design.name, look.caption, design.place, look.font.in(parent),
                      look.picture);
}

} // namespace forms
