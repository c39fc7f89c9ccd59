// What the windows really draw, read back from the pixels: every picture a
// window names shows, at the size it is laid out at, and every picture
// button shows its picture centred above its caption, inside the button,
// moving when pressed, greyed when disabled and framed when focused.
//
// A button's drawing is compared with a plain bevel of the same size drawn
// beside it: what differs is the button's content. Rows of content separated
// by empty rows are its blocks, the picture first and the caption under it.
#include "tests/support/contrast.h"
#include "tests/support/gui_fixture.h"

#include "forms/button.h"
#include "forms/picture.h"
#include "forms/window.h"

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

using testing_support::ProgramUnderTest;

namespace {

// The design's pictures on buttons are 32 by 32 pixel icons.
constexpr int kIconSide = 32;
// Two pixels differ when a channel differs by more than this; a disabled
// button's content is faint, so it is looked for more closely.
constexpr int kThreshold = 40;
constexpr int kFaintThreshold = 8;

QImage grabbed(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

int difference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

struct Block {
    QRect box;           // bounding box of the differing pixels
    double contrast = 0; // mean difference from the bevel over its differing pixels
    QPointF centre;      // of the differing pixels, each weighed by its difference
};

// The blocks of content of `drawn` against the bare bevel `bevel`.
std::vector<Block> blocks(const QImage& drawn, const QImage& bevel, int threshold) {
    std::vector<Block> found;
    std::optional<Block> open;
    double sum = 0;
    int count = 0;
    QPointF weighed;
    for (int y = 0; y < drawn.height(); ++y) {
        int left = drawn.width(), right = -1;
        for (int x = 0; x < drawn.width(); ++x) {
            const int d = difference(drawn.pixel(x, y), bevel.pixel(x, y));
            if (d > threshold) {
                left = std::min(left, x);
                right = std::max(right, x);
                sum += d;
                ++count;
                weighed += QPointF(x, y) * d;
            }
        }
        if (right >= 0) {
            const QRect row(left, y, right - left + 1, 1);
            if (!open)
                open = Block{row, 0, {}};
            else
                open->box = open->box.united(row);
        } else if (open) {
            open->contrast = sum / count;
            open->centre = weighed / sum;
            found.push_back(*open);
            open.reset();
            sum = 0;
            count = 0;
            weighed = {};
        }
    }
    if (open) {
        open->contrast = sum / count;
        open->centre = weighed / sum;
        found.push_back(*open);
    }
    return found;
}

// A bevel with nothing on it, the same size and in the same place.
struct Bevel {
    explicit Bevel(forms::Button* like)
        : button(like->parentWidget(), "bevel", QString(), {0, 0, 0, 0}, like->font()) {
        button.setGeometry(like->geometry());
    }
    QImage image(bool down, bool enabled) {
        button.setDown(down);
        button.setEnabled(enabled);
        return grabbed(&button);
    }
    forms::Button button;
};

struct Seen {
    Block picture;
    QRect content; // all blocks
};

std::optional<Seen> look(forms::Button* button, Bevel& bevel, bool down, bool enabled) {
    button->setDown(down);
    button->setEnabled(enabled);
    const std::vector<Block> found =
        blocks(grabbed(button), bevel.image(down, enabled), enabled ? kThreshold : kFaintThreshold);
    button->setDown(false);
    button->setEnabled(true);
    if (found.size() < 2)
        return std::nullopt;
    Seen seen{found.front(), found.front().box};
    for (const Block& b : found)
        seen.content = seen.content.united(b.box);
    return seen;
}

using testing_support::contrast;

// The caption as drawn: its blocks under the picture, the mean colour of its
// ink and the contrast of its darkest ink with the bevel under it.
struct Caption {
    QRect box;
    QRgb ink = 0;
    double contrast = 1;
};
Caption captionOf(const QImage& drawn, const QImage& bevel, const std::vector<Block>& found) {
    Caption caption;
    double r = 0, g = 0, b = 0;
    int count = 0;
    for (std::size_t i = 1; i < found.size(); ++i) {
        caption.box = caption.box.united(found[i].box);
        for (int y = found[i].box.top(); y <= found[i].box.bottom(); ++y) {
            for (int x = found[i].box.left(); x <= found[i].box.right(); ++x) {
                const QRgb ink = drawn.pixel(x, y);
                if (difference(ink, bevel.pixel(x, y)) <= kFaintThreshold)
                    continue;
                r += qRed(ink);
                g += qGreen(ink);
                b += qBlue(ink);
                ++count;
                caption.contrast = std::max(caption.contrast, contrast(ink, bevel.pixel(x, y)));
            }
        }
    }
    if (count > 0)
        caption.ink = qRgb(int(r / count), int(g / count), int(b / count));
    return caption;
}

QString where(const forms::Window* window, const QWidget* control) {
    return window->designName() + QLatin1Char('.') + control->objectName();
}

} // namespace

class DrawnPicturesTest : public QObject {
    Q_OBJECT

    std::optional<ProgramUnderTest> p;

    std::vector<std::pair<forms::Window*, forms::Button*>> pictureButtons() {
        std::vector<std::pair<forms::Window*, forms::Button*>> found;
        for (forms::Window* w : p->program().windows())
            for (forms::Button* b : w->widget()->findChildren<forms::Button*>())
                if (b->hasPicture())
                    found.emplace_back(w, b);
        return found;
    }

private slots:
    void init() { p.emplace(); }
    void cleanup() { p.reset(); }

    // Every picture that a window places on itself draws something, and
    // fills the place it is laid out in rather than a corner of it.
    void everyPictureOfAWindowDrawsAtItsSize() {
        int pictures = 0;
        for (forms::Window* w : p->program().windows()) {
            for (forms::Picture* picture : w->widget()->findChildren<forms::Picture*>()) {
                QImage image(picture->size(), QImage::Format_ARGB32);
                image.fill(Qt::transparent);
                picture->render(&image, {}, {}, QWidget::DrawChildren);
                QRect painted;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        if (qAlpha(image.pixel(x, y)) > 0)
                            painted = painted.united(QRect(x, y, 1, 1));
                QVERIFY2(!painted.isEmpty(), qPrintable(where(w, picture) + " draws nothing"));
                QVERIFY2(painted.width() * 2 >= image.width() &&
                             painted.height() * 2 >= image.height(),
                         qPrintable(QStringLiteral("%1 draws %2x%3 of its %4x%5")
                                        .arg(where(w, picture))
                                        .arg(painted.width())
                                        .arg(painted.height())
                                        .arg(image.width())
                                        .arg(image.height())));
                ++pictures;
            }
        }
        QVERIFY(pictures > 0);
    }

    // Every picture button, as drawn: the picture at the icons' size, centred
    // across, above the caption; all of it inside the button's bevel and the
    // whole centred from top to bottom.
    void everyPictureButtonShowsItsPictureCentredAboveItsCaption() {
        const auto buttons = pictureButtons();
        QVERIFY(!buttons.empty());
        for (const auto& [w, button] : buttons) {
            const QString name = where(w, button);
            Bevel bevel(button);
            const std::optional<Seen> seen = look(button, bevel, false, true);
            QVERIFY2(seen, qPrintable(name + ": no picture above a caption"));
            const QRect picture = seen->picture.box;
            QVERIFY2(picture.width() >= kIconSide / 2 && picture.width() <= kIconSide &&
                         picture.height() >= kIconSide / 2 && picture.height() <= kIconSide,
                     qPrintable(QStringLiteral("%1: picture %2x%3, not a %4-pixel icon")
                                    .arg(name)
                                    .arg(picture.width())
                                    .arg(picture.height())
                                    .arg(kIconSide)));
            const double middle = button->width() / 2.0;
            QVERIFY2(std::abs(picture.center().x() + 0.5 - middle) <= 2.0,
                     qPrintable(QStringLiteral("%1: picture centred at %2, the button at %3")
                                    .arg(name)
                                    .arg(picture.center().x() + 0.5)
                                    .arg(middle)));
            QVERIFY2(seen->content.bottom() > picture.bottom(),
                     qPrintable(name + ": the caption is not under the picture"));
            // Inside the bevel, clear of its two-pixel edge.
            const QRect inside = button->rect().adjusted(2, 2, -2, -2);
            QVERIFY2(inside.contains(seen->content),
                     qPrintable(QStringLiteral("%1: content %2,%3 %4x%5 leaves the button")
                                    .arg(name)
                                    .arg(seen->content.x())
                                    .arg(seen->content.y())
                                    .arg(seen->content.width())
                                    .arg(seen->content.height())));
            const int above = seen->content.top();
            const int below = button->height() - 1 - seen->content.bottom();
            // Centred, unless the block is as tall as the button allows.
            QVERIFY2(std::abs(above - below) <= 4 || std::min(above, below) <= 3,
                     qPrintable(QStringLiteral("%1: %2 pixels above the content, %3 below")
                                    .arg(name)
                                    .arg(above)
                                    .arg(below)));
        }
    }

    // Pressed, the content moves as the bevel sinks; disabled, the picture
    // fades towards the bevel rather than standing out more.
    void aPictureButtonLooksPressedAndDisabled() {
        for (const auto& [w, button] : pictureButtons()) {
            const QString name = where(w, button);
            Bevel bevel(button);
            const std::optional<Seen> up = look(button, bevel, false, true);
            const std::optional<Seen> down = look(button, bevel, true, true);
            const std::optional<Seen> disabled = look(button, bevel, false, false);
            QVERIFY2(up && down && disabled, qPrintable(name + ": no picture in some state"));
            QVERIFY2(down->picture.box.topLeft() != up->picture.box.topLeft(),
                     qPrintable(name + ": the picture does not move when pressed"));
            QVERIFY2(down->picture.box.top() >= up->picture.box.top() &&
                         down->picture.box.left() >= up->picture.box.left(),
                     qPrintable(name + ": the picture moves up or left when pressed"));
            QVERIFY2(disabled->picture.contrast < 0.8 * up->picture.contrast,
                     qPrintable(QStringLiteral("%1: disabled picture contrast %2, enabled %3")
                                    .arg(name)
                                    .arg(disabled->picture.contrast, 0, 'f', 1)
                                    .arg(up->picture.contrast, 0, 'f', 1)));
        }
    }

    // Pressed, the picture and the caption both move one pixel to the right
    // and one down, the whole of each; released, the button is drawn as it
    // was, pixel for pixel.
    void aPictureButtonsContentSinksOnePixelWhenPressedAndComesBack() {
        for (const auto& [w, button] : pictureButtons()) {
            const QString name = where(w, button);
            button->setEnabled(true);
            Bevel bevel(button);
            const QImage upImage = grabbed(button);
            const std::vector<Block> up = blocks(upImage, bevel.image(false, true), kThreshold);
            button->setDown(true);
            const std::vector<Block> down =
                blocks(grabbed(button), bevel.image(true, true), kThreshold);
            button->setDown(false);
            QVERIFY2(up.size() >= 2 && down.size() == up.size(),
                     qPrintable(QStringLiteral("%1: %2 blocks up, %3 pressed")
                                    .arg(name)
                                    .arg(up.size())
                                    .arg(down.size())));
            // Each block as a whole: its edges, faint over the bevel's
            // shading, may come and go by a pixel.
            for (std::size_t i = 0; i < up.size(); ++i) {
                const QPointF moved = down[i].centre - up[i].centre;
                QVERIFY2(std::abs(moved.x() - 1) <= 0.5 && std::abs(moved.y() - 1) <= 0.5,
                         qPrintable(QStringLiteral("%1: block %2 moves %3,%4 when pressed")
                                        .arg(name)
                                        .arg(i)
                                        .arg(moved.x(), 0, 'f', 2)
                                        .arg(moved.y(), 0, 'f', 2)));
            }
            QVERIFY2(grabbed(button) == upImage, qPrintable(name + ": not the same once released"));
        }
    }

    // Disabled, the caption is drawn in another colour, fainter than when
    // enabled, and still legible on the bevel.
    void aDisabledPictureButtonsCaptionIsDimmedAndLegible() {
        for (const auto& [w, button] : pictureButtons()) {
            const QString name = where(w, button);
            button->setEnabled(true);
            Bevel bevel(button);
            const QImage enabledBevel = bevel.image(false, true);
            const QImage disabledBevel = bevel.image(false, false);
            const QImage enabledImage = grabbed(button);
            button->setEnabled(false);
            const QImage disabledImage = grabbed(button);
            button->setEnabled(true);
            const Caption enabled = captionOf(enabledImage, enabledBevel,
                                              blocks(enabledImage, enabledBevel, kThreshold));
            const Caption disabled =
                captionOf(disabledImage, disabledBevel,
                          blocks(disabledImage, disabledBevel, kFaintThreshold));
            const QString seen = QStringLiteral("%1: caption ink %2 (contrast %3) enabled, %4 "
                                                "(contrast %5) disabled")
                                     .arg(name, QColor(enabled.ink).name())
                                     .arg(enabled.contrast, 0, 'f', 1)
                                     .arg(QColor(disabled.ink).name())
                                     .arg(disabled.contrast, 0, 'f', 1);
            QVERIFY2(!disabled.box.isEmpty() && disabled.box.intersects(enabled.box),
                     qPrintable(seen));
            QVERIFY2(difference(enabled.ink, disabled.ink) > kThreshold, qPrintable(seen));
            QVERIFY2(disabled.contrast < enabled.contrast, qPrintable(seen));
            QVERIFY2(disabled.contrast >= 3.0, qPrintable(seen));
        }
    }

    // With the keyboard's focus a picture button is drawn with a frame
    // around its picture and caption, inside the bevel; without it, none.
    void aFocusedPictureButtonIsFramed() {
        forms::Window* shown = nullptr;
        for (const auto& [w, button] : pictureButtons()) {
            const QString name = where(w, button);
            button->setEnabled(true);
            if (w != shown) {
                if (shown)
                    shown->hide();
                shown = w;
                w->show();
                w->widget()->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(w->widget()));
            }
            button->clearFocus();
            QVERIFY(!button->hasFocus());
            const QImage unfocused = grabbed(button);
            Bevel bevel(button);
            const std::vector<Block> found =
                blocks(unfocused, bevel.image(false, true), kThreshold);
            QVERIFY2(found.size() >= 2, qPrintable(name));
            QRect content;
            for (const Block& b : found)
                content = content.united(b.box);
            // As a keyboard user brings it: with the Tab key.
            for (int presses = 0; presses < 20 && !button->hasFocus(); ++presses) {
                if (!w->widget()->isActiveWindow()) {
                    w->widget()->activateWindow();
                    QVERIFY(QTest::qWaitForWindowActive(w->widget()));
                }
                QTest::keyClick(w->widget()->focusWidget() ? w->widget()->focusWidget()
                                                           : w->widget(),
                                Qt::Key_Tab);
            }
            QVERIFY2(button->hasFocus(), qPrintable(name + ": Tab never reaches it"));
            const QImage focused = grabbed(button);
            button->clearFocus();
            QVERIFY2(grabbed(button) == unfocused,
                     qPrintable(name + ": not the same once the focus left"));
            // What the focus adds within the bevel's two-pixel edge, on each
            // side of the content.
            const QRect inside = button->rect().adjusted(2, 2, -2, -2);
            int onContent = 0;
            bool left = false, right = false, top = false, bottom = false;
            for (int y = inside.top(); y <= inside.bottom(); ++y) {
                for (int x = inside.left(); x <= inside.right(); ++x) {
                    if (difference(focused.pixel(x, y), unfocused.pixel(x, y)) <= kThreshold)
                        continue;
                    if (content.contains(x, y)) {
                        ++onContent;
                        continue;
                    }
                    const bool across = y >= content.top() && y <= content.bottom();
                    const bool along = x >= content.left() && x <= content.right();
                    left = left || (across && x < content.left());
                    right = right || (across && x > content.right());
                    top = top || (along && y < content.top());
                    bottom = bottom || (along && y > content.bottom());
                }
            }
            // Above and below where the content leaves room for it.
            const bool roomAbove = content.top() - inside.top() >= 3;
            const bool roomBelow = inside.bottom() - content.bottom() >= 3;
            QVERIFY2(left && right && (top || !roomAbove) && (bottom || !roomBelow) &&
                         (roomAbove || roomBelow),
                     qPrintable(QStringLiteral("%1: the focus shows left %2, right %3, above %4, "
                                               "below %5 of the content")
                                    .arg(name)
                                    .arg(left)
                                    .arg(right)
                                    .arg(top)
                                    .arg(bottom)));
            QVERIFY2(onContent * 20 < content.width() * content.height(),
                     qPrintable(QStringLiteral("%1: the focus changes %2 pixels of the content")
                                    .arg(name)
                                    .arg(onContent)));
        }
    }
};

QTEST_MAIN(DrawnPicturesTest)
#include "drawn_pictures_test.moc"
