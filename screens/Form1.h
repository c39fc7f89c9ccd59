// Form1: the first method. Beside the table of the sixteen 4-bit groups it
// shows the main screen's entry, its 4-bit groups and its hexadecimal text,
// copied when the window is loaded and kept until it is unloaded.
#pragma once

#include "forms/button.h"
#include "forms/frame.h"
#include "forms/label.h"
#include "forms/text_box.h"
#include "forms/window.h"
#include "screens/TablePicture.h"

#include <QFrame>

namespace screens {

class Program;

// The bordered box that holds the table (Form1.cpp).
QFrame* makeTableBox(QWidget& parent, const forms::ControlDesign& design);

// What the first method's window says, character for character as the design
// has it (Latin o, s, M, E and X in the frame's title, Latin O and K in OK:
// docs/design-notes.md keeps the list). The boxes and the button take the
// keys in the design's order; the frame, the labels and the picture box
// between them never take the focus.
struct Form1Controls : forms::ControlSet {
    forms::ButtonControl Command1{this,
                                  {.name = "Command1", .place = {3000, 7800, 2055, 495}, .tab = 4},
                                  {.caption = QStringLiteral(u"OK"), .font = 13.5}};
    forms::FrameControl Frame1{
        this,
        {.name = "Frame1", .place = {345, 465, 7815, 7215}},
        {.caption = QStringLiteral(u"1os ΤΡΟΠΟΣ ME XΡΗΣΗ ΠΙΝΑΚΑ"), .font = {12, true, true}}};
    // The binary entry.
    forms::TextBoxControl Text1{
        this,
        {.name = "Text1", .place = {360, 5400, 2895, 495}, .parent = "Frame1", .tab = 3},
        {.font = 12, .color = QColor(0, 0, 0), .alignment = Qt::AlignHCenter}};
    forms::LabelControl Label1{
        this,
        {.name = "Label1", .place = {3480, 5520, 735, 255}, .parent = "Frame1"},
        {.caption = QStringLiteral(u"====>>"), .font = 8.25}};
    // The 4-bit groups.
    forms::TextBoxControl Text2{
        this,
        {.name = "Text2", .place = {4320, 5400, 3255, 495}, .parent = "Frame1", .tab = 2},
        {.font = 12, .alignment = Qt::AlignHCenter}};
    forms::LabelControl Label2{
        this,
        {.name = "Label2", .place = {480, 6360, 735, 255}, .parent = "Frame1"},
        {.caption = QStringLiteral(u"====>>"), .font = 8.25}};
    // The hexadecimal text.
    forms::TextBoxControl Text3{
        this,
        {.name = "Text3", .place = {1320, 6240, 1335, 495}, .parent = "Frame1", .tab = 1},
        {.font = 18, .color = QColor(255, 128, 0), .alignment = Qt::AlignHCenter}};
    // In front of the frame, wholly visible.
    forms::Custom<QFrame> Picture1{
        this,
        {.name = "Picture1", .kind = forms::Kind::Picture, .place = {480, 840, 4815, 4815}},
        makeTableBox};
    // At its natural size in the top-left corner of Picture1; part of the
    // picture box, not a control of the design.
    TablePicture* Table = nullptr;
};

class Form1 : public forms::Form<Form1Controls> {
public:
    explicit Form1(Program& program);

private:
    forms::WindowDesign windowDesign() const override;
    void wire(Form1Controls& c) override;
    void onLoad() override;

    Program& program_;
};

} // namespace screens
