#include "forms/accessible_window.h"

#include "forms/announcer.h"
#include "forms/drawing.h"
#include "forms/spoken_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QWidget>

namespace accessibility {

namespace {

bool isDecoration(const QObject* object) {
    // The outline behind the main screen's controls and the bar under the
    // written sum carry nothing a listener needs.
    return qobject_cast<const forms::Shape*>(object) || qobject_cast<const forms::Line*>(object);
}

// ---------------------------------------------------------------------------
// A window of the program: a window (a frame) to assistive technology, not a
// filler, with the decoration left out of its children.

QList<QObject*> presentedChildren(const QWidget* window) {
    QList<QObject*> out;
    for (QObject* child : window->children()) {
        if (auto* w = qobject_cast<QWidget*>(child)) {
            if (!w->isWindow() && !isDecoration(w))
                out << w;
        } else if (isAnnouncer(child)) {
            out << child;
        }
    }
    return out;
}

class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window)
        : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return int(presentedChildren(widget()).size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QObject*> children = presentedChildren(widget());
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || !child->object())
            return -1;
        return int(presentedChildren(widget()).indexOf(child->object()));
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && !widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        return QAccessibleWidget::text(t);
    }
};

// ---------------------------------------------------------------------------
// A frame that holds boxes: a section named by its title, not a panel (which
// some languages call by the same word as a table).

class FrameAccessible : public QAccessibleWidget {
public:
    explicit FrameAccessible(QGroupBox* frame)
        : QAccessibleWidget(frame, QAccessible::Section) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return spoken(static_cast<QGroupBox*>(widget())->title());
        return QAccessibleWidget::text(t);
    }
};

// ---------------------------------------------------------------------------
// A picture that says something: an image with its name and description.

class PictureAccessible : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit PictureAccessible(QWidget* picture)
        : QAccessibleWidget(picture, QAccessible::Graphic) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override { return spoken(QAccessibleWidget::text(t)); }
    QString imageDescription() const override {
        const QString description = text(QAccessible::Description);
        return description.isEmpty() ? text(QAccessible::Name) : description;
    }
    QSize imageSize() const override { return widget()->size(); }
    QPoint imagePosition() const override { return widget()->mapToGlobal(QPoint(0, 0)); }
};

} // namespace

QAccessibleInterface* windowInterface(QWidget* window) {
    return new WindowAccessible(window);
}

QAccessibleInterface* frameInterface(QGroupBox* frame) {
    return new FrameAccessible(frame);
}

QAccessibleInterface* pictureInterface(QWidget* picture) {
    return new PictureAccessible(picture);
}

} // namespace accessibility
