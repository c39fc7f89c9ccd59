#include "screens/program.h"

#include "forms/description.h"

namespace screens {

const QString kApplicationTitle = QStringLiteral("ΣΥΣΤΗΜΑΤΑ ΑΡΙΘΜΗΣΗΣ");

namespace {

template <class... W>
std::array<std::unique_ptr<forms::Window>, sizeof...(W)> makeAll(Program& program,
                                                                 WindowList<W...>) {
    // In the order of the list: a braced list is evaluated left to right.
    return {makeWindow<W>(program)...};
}

} // namespace

Program::Program(forms::Runtime& runtime)
    : runtime_(runtime)
    , owned_(makeAll(*this, Windows{})) {
    for (const auto& w : owned_) {
        windows_.push_back(w.get());
        runtime_.opensWith(w->description().openingKey, *w);
    }
}

Program::~Program() {
    // The last window made goes first, as members of a class would.
    windows_.clear();
    for (auto w = owned_.rbegin(); w != owned_.rend(); ++w)
        w->reset();
}

QStringList Program::routeProblems() const {
    std::vector<forms::Reachable> reachable;
    for (const forms::Window* w : windows_) {
        const forms::WindowDesign design = w->description();
        reachable.push_back({w->designName(), design.controls, !design.openingKey.isEmpty()});
    }
    return forms::routeProblems(reachable);
}

void Program::start() {
    windows_.front()->show();
}

} // namespace screens
