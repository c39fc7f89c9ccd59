// A window of the program is one object for the whole run; loading builds
// its widgets from its design, unloading destroys them while the object and
// its variables live on. Places and sizes are in twips, 15 to a pixel.
#pragma once

#include "forms/declared.h"
#include "forms/runtime.h"
#include "forms/window_design.h"

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

class QAbstractButton;

namespace forms {

class Window {
public:
    Window(Runtime& runtime, QString designName);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Builds the window from its design and runs its Load handler, unseen.
    // Nothing when it is loaded already.
    void load();
    // Loads if needed, then visible, in front and active (modeless).
    void show();
    void hide();
    // Destroys the window and its controls; its variables live on.
    void unload();
    void refresh();

    bool isLoaded() const { return form_ != nullptr; }
    bool isVisible() const;

    // The window's top edge on the screen, in twips; reads back exactly what
    // was set.
    float top();
    void setTop(float twips);

    // The window itself (loads it if needed). For tests and the runtime.
    QWidget* widget();
    const QString& designName() const { return designName_; }
    // The window's design, without loading it.
    WindowDesign description() const { return design(); }

protected:
    Runtime& runtime() { return runtime_; }

    virtual WindowDesign design() const = 0;
    // Creates the controls of the design on the loaded window.
    virtual void buildControls(QWidget& form) = 0;
    // Forgets the controls; their widgets are gone with the window.
    virtual void dropControls() = 0;
    // The design's Load handler.
    virtual void onLoad() {}
    // The title bar's close box: unloads, unless a window says otherwise.
    virtual void onCloseBox() { unload(); }

    // Connects a handler so that it runs only while the program is running.
    void onClick(QAbstractButton* button, std::function<void()> handler);

    // Starts the design's timer, which then runs the handler at every tick
    // while the window is loaded and the program is running.
    void onTick(QTimer* timer, std::function<void()> handler);

private:
    friend class Runtime;
    class FormWidget;
    // The keyboard order of the design's controls; the first that can take
    // the focus gets it when the window is shown.
    void applyTabOrder();
    void focusFirstControl();
    // Shown, and either in the task bar or on the screen: the user can get
    // to it.
    bool withinReach() const;
    // Shown again on the screen when the window system had put it away.
    void bringBack();

    Runtime& runtime_;
    QString designName_;
    FormWidget* form_ = nullptr;
    ControlDesigns controls_; // of the loaded window
    std::vector<QPointer<QWidget>> tabOrder_;
    std::optional<float> top_;
    bool taskbarEntry_ = true;
    bool opensBehind_ = false;
    bool keptBehind_ = false; // asked to stay under the others, and not told otherwise
};

// A window whose controls are those the struct Controls declares (a
// ControlSet, forms/declared.h): they are the design's controls, in the
// order declared, and loading the window makes them. Referring to a control
// of a window that is not loaded loads it first, without showing it.
template <class Controls> class Form : public Window {
public:
    using Window::Window;

    Controls& controls() {
        load();
        return *controls_;
    }

protected:
    // The window's own part of its design: caption, size, border and the
    // like; its controls come from Controls.
    virtual WindowDesign windowDesign() const = 0;
    // Once the declared controls are made: the window's handlers and what
    // else a declaration does not say (names for listeners, hidden boxes).
    virtual void wire(Controls&) {}

private:
    WindowDesign design() const final {
        WindowDesign d = windowDesign();
        d.controls = Controls().designs();
        return d;
    }
    void buildControls(QWidget& form) final {
        controls_.emplace();
        controls_->make(form);
        wire(*controls_);
    }
    void dropControls() final { controls_.reset(); }

    std::optional<Controls> controls_;
};

} // namespace forms
