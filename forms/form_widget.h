// The top-level widget of a loaded window, for the runtime and the window
// only.
#pragma once

#include "forms/window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHideEvent>
#include <QWidget>

namespace forms {

// The top-level widget of a loaded window; its close box goes to its owner.
class Window::FormWidget : public QWidget {
public:
    explicit FormWidget(Window& owner)
        : owner_(owner) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        // The owner decides; the widget itself goes with an unload.
        event->ignore();
        if (!owner_.runtime().ended())
            owner_.onCloseBox();
    }
    // Minimised, or put away by the window system (a show-desktop request).
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange)
            owner_.runtime().windowsChanged();
        QWidget::changeEvent(event);
    }
    void hideEvent(QHideEvent* event) override {
        // Withdrawn by the program (not minimised by the window system), it
        // comes up again as its flags ask, in no state asked before.
        if (!event->spontaneous())
            owner_.keptBehind_ = false;
        owner_.runtime().windowsChanged();
        owner_.runtime().focusLeft(&owner_);
        QWidget::hideEvent(event);
    }

private:
    Window& owner_;
};

} // namespace forms
