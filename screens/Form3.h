// Form3: the borderless title screen, the program's first window. On the
// first tick of its timer it slides down into place and its three pictures
// appear; its buttons open the main screen and end the program.
#pragma once

#include "forms/button.h"
#include "forms/picture.h"
#include "forms/timer.h"
#include "forms/window.h"

namespace screens {

class Program;

// What the start screen says, character for character as the design has it.
// The three pictures keep their natural size.
struct Form3Controls : forms::ControlSet {
    forms::ButtonControl Command1{
        this,
        {.name = "Command1", .place = {600, 4680, 4095, 1095}, .tab = 1, .opens = "sarvon"},
        {.caption = QStringLiteral(u"ΕΚΚΙΝΗΣΗ ΕΦΑΡΜΟΓΗΣ"),
         .font = 12,
         .picture = QStringLiteral("form3-traffic-green")}};
    forms::ButtonControl Command2{this,
                                  {.name = "Command2", .place = {5280, 4680, 4095, 1095}, .tab = 2},
                                  {.caption = QStringLiteral(u"ΕΞΟΔΟΣ ΠΡΟΓΡΑΜΜΑΤΟΣ"),
                                   .font = 12,
                                   .picture = QStringLiteral("form3-traffic-red")}};
    forms::TimerControl Timer1{this, {.name = "Timer1"}, {.intervalMs = 10}};
    // The credits, the title and the three emblems.
    forms::PictureControl Image3{this,
                                 {.name = "Image3", .place = {840, 3360}},
                                 {.picture = QStringLiteral("form3-credits")}};
    forms::PictureControl Image2{
        this, {.name = "Image2", .place = {719, 23}}, {.picture = QStringLiteral("form3-title")}};
    forms::PictureControl Image1{this,
                                 {.name = "Image1", .place = {3652, 1943}},
                                 {.picture = QStringLiteral("form3-emblems")}};
};

class Form3 : public forms::Form<Form3Controls> {
public:
    explicit Form3(Program& program);

private:
    forms::WindowDesign windowDesign() const override;
    void wire(Form3Controls& c) override;
    void onLoad() override;
    // Closing the start screen through the window system ends the program,
    // as its exit button does: nothing else on the screen could end it.
    void onCloseBox() override;

    void timerTicked();

    Program& program_;
};

} // namespace screens
