// Form5: the menu of the two methods of the conversion, the table of 4-bit
// groups and the decimal value, with a way back to the main screen.
#pragma once

#include "forms/button.h"
#include "forms/window.h"

namespace screens {

class Program;

struct Form5Controls {
    forms::Button* Command1; // first method
    forms::Button* Command2; // second method
    forms::Button* Command3; // back
};

class Form5 : public forms::Form<Form5Controls> {
public:
    explicit Form5(Program& program);

private:
    forms::WindowDesign design() const override;
    Form5Controls build(QWidget& form) override;

    void firstMethodClicked();  // Command1
    void secondMethodClicked(); // Command2
    void backClicked();         // Command3

    Program& program_;
};

} // namespace screens
