// Form2: the second method. The entry copied from the first method screen,
// written as a sum of digit-times-power-of-two terms, then the decimal value
// and the hexadecimal text of the last conversion, all taken when the window
// is loaded.
#pragma once

#include "forms/button.h"
#include "forms/frame.h"
#include "forms/label.h"
#include "forms/picture.h"
#include "forms/text_box.h"
#include "forms/window.h"
#include "logic/expansion.h"

namespace screens {

class Program;

// What the second method's window says, character for character as the
// design has it (Latin O and K in OK: docs/design-notes.md keeps the list).
// The boxes and the button take the keys in the design's order; the frame,
// the labels and the picture boxes between them never take the focus.
struct Form2Controls : forms::ControlSet {
    forms::ButtonControl Command1{this,
                                  {.name = "Command1", .place = {2640, 7560, 2415, 735}, .tab = 5},
                                  {.caption = QStringLiteral(u"OK"), .font = 13.5}};
    forms::FrameControl Frame2{
        this,
        {.name = "Frame2", .place = {150, 210, 7455, 7095}},
        {.caption = QStringLiteral(u"2ος ΤΡΟΠΟΣ ΜΕ ΜΕΤΑΤΡΟΠΗ ΣΤΟ ΔΕΚΑΔΙΚΟ ΣΥΣΤΗΜΑ"),
         .font = {12, true, true}}};
    // Inside Frame2, from top to bottom: the binary entry,
    forms::TextBoxControl Text4{
        this,
        {.name = "Text4", .place = {600, 1440, 3495, 615}, .parent = "Frame2", .tab = 1},
        {.font = 13.5}};
    forms::PictureControl Picture2{
        this,
        {.name = "Picture2", .place = {1200, 2115, 495, 495}, .parent = "Frame2"},
        {.picture = QStringLiteral("form2-arrow-updown")}};
    // the positional expansion,
    forms::TextBoxControl Text5{
        this,
        {.name = "Text5", .place = {600, 2760, 6495, 615}, .parent = "Frame2", .tab = 2},
        {.font = 8.25}};
    forms::PictureControl Picture3{
        this,
        {.name = "Picture3", .place = {1200, 3435, 495, 495}, .parent = "Frame2"},
        {.picture = QStringLiteral("form2-arrow-updown")}};
    // the decimal value,
    forms::TextBoxControl Text6{
        this,
        {.name = "Text6", .place = {600, 4080, 1455, 495}, .parent = "Frame2", .tab = 3},
        {.font = 13.5, .color = QColor(255, 0, 255)}};
    forms::LabelControl Label3{
        this,
        {.name = "Label3", .place = {2880, 4080, 2775, 615}, .parent = "Frame2"},
        {.caption = QStringLiteral(u"Η ΜΕΤΑΤΡΟΠΗ ΣΤΟΝ ΑΝΤΙΣΤΟΙΧΟ ΔΕΚΑΔΙΚΟ"),
         .font = 9.75,
         .alignment = Qt::AlignHCenter}};
    forms::PictureControl Picture4{
        this,
        {.name = "Picture4", .place = {1200, 4680, 495, 495}, .parent = "Frame2"},
        {.picture = QStringLiteral("form2-arrow-updown")}};
    // the hexadecimal text.
    forms::TextBoxControl Text7{
        this,
        {.name = "Text7", .place = {600, 5400, 1575, 615}, .parent = "Frame2", .tab = 4},
        {.font = 18, .color = QColor(0, 0, 255)}};
    forms::LabelControl Label4{
        this,
        {.name = "Label4", .place = {3000, 5400, 2535, 615}, .parent = "Frame2"},
        {.caption = QStringLiteral(u"Η ΜΕΤΑΤΡΟΠΗ ΣΤΟ ΔΕΚΑΕΞΑΔΙΚΟ"),
         .font = 9.75,
         .alignment = Qt::AlignHCenter}};
};

class Form2 : public forms::Form<Form2Controls> {
public:
    explicit Form2(Program& program);

private:
    forms::WindowDesign windowDesign() const override;
    void wire(Form2Controls& c) override;
    void onLoad() override;

    Program& program_;
    logic::ExpansionWork work_; // ekthetis, megethos, anaptyxi, dosmeno
};

} // namespace screens
