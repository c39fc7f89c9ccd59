// The start screen, Form3.
#pragma once

#include "screens/Form3.h"
#include "screens/program.h"
#include "tests/support/pages/page.h"

namespace testing_support {

class StartPage : public PageOf<screens::Form3> {
public:
    using PageOf::PageOf;

    // Shows the start screen and presses its start button, which opens the
    // main screen.
    void start() {
        window().show();
        press(controls().Command1);
    }
    void exit() { press(controls().Command2); }
};

} // namespace testing_support
