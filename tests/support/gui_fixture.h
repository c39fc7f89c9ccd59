// A fresh program for each GUI test: its runtime, its windows and its
// own clean shared state, torn down with every widget gone.
#pragma once

#include "screens/program.h"

#include "forms/runtime.h"
#include "forms/window.h"
#include "tests/support/message_boxes.h"

#include <QSignalSpy>

#include <memory>

namespace testing_support {

class ProgramUnderTest {
public:
    ProgramUnderTest();
    ~ProgramUnderTest();

    screens::Program& program() { return *program_; }
    forms::Runtime& runtime() { return *runtime_; }
    MessageBoxes& boxes() { return boxes_; }
    // How often the runtime said the program has stopped.
    int finishedCount() const { return static_cast<int>(finished_->count()); }

private:
    std::unique_ptr<forms::Runtime> runtime_;
    std::unique_ptr<screens::Program> program_;
    std::unique_ptr<QSignalSpy> finished_;
    MessageBoxes boxes_;
};

// Finds the control of a loaded window by its design name.
template <class T> T* control(forms::Window& window, const char* name) {
    return window.widget()->findChild<T*>(QString::fromLatin1(name));
}

// Lets deferred deletions and posted events run.
void settle();

// The Tab key's order of a window's design (from its description), less the
// controls `skipped` that cannot take the focus in the state a test has put
// the window in (a hidden box, a disabled button).
QStringList tabOrder(const forms::Window& window, const QStringList& skipped = {});

// The design names of the focused control and of the controls the focus
// reaches with each of `presses` presses of Tab.
QStringList focusAfterTabs(qsizetype presses);

// What takes the keyboard in the window besides the design's controls, for a
// listener (the first method's table): after the design's last control and
// before its first, in the order of the Tab key.
QStringList listenersStops(forms::Window& window);

// Types text into a box as a keyboard or an input method would, one
// character (one code point) at a time; works for any script.
void typeText(QWidget* box, const QString& text);

} // namespace testing_support
