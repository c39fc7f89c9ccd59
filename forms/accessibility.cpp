#include "forms/accessibility.h"

#include "forms/accessibility_marks.h"
#include "forms/accessible_text_box.h"
#include "forms/accessible_window.h"
#include "forms/announcer.h"
#include "forms/picture.h"
#include "forms/text.h"
#include "forms/text_box.h"
#include "platform/accessibility_bus.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <optional>
#include <utility>

namespace accessibility {

namespace {

QAccessibleInterface* factory(const QString&, QObject* object) {
    if (!object)
        return nullptr;
    if (object->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(object);
        if (auto* box = qobject_cast<forms::TextBox*>(widget))
            return textBoxInterface(box);
        if (qobject_cast<forms::Picture*>(widget))
            return pictureInterface(widget);
        if (auto* frame = qobject_cast<QGroupBox*>(widget))
            return frameInterface(frame);
        if (widget->isWindow() && widget->property(kWindowMark).toBool())
            return windowInterface(widget);
        return nullptr;
    }
    return announcementInterface(object);
}

// ---------------------------------------------------------------------------
// Moving the focus into a box by the keyboard selects its whole text, and
// moving it out drops the selection. A screen reader told of both says the
// text and "selected" before it names the box, and "text unselected" as the
// focus leaves; the box's own presentation on focus already says that its
// text is selected. So the selection changes that the focus itself makes are
// not told; those the student makes are.

bool focusMoving = false;

class FocusSelection : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) &&
            qobject_cast<forms::TextBox*>(watched)) {
            focusMoving = true;
            QTimer::singleShot(0, this, [] { focusMoving = false; });
        }
        return false;
    }
};

void passOn(QAccessibleEvent* event);

// A window names itself and its controls as it is made, before it is first
// shown: until then no listener has seen any of them, so no name or
// description of theirs has changed for one (and many are set twice, by the
// control's caption and by its accessible name).
bool inWindowNotYetShown(const QAccessibleEvent* event) {
    QObject* object = event->object();
    if (!object || !object->isWidgetType())
        return false;
    const QWidget* window = static_cast<QWidget*>(object)->window();
    return !window->isVisible() && !window->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

void update(QAccessibleEvent* event) {
    if (event->type() == QAccessible::TextSelectionChanged && focusMoving)
        return;
    if ((event->type() == QAccessible::NameChanged ||
         event->type() == QAccessible::DescriptionChanged) &&
        inWindowNotYetShown(event))
        return;
    if (event->type() == QAccessible::Focus)
        focusMoving = false;
    passOn(event);
}

// To the bridge to assistive technology, which takes the events when no
// handler is installed.
void passOn(QAccessibleEvent* event) {
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(update);
}

} // namespace

void install() {
    static const bool done = [] {
        QAccessible::installFactory(factory);
        QAccessible::installUpdateHandler(update);
        qApp->installEventFilter(new FocusSelection(qApp));
        QLocale::setDefault(QLocale(QLocale::Greek, QLocale::Greece));
        BoxAnswers boxes;
        boxes.rangeExtents = [](QAccessibleInterface* o, int start,
                                int end) -> std::optional<QRect> {
            return textBoxRangeRect(o, start, end);
        };
        boxes.rangeWithin = textBoxRangeWithin;
        boxes.paste = [](QAccessibleInterface* o, int offset) -> std::optional<bool> {
            auto* box = qobject_cast<forms::TextBox*>(o->object());
            if (!box)
                return std::nullopt;
            o->textInterface()->setCursorPosition(offset);
            const QPointer<forms::TextBox> alive(box);
            box->pasteFrom(QClipboard::Clipboard);
            return !alive.isNull();
        };
        superviseBridge(std::move(boxes));
        return true;
    }();
    (void)done;
}

void setWindowName(QWidget* window, const QString& name) {
    window->setProperty(kWindowMark, true);
    window->setAccessibleName(spoken(name));
}

void holdsNumber(QLineEdit* box, logic::Numeral numeral) {
    box->setProperty(kNumeralMark, int(numeral));
}

void holdsExpansion(QLineEdit* box) {
    box->setProperty(kNumeralMark, kExpansion);
}

QString spokenValue(const QLineEdit* box) {
    const logic::Text text = forms::fromQString(box->text());
    const QVariant mark = box->property(kNumeralMark);
    if (!mark.isValid())
        return forms::toQString(logic::Spoken(text));
    if (mark.toInt() == kExpansion)
        return forms::toQString(logic::SpokenExpansion(text));
    return forms::toQString(logic::SpokenNumber(text, logic::Numeral(mark.toInt())));
}

void announceResult(QLineEdit* box) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
    const QString name = iface ? iface->text(QAccessible::Name) : spoken(box->accessibleName());
    const QString value = spokenValue(box);
    announceFrom(box->window(), value.isEmpty() ? name : name + QStringLiteral(", ") + value);
}

void announce(QWidget* window, const QString& message) {
    announceFrom(window->window(), message);
}

void setReading(QWidget* control, const QString& reading) {
    if (control->property(kReadingMark).toString() == reading)
        return;
    control->setProperty(kReadingMark, reading);
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control)) {
        QAccessibleEvent changed(iface, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void nameMessageBox(QMessageBox& box, const QString& prompt) {
    // The prompt is said once, with the title, as the box opens; the label
    // that shows it is then not read a second time.
    const QString said = spoken(prompt);
    box.setAccessibleName(joined({spoken(box.windowTitle()) + QLatin1Char(','), said}));
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        label->setAccessibleName(said);
    for (QAbstractButton* button : box.buttons())
        button->setAccessibleName(spoken(button->text()));
}

} // namespace accessibility
