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

// What the complement window says, character for character as the design
// has it (Latin T and O at the start of the one's complement's label:
// docs/design-notes.md keeps the list).
struct sarvon3Controls : forms::ControlSet {
    forms::LabelControl Label1{this,
                               {.name = "Label1", .place = {120, 360, 2175, 495}},
                               {.caption = QStringLiteral(u"TO ΣΥΜΠΛΗΡΩΜΑ ΩΣ ΠΡΟΣ 1 ΕΙΝΑΙ :"),
                                .font = 9.75,
                                .alignment = Qt::AlignHCenter}};
    forms::TextBoxControl Text1{
        this,
        {.name = "Text1", .place = {2760, 360, 2655, 495}, .tab = 1},
        {.font = 9.75, .color = QColor(255, 0, 0), .alignment = Qt::AlignHCenter}};
    // The plus and the one of the written sum, on a transparent background.
    forms::PictureControl Image1{this,
                                 {.name = "Image1", .place = {2640, 960, 3960, 540}},
                                 {.picture = QStringLiteral("sarvon3-plus-one")}};
    // From (2640, 1560) to (5400, 1560).
    forms::LineControl Line1{
        this, {.name = "Line1", .place = {2640, 1560, 2760, 0}}, {.thicknessPixels = 3}};
    forms::LabelControl Label2{this,
                               {.name = "Label2", .place = {120, 1800, 2175, 615}},
                               {.caption = QStringLiteral(u"ΤΟ ΣΥΜΠΛΗΡΩΜΑ ΩΣ ΠΡΟΣ 2 ΕΙΝΑΙ :"),
                                .font = 9.75,
                                .alignment = Qt::AlignHCenter}};
    forms::TextBoxControl Text2{
        this,
        {.name = "Text2", .place = {2760, 1800, 2655, 615}, .tab = 2},
        {.font = 9.75, .color = QColor(0, 192, 0), .alignment = Qt::AlignHCenter}};
};

class sarvon3 : public forms::Form<sarvon3Controls> {
public:
    explicit sarvon3(Program& program);

private:
    forms::WindowDesign windowDesign() const override;
    void wire(sarvon3Controls& c) override;
    void onLoad() override;

    const logic::Module1& state_; // read only: the main screen's last reading
    logic::ComplementWork work_;  // symplirwma1, symplirwma2, monades, keimeno, psifio
};

} // namespace screens
