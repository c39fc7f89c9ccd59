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

// What the main screen says, character for character as the design has it
// (Latin M and E in "MEΤΑΤΡΟΠΗ ΑΠΟ…", Latin O and K in OK: docs/design-notes.md
// keeps the list).
struct sarvonControls : forms::ControlSet {
    forms::ShapeControl Shape1{this,
                               {.name = "Shape1", .place = {240, 240, 7575, 7575}},
                               {.border = QColor(128, 0, 0), .borderPixels = 2}};
    forms::LabelControl Label1{this,
                               {.name = "Label1", .place = {720, 480, 2535, 615}},
                               {.caption = QStringLiteral(u"ΔΩΣΕ ΤΟ ΔΥΑΔΙΚΟ ΑΡΙΘΜΟ -->"),
                                .font = 12,
                                .color = QColor(128, 0, 0),
                                .alignment = Qt::AlignHCenter}};
    forms::TextBoxControl Text1{this,
                                {.name = "Text1", .place = {4065, 480, 3375, 615}, .tab = 1},
                                {.font = 13.5, .color = QColor(0, 0, 128)}};
    forms::ButtonControl Command1{this,
                                  {.name = "Command1", .place = {537, 1440, 4095, 1080}, .tab = 6},
                                  {.caption = QStringLiteral(u"ΜΕΤΑΤΡΟΠΗ ΣΕ ΔΕΚΑΕΞΑΔΙΚΟ"),
                                   .font = 9.75,
                                   .picture = QStringLiteral("sarvon-convert")}};
    forms::ButtonControl Command3{this,
                                  {.name = "Command3", .place = {4939, 1440, 2535, 1080}, .tab = 7},
                                  {.caption = QStringLiteral(u"ΕΙΣΑΓΩΓΗ ΝΕΩΝ ΣΤΟΙΧΕΙΩΝ"),
                                   .font = 9.75,
                                   .picture = QStringLiteral("sarvon-new-data")}};
    forms::LabelControl Label2{this,
                               {.name = "Label2", .place = {720, 3360, 2775, 615}},
                               {.caption = QStringLiteral(u"Ο ΑΝΤΙΣΤΟΙΧΟΣ ΔΕΚΑΕΞΑΔΙΚΟΣ -->"),
                                .font = 12,
                                .color = QColor(192, 0, 0),
                                .alignment = Qt::AlignHCenter}};
    forms::TextBoxControl Text2{this,
                                {.name = "Text2", .place = {4065, 3360, 2895, 735}, .tab = 2},
                                {.font = 18, .color = QColor(255, 0, 255)}};
    forms::ButtonControl Command2{
        this,
        {.name = "Command2", .place = {1440, 4320, 5295, 855}, .tab = 5, .opens = "Form5"},
        {.caption = QStringLiteral(u"ΠΑΡΟΥΣΙΑΣΗ ΤΩΝ ΤΡΟΠΩΝ ΠΟΥ ΓΙΝΕΤΑΙ Η ΜΕΤΑΡΟΠΗ"),
         .font = 8.25,
         .picture = QStringLiteral("sarvon-methods")}};
    forms::ButtonControl Command6{
        this,
        {.name = "Command6", .place = {1920, 5400, 4335, 1095}, .tab = 9, .opens = "dekadikosFrm"},
        {.caption = QStringLiteral(u"MEΤΑΤΡΟΠΗ ΑΠΟ ΔΕΚΑΔΙΚΟ ΣΕ ΔΥΑΔΙΚΟ ΚΑΙ ΔΕΚΑΕΞΑΔΙΚΟ"),
         .font = 8.25,
         .picture = QStringLiteral("sarvon-decimal")}};
    forms::ButtonControl Command4{
        this,
        {.name = "Command4", .place = {3120, 6720, 1935, 855}, .tab = 4, .opens = "sarvon3"},
        {.caption = QStringLiteral(u"ΣΥΜΠΛΗΡΩΜΑ"),
         .font = 9.75,
         .picture = QStringLiteral("sarvon-complement")}};
    // The hidden box carries the 4-digit groups to the first method screen.
    forms::TextBoxControl Text3{this,
                                {.name = "Text3", .place = {5760, 6960, 1815, 375}, .tab = 3}};
    forms::ButtonControl Command5{this,
                                  {.name = "Command5", .place = {3120, 8040, 1815, 615}, .tab = 8},
                                  {.caption = QStringLiteral(u"OK"), .font = 13.5}};
};

class sarvon : public forms::Form<sarvonControls> {
public:
    explicit sarvon(Program& program);

private:
    forms::WindowDesign windowDesign() const override;
    void wire(sarvonControls& c) override;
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
