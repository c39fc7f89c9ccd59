// sarvon: the main screen. The student types a binary number, converts it to
// hexadecimal with three explanations of the padding to groups of four, and
// opens the methods, the complements and the decimal conversion from here.
#pragma once

#include "forms/button.h"
#include "forms/drawing.h"
#include "forms/label.h"
#include "forms/text_box.h"
#include "forms/window.h"
#include "logic/binary.h"

namespace screens {

class Program;

struct sarvonControls {
    forms::Shape* Shape1;
    forms::Label* Label1;
    forms::TextBox* Text1;
    forms::Button* Command1;
    forms::Button* Command3;
    forms::Label* Label2;
    forms::TextBox* Text2;
    forms::Button* Command2;
    forms::Button* Command6;
    forms::Button* Command4;
    // The hidden box carries the 4-digit groups to the first method screen.
    forms::TextBox* Text3;
    forms::Button* Command5;
};

class sarvon : public forms::Form<sarvonControls> {
public:
    explicit sarvon(Program& program);

private:
    forms::WindowDesign design() const override;
    sarvonControls build(QWidget& form) override;
    void onLoad() override;

    void convertClicked();    // Command1
    void methodsClicked();    // Command2
    void newDataClicked();    // Command3
    void complementClicked(); // Command4

    // After a refused reading: the entry goes, the result becomes one space.
    void clearAfterRefusal();

    Program& program_;
    logic::BinaryReading work_; // voiths, xara, X, Y, g, gi, tetrades
};

} // namespace screens
