#include "screens/dekadikosFrm.h"

#include "forms/fonts.h"

#include "forms/accessibility.h"
#include "forms/text.h"
#include "screens/captions.h"
#include "screens/program.h"

namespace screens {

namespace {

// What this window says, character for character as the design has it
// (Latin M and E in "MEΤΑΤΡΟΠΗ"; this window's ΟΚ is Greek: docs/design-notes.md keeps the list).
const QString kBinaryResult = QStringLiteral(u"Ο ΑΝΤΙΣΤΟΙΧΟΣ ΔΥΑΔΙΚΟΣ ΕΙΝΑΙ -->");
const QString kBinaryTip = QStringLiteral(
    u"Το αποτέλεσμα βγαίνει κάνοντας διαδοχικές διαερέσεις με το 2 έως ότου το πηλίκο βγει 1. Ο "
    u"αντίστοιχος δυαδικός είναι το σύνολο των υπολοίπων με το τελικό πηλίκο.");
const QString kConvert = QStringLiteral(u"MEΤΑΤΡΟΠΗ");
const QString kEnterDecimal = QStringLiteral(u"ΔΩΣΕ ΤΟ ΔΕΚΑΔΙΚΟ ΑΡΙΘΜΟ -->");
const QString kHexResult = QStringLiteral(u"Ο ΑΝΤΙΣΤΟΙΧΟΣ ΔΕΚΑΕΞΑΔΙΚΟΣ ΕΙΝΑΙ -->");
const QString kNewData = QStringLiteral(u"ΕΙΣΑΓΩΓΗ ΝΕΩΝ ΣΤΟΙΧΕΙΩΝ");
const QString kOk = QStringLiteral(u"ΟΚ");
const QString kArrowToBinary = QStringLiteral(u"ΒΕΛΟΣ ΠΡΟΣ ΤΟΝ ΔΥΑΔΙΚΟ");
const QString kArrowToHex = QStringLiteral(u"ΒΕΛΟΣ ΠΡΟΣ ΤΟΝ ΔΕΚΑΕΞΑΔΙΚΟ");
const QString kDecimalWindow = QStringLiteral(u"ΜΕΤΑΤΡΟΠΗ ΑΠΟ ΔΕΚΑΔΙΚΟ ΣΕ ΔΥΑΔΙΚΟ ΚΑΙ ΔΕΚΑΕΞΑΔΙΚΟ");

} // namespace

dekadikosFrm::dekadikosFrm(Program& program)
    : Form(program.runtime(), QStringLiteral("dekadikosFrm")) {}

forms::WindowDesign dekadikosFrm::design() const {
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
    // The labels take no focus, so the keys go from the convert button
    // through the boxes to the two buttons at the bottom.
    using K = forms::Kind;
    d.controls = {
        {.name = "Label2", .kind = K::Label, .place = {3360, 360, 2895, 615}},
        {.name = "BinarTxt", .kind = K::TextBox, .place = {6720, 480, 3255, 495}, .tab = 4},
        {.name = "Image1", .kind = K::Picture, .place = {7560, 1320, 480, 480}},
        {.name = "transformCmd", .kind = K::Button, .place = {6120, 2160, 2775, 975}, .tab = 1},
        {.name = "Label1", .kind = K::Label, .place = {0, 2280, 2895, 615}},
        {.name = "dekadTxt", .kind = K::TextBox, .place = {3120, 2280, 2055, 495}, .tab = 2},
        {.name = "Image2", .kind = K::Picture, .place = {7680, 3720, 480, 480}},
        {.name = "lblhexa", .kind = K::Label, .place = {3240, 4560, 3375, 615}},
        {.name = "hexaTxt", .kind = K::TextBox, .place = {7080, 4680, 2535, 495}, .tab = 3},
        {.name = "Command1", .kind = K::Button, .place = {1425, 5640, 4215, 855}, .tab = 5},
        {.name = "Command2", .kind = K::Button, .place = {6465, 5640, 2415, 855}, .tab = 6},
    };
    return d;
}

dekadikosFrmControls dekadikosFrm::build(QWidget& form) {
    using forms::designFont;
    const QColor prompt(128, 0, 0);
    dekadikosFrmControls c{};
    c.Label2 = new forms::Label(&form, "Label2", kBinaryResult, place("Label2"), designFont(12),
                                prompt, Qt::AlignHCenter);
    c.BinarTxt = new forms::TextBox(&form, "BinarTxt", place("BinarTxt"), designFont(9.75), {},
                                    Qt::AlignHCenter);
    c.BinarTxt->setToolTip(kBinaryTip);
    c.Image1 = new forms::Picture(&form, "Image1", QStringLiteral("dekadikos-arrow-up-right"),
                                  place("Image1"));
    c.transformCmd = new forms::Button(&form, "transformCmd", kConvert, place("transformCmd"),
                                       designFont(12), QStringLiteral("dekadikos-notepad"));
    c.Label1 = new forms::Label(&form, "Label1", kEnterDecimal, place("Label1"), designFont(12),
                                prompt, Qt::AlignHCenter);
    c.dekadTxt = new forms::TextBox(&form, "dekadTxt", place("dekadTxt"), designFont(12),
                                    QColor(192, 0, 0), Qt::AlignHCenter);
    c.Image2 = new forms::Picture(&form, "Image2", QStringLiteral("dekadikos-arrow-down-right"),
                                  place("Image2"));
    c.lblhexa = new forms::Label(&form, "lblhexa", kHexResult, place("lblhexa"), designFont(12),
                                 prompt, Qt::AlignHCenter);
    c.hexaTxt = new forms::TextBox(&form, "hexaTxt", place("hexaTxt"), designFont(12),
                                   QColor(0, 128, 0), Qt::AlignHCenter);
    c.Command1 = new forms::Button(&form, "Command1", kNewData, place("Command1"), designFont(12),
                                   QStringLiteral("dekadikos-box-sheet"));
    c.Command2 = new forms::Button(&form, "Command2", kOk, place("Command2"), designFont(13.5),
                                   QStringLiteral("dekadikos-no-entry"));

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
    return c;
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
