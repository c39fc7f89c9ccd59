#include "screens/dekadikosFrm.h"

#include "screens/accessibility.h"
#include "screens/captions.h"
#include "screens/program.h"
#include "screens/text.h"

namespace screens {

namespace caps = captions::dekadikos;

dekadikosFrm::dekadikosFrm(Program& program)
    : Form(program.runtime(), QStringLiteral("dekadikosFrm")) {}

forms::WindowDesign dekadikosFrm::design() const {
    forms::WindowDesign d;
    d.caption = QStringLiteral("Form1");
    d.accessibleName = captions::accessible::kDecimalWindow;
    d.width = 10305;
    d.height = 6855;
    // The stored position is not used: the window opens where new windows
    // open, and the user may resize it; the controls keep their places.
    d.border = forms::Border::Sizable;
    d.placement = forms::Placement::WindowSystem;
    d.foreColor = QColor(0, 0, 192);
    return d;
}

dekadikosFrmControls dekadikosFrm::build(QWidget& form) {
    using forms::designFont;
    const QColor prompt(128, 0, 0);
    dekadikosFrmControls c{};
    c.Label2 = new forms::Label(&form, "Label2", caps::kBinaryResult, {3360, 360, 2895, 615},
                                designFont(12), prompt, Qt::AlignHCenter);
    c.BinarTxt = new forms::TextBox(&form, "BinarTxt", {6720, 480, 3255, 495}, designFont(9.75), {},
                                    Qt::AlignHCenter);
    c.BinarTxt->setToolTip(caps::kBinaryTip);
    c.Image1 = new forms::Picture(&form, "Image1", QStringLiteral("dekadikos-arrow-up-right"),
                                  {7560, 1320, 480, 480});
    c.transformCmd =
        new forms::Button(&form, "transformCmd", caps::kConvert, {6120, 2160, 2775, 975},
                          designFont(12), QStringLiteral("dekadikos-notepad"));
    c.Label1 = new forms::Label(&form, "Label1", caps::kEnterDecimal, {0, 2280, 2895, 615},
                                designFont(12), prompt, Qt::AlignHCenter);
    c.dekadTxt = new forms::TextBox(&form, "dekadTxt", {3120, 2280, 2055, 495}, designFont(12),
                                    QColor(192, 0, 0), Qt::AlignHCenter);
    c.Image2 = new forms::Picture(&form, "Image2", QStringLiteral("dekadikos-arrow-down-right"),
                                  {7680, 3720, 480, 480});
    c.lblhexa = new forms::Label(&form, "lblhexa", caps::kHexResult, {3240, 4560, 3375, 615},
                                 designFont(12), prompt, Qt::AlignHCenter);
    c.hexaTxt = new forms::TextBox(&form, "hexaTxt", {7080, 4680, 2535, 495}, designFont(12),
                                   QColor(0, 128, 0), Qt::AlignHCenter);
    c.Command1 = new forms::Button(&form, "Command1", caps::kNewData, {1425, 5640, 4215, 855},
                                   designFont(12), QStringLiteral("dekadikos-box-sheet"));
    c.Command2 = new forms::Button(&form, "Command2", caps::kOk, {6465, 5640, 2415, 855},
                                   designFont(13.5), QStringLiteral("dekadikos-no-entry"));

    // The labels take no focus, so the keys go from the convert button
    // through the boxes to the two buttons at the bottom.
    c.dekadTxt->setPrompt(c.Label1);
    c.BinarTxt->setPrompt(c.Label2);
    c.hexaTxt->setPrompt(c.lblhexa);
    accessibility::announceResults(c.BinarTxt);
    accessibility::announceResults(c.hexaTxt);
    c.Image1->setAccessibleName(captions::accessible::kArrowToBinary);
    c.Image2->setAccessibleName(captions::accessible::kArrowToHex);
    setTabOrder({c.transformCmd, c.dekadTxt, c.hexaTxt, c.BinarTxt, c.Command1, c.Command2});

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
        logic::ConvertDecimal(work_, fromQString(controls().dekadTxt->text()));
    if (result.outcome == logic::DecimalOutcome::Accepted) {
        controls().BinarTxt->setText(toQString(result.binary));
        controls().hexaTxt->setText(toQString(result.hex));
        return;
    }
    // The boxes keep what they held until the student has read the message.
    runtime().messageBox(toQString(result.message));
    clearBoxes();
    logic::ResetDecimal(work_);
}

void dekadikosFrm::newDataClicked() {
    clearBoxes();
    logic::ResetDecimal(work_);
}

void dekadikosFrm::clearBoxes() {
    controls().dekadTxt->empty();
    controls().BinarTxt->empty();
    controls().hexaTxt->empty();
}

} // namespace screens
