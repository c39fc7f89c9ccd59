#include "screens/program.h"

#include "screens/Form1.h"
#include "screens/Form2.h"
#include "screens/Form3.h"
#include "screens/Form5.h"
#include "screens/dekadikosFrm.h"
#include "screens/sarvon.h"
#include "screens/sarvon3.h"

#include <cstdio>
#include <cstdlib>

namespace screens {

const QString kApplicationTitle = QStringLiteral("ΣΥΣΤΗΜΑΤΑ ΑΡΙΘΜΗΣΗΣ");

namespace {

template <class... W> struct WindowList {
    static std::vector<std::unique_ptr<forms::Window>> make(Program& program) {
        std::vector<std::unique_ptr<forms::Window>> windows;
        (windows.push_back(std::make_unique<W>(program)), ...);
        return windows;
    }
};

// Every window of the program, in the order of the design; the first is the
// start screen. A new window is one more name here.
using Windows = WindowList<Form3, sarvon, Form5, Form1, Form2, sarvon3, dekadikosFrm>;

} // namespace

Program::Program(forms::Runtime& runtime)
    : runtime_(runtime)
    , owned_(Windows::make(*this)) {
    for (const auto& w : owned_)
        windows_.push_back(w.get());
}

Program::~Program() {
    // The last window made goes first, as members of a class would.
    windows_.clear();
    while (!owned_.empty())
        owned_.pop_back();
}

void Program::start() {
    startScreen().show();
}

void Program::missingWindow() {
    std::fputs("Program::window: no such window in the program\n", stderr);
    std::abort();
}

Form3& Program::startScreen() {
    return window<Form3>();
}
sarvon& Program::mainScreen() {
    return window<sarvon>();
}
Form5& Program::methodsMenu() {
    return window<Form5>();
}
Form1& Program::firstMethod() {
    return window<Form1>();
}
Form2& Program::secondMethod() {
    return window<Form2>();
}
sarvon3& Program::complementScreen() {
    return window<sarvon3>();
}
dekadikosFrm& Program::decimalScreen() {
    return window<dekadikosFrm>();
}

} // namespace screens
