// One run of the program: the runtime, the state that the windows share, and
// the seven windows. Each window is one object for the whole run and reaches
// the others through this. Only program.cpp knows every window; a file that
// uses a window includes that window's header.
#pragma once

#include "logic/conversions.h"
#include "screens/forms.h"

#include <QString>

#include <memory>
#include <vector>

namespace screens {

class Form1;
class Form2;
class Form3;
class Form5;
class dekadikosFrm;
class sarvon;
class sarvon3;

// The application's title, in every message box's title bar.
extern const QString kApplicationTitle;

class Program {
public:
    explicit Program(forms::Runtime& runtime);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Loads and shows the start screen.
    void start();

    forms::Runtime& runtime() { return runtime_; }
    // The five variables that every window shares, one set for the run.
    logic::Module1& state() { return state_; }

    // Every window, in the order of the design; the start screen first.
    const std::vector<forms::Window*>& windows() const { return windows_; }
    // The window of class W.
    template <class W> W& window() const {
        for (forms::Window* w : windows_)
            if (auto* found = dynamic_cast<W*>(w))
                return *found;
        missingWindow();
    }

    Form3& startScreen();
    sarvon& mainScreen();
    Form5& methodsMenu();
    Form1& firstMethod();
    Form2& secondMethod();
    sarvon3& complementScreen();
    dekadikosFrm& decimalScreen();

private:
    [[noreturn]] static void missingWindow();

    forms::Runtime& runtime_;
    logic::Module1 state_;
    std::vector<std::unique_ptr<forms::Window>> owned_;
    std::vector<forms::Window*> windows_;
};

} // namespace screens
