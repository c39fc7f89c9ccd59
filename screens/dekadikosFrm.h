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

// What the decimal window says, character for character as the design has it
// (Latin M and E in "MEΤΑΤΡΟΠΗ"; this window's ΟΚ is Greek:
// docs/design-notes.md keeps the list). The labels take no focus, so the
// keys go from the convert button through the boxes to the two buttons at
// the bottom.
struct dekadikosFrmControls : forms::ControlSet {
    forms::LabelControl Label2{this,
                               {.name = "Label2", .place = {3360, 360, 2895, 615}},
                               {.caption = QStringLiteral(u"Ο ΑΝΤΙΣΤΟΙΧΟΣ ΔΥΑΔΙΚΟΣ ΕΙΝΑΙ -->"),
                                .font = 12,
                                .color = QColor(128, 0, 0),
                                .alignment = Qt::AlignHCenter}};
    forms::TextBoxControl BinarTxt{this,
                                   {.name = "BinarTxt", .place = {6720, 480, 3255, 495}, .tab = 4},
                                   {.font = 9.75, .alignment = Qt::AlignHCenter}};
    forms::PictureControl Image1{this,
                                 {.name = "Image1", .place = {7560, 1320, 480, 480}},
                                 {.picture = QStringLiteral("dekadikos-arrow-up-right")}};
    forms::ButtonControl transformCmd{
        this,
        {.name = "transformCmd", .place = {6120, 2160, 2775, 975}, .tab = 1},
        {.caption = QStringLiteral(u"MEΤΑΤΡΟΠΗ"),
         .font = 12,
         .picture = QStringLiteral("dekadikos-notepad")}};
    forms::LabelControl Label1{this,
                               {.name = "Label1", .place = {0, 2280, 2895, 615}},
                               {.caption = QStringLiteral(u"ΔΩΣΕ ΤΟ ΔΕΚΑΔΙΚΟ ΑΡΙΘΜΟ -->"),
                                .font = 12,
                                .color = QColor(128, 0, 0),
                                .alignment = Qt::AlignHCenter}};
    forms::TextBoxControl dekadTxt{
        this,
        {.name = "dekadTxt", .place = {3120, 2280, 2055, 495}, .tab = 2},
        {.font = 12, .color = QColor(192, 0, 0), .alignment = Qt::AlignHCenter}};
    forms::PictureControl Image2{this,
                                 {.name = "Image2", .place = {7680, 3720, 480, 480}},
                                 {.picture = QStringLiteral("dekadikos-arrow-down-right")}};
    forms::LabelControl lblhexa{this,
                                {.name = "lblhexa", .place = {3240, 4560, 3375, 615}},
                                {.caption = QStringLiteral(u"Ο ΑΝΤΙΣΤΟΙΧΟΣ ΔΕΚΑΕΞΑΔΙΚΟΣ ΕΙΝΑΙ -->"),
                                 .font = 12,
                                 .color = QColor(128, 0, 0),
                                 .alignment = Qt::AlignHCenter}};
    forms::TextBoxControl hexaTxt{
        this,
        {.name = "hexaTxt", .place = {7080, 4680, 2535, 495}, .tab = 3},
        {.font = 12, .color = QColor(0, 128, 0), .alignment = Qt::AlignHCenter}};
    forms::ButtonControl Command1{this,
                                  {.name = "Command1", .place = {1425, 5640, 4215, 855}, .tab = 5},
                                  {.caption = QStringLiteral(u"ΕΙΣΑΓΩΓΗ ΝΕΩΝ ΣΤΟΙΧΕΙΩΝ"),
                                   .font = 12,
                                   .picture = QStringLiteral("dekadikos-box-sheet")}};
    forms::ButtonControl Command2{this,
                                  {.name = "Command2", .place = {6465, 5640, 2415, 855}, .tab = 6},
                                  {.caption = QStringLiteral(u"ΟΚ"),
                                   .font = 13.5,
                                   .picture = QStringLiteral("dekadikos-no-entry")}};
};

class dekadikosFrm : public forms::Form<dekadikosFrmControls> {
public:
    explicit dekadikosFrm(Program& program);

private:
    forms::WindowDesign windowDesign() const override;
    void wire(dekadikosFrmControls& c) override;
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
