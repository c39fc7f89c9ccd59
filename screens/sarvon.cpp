#include "screens/sarvon.h"

#include "forms/fonts.h"

#include "forms/accessibility.h"
#include "forms/text.h"
#include "screens/captions.h"
#include "screens/program.h"

namespace screens {

namespace {

// What this window says, character for character as the design has it
// (Latin M and E in "MEΤΑΤΡΟΠΗ ΑΠΟ…", Latin O and K in OK: docs/design-notes.md
// keeps the list).
const QString kComplement = QStringLiteral(u"ΣΥΜΠΛΗΡΩΜΑ");
const QString kConvertToHex = QStringLiteral(u"ΜΕΤΑΤΡΟΠΗ ΣΕ ΔΕΚΑΕΞΑΔΙΚΟ");
const QString kDecimalScreen = QStringLiteral(u"MEΤΑΤΡΟΠΗ ΑΠΟ ΔΕΚΑΔΙΚΟ ΣΕ ΔΥΑΔΙΚΟ ΚΑΙ ΔΕΚΑΕΞΑΔΙΚΟ");
const QString kEnterBinary = QStringLiteral(u"ΔΩΣΕ ΤΟ ΔΥΑΔΙΚΟ ΑΡΙΘΜΟ -->");
const QString kHexResult = QStringLiteral(u"Ο ΑΝΤΙΣΤΟΙΧΟΣ ΔΕΚΑΕΞΑΔΙΚΟΣ -->");
const QString kNewData = QStringLiteral(u"ΕΙΣΑΓΩΓΗ ΝΕΩΝ ΣΤΟΙΧΕΙΩΝ");
const QString kOk = QStringLiteral(u"OK");
const QString kShowMethods = QStringLiteral(u"ΠΑΡΟΥΣΙΑΣΗ ΤΩΝ ΤΡΟΠΩΝ ΠΟΥ ΓΙΝΕΤΑΙ Η ΜΕΤΑΡΟΠΗ");
const QString kMainWindow = QStringLiteral(u"Η ΚΥΡΙΑ ΟΘΟΝΗ: ΜΕΤΑΤΡΟΠΗ ΑΠΟ ΔΥΑΔΙΚΟ ΣΕ ΔΕΚΑΕΞΑΔΙΚΟ");

const QString kOneSpace = QStringLiteral(" ");

} // namespace

sarvon::sarvon(Program& program)
    : Form(program.runtime(), QStringLiteral("sarvon"))
    , program_(program) {}

forms::WindowDesign sarvon::design() const {
    forms::WindowDesign d;
    d.caption = QStringLiteral("Form2");
    d.accessibleName = kMainWindow;
    d.width = 8010;
    d.height = 8865;
    using K = forms::Kind;
    d.controls = {
        {.name = "Shape1", .kind = K::Shape, .place = {240, 240, 7575, 7575}},
        {.name = "Label1", .kind = K::Label, .place = {720, 480, 2535, 615}},
        {.name = "Text1", .kind = K::TextBox, .place = {4065, 480, 3375, 615}, .tab = 1},
        {.name = "Command1", .kind = K::Button, .place = {537, 1440, 4095, 1080}, .tab = 6},
        {.name = "Command3", .kind = K::Button, .place = {4939, 1440, 2535, 1080}, .tab = 7},
        {.name = "Label2", .kind = K::Label, .place = {720, 3360, 2775, 615}},
        {.name = "Text2", .kind = K::TextBox, .place = {4065, 3360, 2895, 735}, .tab = 2},
        {.name = "Command2",
         .kind = K::Button,
         .place = {1440, 4320, 5295, 855},
         .tab = 5,
         .opens = "Form5"},
        {.name = "Command6",
         .kind = K::Button,
         .place = {1920, 5400, 4335, 1095},
         .tab = 9,
         .opens = "dekadikosFrm"},
        {.name = "Command4",
         .kind = K::Button,
         .place = {3120, 6720, 1935, 855},
         .tab = 4,
         .opens = "sarvon3"},
        {.name = "Text3", .kind = K::TextBox, .place = {5760, 6960, 1815, 375}, .tab = 3},
        {.name = "Command5", .kind = K::Button, .place = {3120, 8040, 1815, 615}, .tab = 8},
    };
    return d;
}

sarvonControls sarvon::build(QWidget& form) {
    using forms::designFont;
    sarvonControls c{};
    c.Shape1 = new forms::Shape(&form, "Shape1", place("Shape1"), QColor(128, 0, 0), 2);
    c.Label1 = new forms::Label(&form, "Label1", kEnterBinary, place("Label1"), designFont(12),
                                QColor(128, 0, 0), Qt::AlignHCenter);
    c.Text1 =
        new forms::TextBox(&form, "Text1", place("Text1"), designFont(13.5), QColor(0, 0, 128));
    c.Command1 = new forms::Button(&form, "Command1", kConvertToHex, place("Command1"),
                                   designFont(9.75), QStringLiteral("sarvon-convert"));
    c.Command3 = new forms::Button(&form, "Command3", kNewData, place("Command3"), designFont(9.75),
                                   QStringLiteral("sarvon-new-data"));
    c.Label2 = new forms::Label(&form, "Label2", kHexResult, place("Label2"), designFont(12),
                                QColor(192, 0, 0), Qt::AlignHCenter);
    c.Text2 =
        new forms::TextBox(&form, "Text2", place("Text2"), designFont(18), QColor(255, 0, 255));
    c.Command2 = new forms::Button(&form, "Command2", kShowMethods, place("Command2"),
                                   designFont(8.25), QStringLiteral("sarvon-methods"));
    c.Command6 = new forms::Button(&form, "Command6", kDecimalScreen, place("Command6"),
                                   designFont(8.25), QStringLiteral("sarvon-decimal"));
    c.Command4 = new forms::Button(&form, "Command4", kComplement, place("Command4"),
                                   designFont(9.75), QStringLiteral("sarvon-complement"));
    c.Text3 = new forms::TextBox(&form, "Text3", place("Text3"), form.font());
    c.Text3->setVisible(false);
    c.Command5 = new forms::Button(&form, "Command5", kOk, place("Command5"), designFont(13.5));

    c.Text1->setPrompt(c.Label1);
    c.Text2->setPrompt(c.Label2);
    c.Text3->setAccessibleName(captions::kGroups);
    accessibility::holdsNumber(c.Text1, logic::Numeral::Binary);
    accessibility::holdsNumber(c.Text2, logic::Numeral::Hexadecimal);
    accessibility::holdsNumber(c.Text3, logic::Numeral::Binary);

    onClick(c.Command1, [this] { convertClicked(); });
    onClick(c.Command2, [this] { methodsClicked(); });
    onClick(c.Command3, [this] { newDataClicked(); });
    onClick(c.Command4, [this] { complementClicked(); });
    onClick(c.Command5, [this] { unload(); });
    onClick(c.Command6, [this] { program_.windowOf<dekadikosFrm>().show(); });
    return c;
}

void sarvon::onLoad() {
    logic::Module1& state = program_.state();
    state.mikos = 0;
    state.plithos = 0;
    controls().Command2->setEnabled(false);
    controls().Command4->setEnabled(true);
}

void sarvon::convertClicked() {
    logic::Module1& state = program_.state();
    const logic::ReadOutcome outcome = logic::ReadBinaryEntry(
        state, work_, forms::fromQString(controls().Text1->text()), logic::ReadMode::Conversion);
    if (outcome != logic::ReadOutcome::Accepted) {
        runtime().messageBox(forms::toQString(logic::RefusalMessage(outcome)));
        clearAfterRefusal();
        controls().Command2->setEnabled(false);
        return;
    }
    controls().Command2->setEnabled(true);
    controls().Command4->setEnabled(true);

    const logic::HexConversion result = logic::ConvertToHex(state, work_);
    for (const logic::Text& message : result.messages)
        runtime().messageBox(forms::toQString(message));
    controls().Text2->setText(forms::toQString(result.text2));
    controls().Text3->setText(forms::toQString(result.text3));
    accessibility::announceResult(controls().Text2);
}

void sarvon::methodsClicked() {
    program_.windowOf<Form5>().show();
}

void sarvon::newDataClicked() {
    controls().Text1->empty();
    logic::Module1& state = program_.state();
    state.mikos = 0;
    state.plithos = 0;
    controls().Text2->setText(kOneSpace);
    controls().Text3->setText(kOneSpace);
    accessibility::announce(controls().Text1, captions::kBoxesEmptied);
    program_.windowOf<Form1>().unload();
    program_.windowOf<Form2>().unload();
}

void sarvon::complementClicked() {
    const logic::ReadOutcome outcome = logic::ReadBinaryEntry(
        program_.state(), work_, forms::fromQString(controls().Text1->text()),
        logic::ReadMode::Complement);
    if (outcome == logic::ReadOutcome::Accepted) {
        program_.windowOf<sarvon3>().show();
        return;
    }
    runtime().messageBox(forms::toQString(logic::RefusalMessage(outcome)));
    clearAfterRefusal();
    if (outcome == logic::ReadOutcome::TooLong)
        controls().Command4->setEnabled(false);
}

void sarvon::clearAfterRefusal() {
    controls().Text1->empty();
    controls().Text2->setText(kOneSpace);
    accessibility::announce(controls().Text1, captions::kBoxesEmptied);
}

} // namespace screens
