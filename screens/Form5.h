// Form5: the menu of the two methods of the conversion, the table of 4-bit
// groups and the decimal value, with a way back to the main screen.
#pragma once

#include "forms/button.h"
#include "forms/window.h"

namespace screens {

class Program;

// What the menu says, character for character as the design has it (Latin o
// and s in "1os", Latin s in "2οs": docs/design-notes.md keeps the list).
struct Form5Controls : forms::ControlSet {
    // The first method.
    forms::ButtonControl Command1{
        this,
        {.name = "Command1", .place = {2370, 480, 3495, 1575}, .tab = 1, .opens = "Form1"},
        {.caption = QStringLiteral(u"1os ΤΡΟΠΟΣ ΜΕ ΧΡΗΣΗ ΠΙΝΑΚΑ  "),
         .font = 12,
         .picture = QStringLiteral("form5-pencil-red")}};
    // The second method.
    forms::ButtonControl Command2{
        this,
        {.name = "Command2", .place = {2370, 2303, 3495, 1575}, .tab = 2, .opens = "Form2"},
        {.caption = QStringLiteral(u"2οs ΤΡΟΠΟΣ ΜΕ ΜΕΤΑΤΡΟΠΗ ΣΤΟΝ ΑΝΤΙΣΤΟΙΧΟ ΔΕΚΑΔΙΚΟ"),
         .font = 12,
         .picture = QStringLiteral("form5-pencil-blue")}};
    // Back.
    forms::ButtonControl Command3{
        this,
        {.name = "Command3", .place = {2370, 4223, 3495, 1575}, .tab = 3, .opens = "sarvon"},
        {.caption = QStringLiteral(u"ΠΙΣΩ"),
         .font = 13.5,
         .picture = QStringLiteral("form5-arrow-left")}};
};

class Form5 : public forms::Form<Form5Controls> {
public:
    explicit Form5(Program& program);

private:
    forms::WindowDesign windowDesign() const override;
    void wire(Form5Controls& c) override;

    void firstMethodClicked();  // Command1
    void secondMethodClicked(); // Command2
    void backClicked();         // Command3

    Program& program_;
};

} // namespace screens
