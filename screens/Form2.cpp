#include "screens/Form2.h"

#include "screens/Form1.h"
#include "screens/captions.h"
#include "screens/program.h"
#include "screens/text.h"

namespace screens {

namespace caps = captions::form2;

namespace {
const QString kArrowPicture = QStringLiteral("form2-arrow-updown");
}

Form2::Form2(Program& program)
    : Form(program.runtime(), QStringLiteral("Form2"))
    , program_(program) {}

forms::WindowDesign Form2::design() const {
    forms::WindowDesign d;
    d.caption = QStringLiteral("Form2");
    d.accessibleName = captions::accessible::kSecondMethodWindow;
    d.width = 7755;
    d.height = 8460;
    return d;
}

Form2Controls Form2::build(QWidget& form) {
    using forms::designFont;
    Form2Controls c{};
    c.Command1 =
        new forms::Button(&form, "Command1", caps::kOk, {2640, 7560, 2415, 735}, designFont(13.5));
    c.Frame2 = forms::makeFrame(&form, "Frame2", caps::kFrame, {150, 210, 7455, 7095},
                                designFont(12, true, true));
    QWidget* frame = c.Frame2;
    c.Text4 = new forms::TextBox(frame, "Text4", {600, 1440, 3495, 615}, designFont(13.5));
    c.Picture2 = new forms::Picture(frame, "Picture2", kArrowPicture, {1200, 2115, 495, 495});
    c.Text5 = new forms::TextBox(frame, "Text5", {600, 2760, 6495, 615}, designFont(8.25));
    c.Picture3 = new forms::Picture(frame, "Picture3", kArrowPicture, {1200, 3435, 495, 495});
    c.Text6 = new forms::TextBox(frame, "Text6", {600, 4080, 1455, 495}, designFont(13.5),
                                 QColor(255, 0, 255));
    c.Label3 = new forms::Label(frame, "Label3", caps::kToDecimal, {2880, 4080, 2775, 615},
                                designFont(9.75), {}, Qt::AlignHCenter);
    c.Picture4 = new forms::Picture(frame, "Picture4", kArrowPicture, {1200, 4680, 495, 495});
    c.Text7 = new forms::TextBox(frame, "Text7", {600, 5400, 1575, 615}, designFont(18),
                                 QColor(0, 0, 255));
    c.Label4 = new forms::Label(frame, "Label4", caps::kToHex, {3000, 5400, 2535, 615},
                                designFont(9.75), {}, Qt::AlignHCenter);

    // The boxes and the button in the design's order; the frame, the labels and
    // the picture boxes between them never take the focus.
    c.Text4->setAccessibleName(captions::accessible::kBinaryEntry);
    c.Text5->setAccessibleName(captions::accessible::kExpansion);
    c.Text6->setPrompt(c.Label3);
    c.Text7->setPrompt(c.Label4);
    for (forms::Picture* arrow : {c.Picture2, c.Picture3, c.Picture4})
        arrow->setAccessibleName(captions::accessible::kArrowUpDown);
    setTabOrder({c.Text4, c.Text5, c.Text6, c.Text7, c.Command1});
    onClick(c.Command1, [this] { hide(); });
    return c;
}

void Form2::onLoad() {
    // The entry comes from the first method screen, which is loaded unseen
    // for it if need be; the values come from the last conversion.
    Form2Controls& c = controls();
    c.Text4->setText(program_.firstMethod().controls().Text1->text());
    c.Text4->setLocked(true);
    const logic::Text dosmeno = fromQString(program_.firstMethod().controls().Text1->text());
    c.Text5->setText(toQString(logic::BuildExpansion(work_, dosmeno)));
    const logic::Module1& state = program_.state();
    c.Text6->setText(toQString(logic::TimiText(state.timi)));
    c.Text7->setText(toQString(state.dekaexa));
}

} // namespace screens
