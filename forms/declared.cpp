/*
 * Each declared control enters its address in the set's list as the controls struct is
 * constructed. The design lines and the creation of the controls both walk that one list later, so
 * declaration order rules both.
 */
#include "forms/declared.h"

#include <QWidget>

#include <map>
#include <string_view>

namespace forms {

DeclaredControl::DeclaredControl(ControlSet* set, ControlDesign design, Kind kind)
    : design_(std::move(design)) {
    design_.kind = kind;
    // Only the address is kept: the derived part, with its make(), is not constructed yet and must
    // not be called here.
    set->declared_.push_back(this);
}

ControlDesigns ControlSet::designs() const {
    ControlDesigns designs;
    designs.reserve(declared_.size());
    for (const DeclaredControl* control : declared_)
        designs.push_back(control->design());
    return designs;
}

void ControlSet::make(QWidget& form) {
    std::map<std::string_view, QWidget*> frames;
    for (DeclaredControl* control : declared_) {
        const ControlDesign& d = control->design();
        QWidget* parent = &form;
        if (*d.parent) {
            const auto frame = frames.find(d.parent);
            if (frame == frames.end())
                qFatal("%s: the control %s stands in %s, which is not a frame declared before it",
                       qPrintable(form.objectName()), d.name, d.parent);
            parent = frame->second;
        }
        QObject* made = control->make(*parent);
        if (d.kind == Kind::Frame)
            frames[d.name] = static_cast<QWidget*>(made);
    }
}

} // namespace forms
