// Form3: the borderless title screen, the program's first window. On the
// first tick of its timer it slides down into place and its three pictures
// appear; its buttons open the main screen and end the program.
#pragma once

#include "forms/button.h"
#include "forms/picture.h"
#include "forms/window.h"

namespace screens {

class Program;

struct Form3Controls {
    forms::Button* Command1;
    forms::Button* Command2;
    QTimer* Timer1;
    forms::Picture* Image3; // credits
    forms::Picture* Image2; // title
    forms::Picture* Image1; // three emblems
};

class Form3 : public forms::Form<Form3Controls> {
public:
    explicit Form3(Program& program);

private:
    forms::WindowDesign design() const override;
    Form3Controls build(QWidget& form) override;
    void onLoad() override;
    // Closing the start screen through the window system ends the program,
    // as its exit button does: nothing else on the screen could end it.
    void onCloseBox() override;

    void timerTicked();

    Program& program_;
};

} // namespace screens
