/*
 * Runs the main screen: a binary entry is read, turned into hexadecimal and explained in message
 * boxes, and other screens are opened from here. wire() ties the buttons to their handlers, and
 * onLoad() sets the starting state at each load. A reading fills the shared state and work_, which
 * the conversion then takes, so nothing is converted or shown as a complement before the entry is
 * accepted. A refusal shows its message and empties the entry.
 */
#include "screens/sarvon.h"

#include "forms/fonts.h"

#include "forms/accessibility.h"
#include "forms/text.h"
#include "screens/captions.h"
#include "screens/program.h"

namespace screens {

namespace {

// What this window says beside its controls' captions (sarvon.h).
const QString kMainWindow = QStringLiteral(u"Η ΚΥΡΙΑ ΟΘΟΝΗ: ΜΕΤΑΤΡΟΠΗ ΑΠΟ ΔΥΑΔΙΚΟ ΣΕ ΔΕΚΑΕΞΑΔΙΚΟ");

const QString kOneSpace = QStringLiteral(" ");

} // namespace

sarvon::sarvon(Program& program)
    : Form(program.runtime(), QStringLiteral("sarvon"))
    , program_(program) {}

forms::WindowDesign sarvon::windowDesign() const {
    forms::WindowDesign d;
    d.caption = QStringLiteral("Form2");
    d.accessibleName = kMainWindow;
    d.width = 8010;
    d.height = 8865;
    return d;
}

void sarvon::wire(sarvonControls& c) {
    c.Text3->setVisible(false);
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
}

// The shared state outlives this window, so its two numbers are set back to 0 here. Command2 stays
// off until a conversion's entry is accepted.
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
    // Command4 may be off since complementClicked() refused an entry as too long; an accepted
    // entry brings it back.
    controls().Command2->setEnabled(true);
    controls().Command4->setEnabled(true);

    // Takes the state and work_ just used by the reading, so it must follow an accepted one.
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

// sarvon3 works from the shared state when it loads, so it is shown only after the entry has been
// read into that state.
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
    // Off until convertClicked() accepts an entry or the window is loaded again; other refusals
    // leave the button on.
    if (outcome == logic::ReadOutcome::TooLong)
        controls().Command4->setEnabled(false);
}

void sarvon::clearAfterRefusal() {
    controls().Text1->empty();
    controls().Text2->setText(kOneSpace);
    accessibility::announce(controls().Text1, captions::kBoxesEmptied);
}

} // namespace screens
