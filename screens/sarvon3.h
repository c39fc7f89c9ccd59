// sarvon3: the one's and the two's complement of the main screen's entry,
// laid out as a written sum (the one's complement, plus 1, under the rule the
// two's complement). Its texts are computed once, when it is loaded.
#pragma once

#include "forms/drawing.h"
#include "forms/label.h"
#include "forms/picture.h"
#include "forms/text_box.h"
#include "forms/window.h"
#include "logic/complement.h"

namespace screens {

class Program;

struct sarvon3Controls {
    forms::Label* Label1;
    forms::TextBox* Text1;
    forms::Picture* Image1;
    forms::Line* Line1;
    forms::Label* Label2;
    forms::TextBox* Text2;
};

class sarvon3 : public forms::Form<sarvon3Controls> {
public:
    explicit sarvon3(Program& program);

private:
    forms::WindowDesign design() const override;
    sarvon3Controls build(QWidget& form) override;
    void onLoad() override;

    const logic::Module1& state_; // read only: the main screen's last reading
    logic::ComplementWork work_;  // symplirwma1, symplirwma2, monades, keimeno, psifio
};

} // namespace screens
