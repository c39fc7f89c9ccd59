// Form2: the second method. The entry copied from the first method screen,
// written as a sum of digit-times-power-of-two terms, then the decimal value
// and the hexadecimal text of the last conversion, all taken when the window
// is loaded.
#pragma once

#include "forms/button.h"
#include "forms/label.h"
#include "forms/picture.h"
#include "forms/text_box.h"
#include "forms/window.h"
#include "logic/expansion.h"

namespace screens {

class Program;

struct Form2Controls {
    forms::Button* Command1;
    QWidget* Frame2;
    // Inside Frame2, from top to bottom:
    forms::TextBox* Text4; // the binary entry
    forms::Picture* Picture2;
    forms::TextBox* Text5; // the positional expansion
    forms::Picture* Picture3;
    forms::TextBox* Text6; // the decimal value
    forms::Label* Label3;
    forms::Picture* Picture4;
    forms::TextBox* Text7; // the hexadecimal text
    forms::Label* Label4;
};

class Form2 : public forms::Form<Form2Controls> {
public:
    explicit Form2(Program& program);

private:
    forms::WindowDesign design() const override;
    Form2Controls build(QWidget& form) override;
    void onLoad() override;

    Program& program_;
    logic::ExpansionWork work_; // ekthetis, megethos, anaptyxi, dosmeno
};

} // namespace screens
