// A window's controls, each declared once: a member of the window's controls
// struct gives the control's line of the design (name, place, frame, turn
// for the Tab key, the window it opens), what it looks like (caption, font,
// colour, picture) and, while the window is loaded, the control itself.
//
//   struct mainControls : forms::ControlSet {
//       forms::ButtonControl Command1{this, {.name = "Command1", .place = {…}, .tab = 1},
//                                     {.caption = u"…", .font = 12}};
//   };
//
// The window's design lists the declared controls in the order they are
// declared, and loading the window makes them in that order, each in the
// frame it stands in (a frame is declared before what stands in it).
#pragma once

#include "forms/control_design.h"

#include <functional>
#include <utility>
#include <vector>

class QObject;
class QWidget;

namespace forms {

class ControlSet;

// One declared control; what is the same for every kind.
class DeclaredControl {
public:
    virtual ~DeclaredControl() = default;
    DeclaredControl(const DeclaredControl&) = delete;
    DeclaredControl& operator=(const DeclaredControl&) = delete;

    const ControlDesign& design() const { return design_; }

protected:
    // Joins `set`, the struct it is a member of, as its next control.
    DeclaredControl(ControlSet* set, ControlDesign design, Kind kind);

private:
    friend class ControlSet;
    // Makes the control in `parent`: the window, or the frame it stands in.
    virtual QObject* make(QWidget& parent) = 0;

    ControlDesign design_;
};

// A control of one of the forms layer's kinds. `Look` is what it is made
// from beside its design line (TextBoxLook, ButtonLook, …, each beside its
// control's class), with the kind of the design it stands for and a
// makeControl() that makes it.
template <class Control, class Look> class Declared final : public DeclaredControl {
public:
    Declared(ControlSet* set, ControlDesign design, Look look = {})
        : DeclaredControl(set, std::move(design), Look::kKind)
        , look_(std::move(look)) {}

    // The control of the loaded window.
    Control* get() const { return control_; }
    Control* operator->() const { return control_; }
    operator Control*() const { return control_; }

private:
    QObject* make(QWidget& parent) override {
        control_ = makeControl(parent, design(), look_);
        return control_;
    }

    Look look_;
    Control* control_ = nullptr;
};

// A control that the window makes itself (a widget of its own class); the
// design line gives its kind.
template <class Control> class Custom final : public DeclaredControl {
public:
    using Maker = std::function<Control*(QWidget& parent, const ControlDesign& design)>;

    Custom(ControlSet* set, ControlDesign design, Maker maker)
        : DeclaredControl(set, design, design.kind)
        , maker_(std::move(maker)) {}

    Control* get() const { return control_; }
    Control* operator->() const { return control_; }
    operator Control*() const { return control_; }

private:
    QObject* make(QWidget& parent) override {
        control_ = maker_(parent, design());
        return control_;
    }

    Maker maker_;
    Control* control_ = nullptr;
};

// The base of a window's controls struct: its declared controls in the order
// of declaration. The members join it as they are constructed, so the
// struct is neither copied nor moved.
class ControlSet {
public:
    ControlSet() = default;
    ControlSet(const ControlSet&) = delete;
    ControlSet& operator=(const ControlSet&) = delete;

    // Every declared control's design line, in the order declared.
    ControlDesigns designs() const;

    // Makes every declared control on the loaded window `form`, in the order
    // declared, each in its frame.
    void make(QWidget& form);

private:
    friend class DeclaredControl;
    std::vector<DeclaredControl*> declared_;
};

} // namespace forms
