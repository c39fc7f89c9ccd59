// dekadikosFrm: the student types a decimal number and reads its binary form,
// found by successive halving, and its hexadecimal form. The window works on
// its own variables and shares nothing with the other windows.
#pragma once

#include "forms/button.h"
#include "forms/label.h"
#include "forms/picture.h"
#include "forms/text_box.h"
#include "forms/window.h"
#include "logic/decimal.h"

namespace screens {

class Program;

struct dekadikosFrmControls {
    forms::Label* Label2;
    forms::TextBox* BinarTxt;
    forms::Picture* Image1;
    forms::Button* transformCmd;
    forms::Label* Label1;
    forms::TextBox* dekadTxt;
    forms::Picture* Image2;
    forms::Label* lblhexa;
    forms::TextBox* hexaTxt;
    forms::Button* Command1;
    forms::Button* Command2;
};

class dekadikosFrm : public forms::Form<dekadikosFrmControls> {
public:
    explicit dekadikosFrm(Program& program);

private:
    forms::WindowDesign design() const override;
    dekadikosFrmControls build(QWidget& form) override;
    void onLoad() override;

    void transformClicked(); // transformCmd
    void newDataClicked();   // Command1

    // Empties the entry and the two result boxes.
    void clearBoxes();

    // arithmos, thesi, egkyro, piliko, ypoloipo, dyadika, metritis, psifio,
    // dekaexadiko: they live as long as the window object, and Load resets them.
    logic::DecimalWork work_;
};

} // namespace screens
