// Form1: the first method. Beside the table of the sixteen 4-bit groups it
// shows the main screen's entry, its 4-bit groups and its hexadecimal text,
// copied when the window is loaded and kept until it is unloaded.
#pragma once

#include "forms/button.h"
#include "forms/label.h"
#include "forms/text_box.h"
#include "forms/window.h"
#include "screens/TablePicture.h"

#include <QFrame>

namespace screens {

class Program;

struct Form1Controls {
    forms::Button* Command1;
    QFrame* Picture1;    // the bordered box that holds the table
    TablePicture* Table; // at its natural size in the top-left corner of Picture1
    QWidget* Frame1;
    // Inside Frame1:
    forms::TextBox* Text1; // the binary entry
    forms::Label* Label1;
    forms::TextBox* Text2; // the 4-bit groups
    forms::Label* Label2;
    forms::TextBox* Text3; // the hexadecimal text
};

class Form1 : public forms::Form<Form1Controls> {
public:
    explicit Form1(Program& program);

private:
    forms::WindowDesign design() const override;
    Form1Controls build(QWidget& form) override;
    void onLoad() override;

    Program& program_;
};

} // namespace screens
