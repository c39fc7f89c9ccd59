#include "screens/dekadikosFrm.h"

#include "forms/fonts.h"

#include "forms/accessibility.h"
#include "forms/text.h"
#include "screens/captions.h"
#include "screens/program.h"

namespace screens {

namespace {

// What this window says beside its controls' captions (dekadikosFrm.h),
// character for character as the design has it.
const QString kBinaryTip = QStringLiteral(
    u"Το αποτέλεσμα βγαίνει κάνοντας διαδοχικές διαερέσεις με το 2 έως ότου το πηλίκο βγει 1. Ο "
    u"αντίστοιχος δυαδικός είναι το σύνολο των υπολοίπων με το τελικό πηλίκο.");
const QString kArrowToBinary = QStringLiteral(u"ΒΕΛΟΣ ΠΡΟΣ ΤΟΝ ΔΥΑΔΙΚΟ");
const QString kArrowToHex = QStringLiteral(u"ΒΕΛΟΣ ΠΡΟΣ ΤΟΝ ΔΕΚΑΕΞΑΔΙΚΟ");
const QString kDecimalWindow = QStringLiteral(u"ΜΕΤΑΤΡΟΠΗ ΑΠΟ ΔΕΚΑΔΙΚΟ ΣΕ ΔΥΑΔΙΚΟ ΚΑΙ ΔΕΚΑΕΞΑΔΙΚΟ");

} // namespace

dekadikosFrm::dekadikosFrm(Program& program)
    : Form(program.runtime(), QStringLiteral("dekadikosFrm")) {}

forms::WindowDesign dekadikosFrm::windowDesign() const {
    forms::WindowDesign d;
    d.caption = QStringLiteral("Form1");
    d.accessibleName = kDecimalWindow;
    d.width = 10305;
    d.height = 6855;
    // The stored position is not used: the window opens where new windows
    // open, and the user may resize it; the controls keep their places.
    d.border = forms::Border::Sizable;
    d.placement = forms::Placement::WindowSystem;
    d.foreColor = QColor(0, 0, 192);
    return d;
}

void dekadikosFrm::wire(dekadikosFrmControls& c) {
    c.BinarTxt->setToolTip(kBinaryTip);
    c.dekadTxt->setPrompt(c.Label1);
    c.BinarTxt->setPrompt(c.Label2);
    c.hexaTxt->setPrompt(c.lblhexa);
    accessibility::holdsNumber(c.dekadTxt, logic::Numeral::Decimal);
    accessibility::holdsNumber(c.BinarTxt, logic::Numeral::Binary);
    accessibility::holdsNumber(c.hexaTxt, logic::Numeral::Hexadecimal);
    c.Image1->setAccessibleName(kArrowToBinary);
    c.Image2->setAccessibleName(kArrowToHex);

    onClick(c.transformCmd, [this] { transformClicked(); });
    onClick(c.Command1, [this] { newDataClicked(); });
    onClick(c.Command2, [this] { unload(); });
}

void dekadikosFrm::onLoad() {
    clearBoxes();
    logic::ResetDecimal(work_);
}

void dekadikosFrm::transformClicked() {
    const logic::DecimalConversion result =
        logic::ConvertDecimal(work_, forms::fromQString(controls().dekadTxt->text()));
    if (result.outcome == logic::DecimalOutcome::Accepted) {
        controls().BinarTxt->setText(forms::toQString(result.binary));
        controls().hexaTxt->setText(forms::toQString(result.hex));
        // The successive division, for a listener: after the tooltip that
        // tells the method, the divisions of this number.
        accessibility::setReading(controls().BinarTxt,
                                  forms::toQString(logic::DivisionReading(work_.arithmos)));
        accessibility::announceResult(controls().BinarTxt);
        accessibility::announceResult(controls().hexaTxt);
        return;
    }
    // The boxes keep what they held until the student has read the message.
    runtime().messageBox(forms::toQString(result.message));
    clearBoxes();
    accessibility::announce(controls().dekadTxt, captions::kBoxesEmptied);
    logic::ResetDecimal(work_);
}

void dekadikosFrm::newDataClicked() {
    clearBoxes();
    accessibility::announce(controls().dekadTxt, captions::kBoxesEmptied);
    logic::ResetDecimal(work_);
}

void dekadikosFrm::clearBoxes() {
    controls().dekadTxt->empty();
    controls().BinarTxt->empty();
    controls().hexaTxt->empty();
    accessibility::setReading(controls().BinarTxt, {});
}

} // namespace screens
