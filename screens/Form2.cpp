#include "screens/Form2.h"

#include "forms/fonts.h"
#include "forms/frame.h"

#include "forms/accessibility.h"
#include "forms/text.h"
#include "screens/Form1.h"
#include "screens/captions.h"
#include "screens/program.h"

namespace screens {

namespace {

// What this window says, character for character as the design has it
// (Latin O and K in OK: docs/design-notes.md keeps the list).
const QString kFrame = QStringLiteral(u"2ος ΤΡΟΠΟΣ ΜΕ ΜΕΤΑΤΡΟΠΗ ΣΤΟ ΔΕΚΑΔΙΚΟ ΣΥΣΤΗΜΑ");
const QString kOk = QStringLiteral(u"OK");
const QString kToDecimal = QStringLiteral(u"Η ΜΕΤΑΤΡΟΠΗ ΣΤΟΝ ΑΝΤΙΣΤΟΙΧΟ ΔΕΚΑΔΙΚΟ");
const QString kToHex = QStringLiteral(u"Η ΜΕΤΑΤΡΟΠΗ ΣΤΟ ΔΕΚΑΕΞΑΔΙΚΟ");
const QString kArrowUpDown = QStringLiteral(u"ΒΕΛΟΣ: ΤΟ ΕΝΑ ΓΙΝΕΤΑΙ ΤΟ ΑΛΛΟ");
const QString kExpansion = QStringLiteral(u"ΤΟ ΑΝΑΠΤΥΓΜΑ ΣΕ ΔΥΝΑΜΕΙΣ ΤΟΥ 2");
const QString kSecondMethodWindow =
    QStringLiteral(u"Ο 2ος ΤΡΟΠΟΣ: ΜΕ ΜΕΤΑΤΡΟΠΗ ΣΤΟ ΔΕΚΑΔΙΚΟ ΣΥΣΤΗΜΑ");

const QString kArrowPicture = QStringLiteral("form2-arrow-updown");

} // namespace

Form2::Form2(Program& program)
    : Form(program.runtime(), QStringLiteral("Form2"))
    , program_(program) {}

forms::WindowDesign Form2::design() const {
    forms::WindowDesign d;
    d.caption = QStringLiteral("Form2");
    d.accessibleName = kSecondMethodWindow;
    d.width = 7755;
    d.height = 8460;
    // The boxes and the button in the design's order; the frame, the labels and
    // the picture boxes between them never take the focus.
    using K = forms::Kind;
    d.controls = {
        {.name = "Command1", .kind = K::Button, .place = {2640, 7560, 2415, 735}, .tab = 5},
        {.name = "Frame2", .kind = K::Frame, .place = {150, 210, 7455, 7095}},
        {.name = "Text4",
         .kind = K::TextBox,
         .place = {600, 1440, 3495, 615},
         .parent = "Frame2",
         .tab = 1},
        {.name = "Picture2",
         .kind = K::Picture,
         .place = {1200, 2115, 495, 495},
         .parent = "Frame2"},
        {.name = "Text5",
         .kind = K::TextBox,
         .place = {600, 2760, 6495, 615},
         .parent = "Frame2",
         .tab = 2},
        {.name = "Picture3",
         .kind = K::Picture,
         .place = {1200, 3435, 495, 495},
         .parent = "Frame2"},
        {.name = "Text6",
         .kind = K::TextBox,
         .place = {600, 4080, 1455, 495},
         .parent = "Frame2",
         .tab = 3},
        {.name = "Label3", .kind = K::Label, .place = {2880, 4080, 2775, 615}, .parent = "Frame2"},
        {.name = "Picture4",
         .kind = K::Picture,
         .place = {1200, 4680, 495, 495},
         .parent = "Frame2"},
        {.name = "Text7",
         .kind = K::TextBox,
         .place = {600, 5400, 1575, 615},
         .parent = "Frame2",
         .tab = 4},
        {.name = "Label4", .kind = K::Label, .place = {3000, 5400, 2535, 615}, .parent = "Frame2"},
    };
    return d;
}

Form2Controls Form2::build(QWidget& form) {
    using forms::designFont;
    Form2Controls c{};
    c.Command1 = new forms::Button(&form, "Command1", kOk, place("Command1"), designFont(13.5));
    c.Frame2 =
        forms::makeFrame(&form, "Frame2", kFrame, place("Frame2"), designFont(12, true, true));
    QWidget* frame = c.Frame2;
    c.Text4 = new forms::TextBox(frame, "Text4", place("Text4"), designFont(13.5));
    c.Picture2 = new forms::Picture(frame, "Picture2", kArrowPicture, place("Picture2"));
    c.Text5 = new forms::TextBox(frame, "Text5", place("Text5"), designFont(8.25));
    c.Picture3 = new forms::Picture(frame, "Picture3", kArrowPicture, place("Picture3"));
    c.Text6 =
        new forms::TextBox(frame, "Text6", place("Text6"), designFont(13.5), QColor(255, 0, 255));
    c.Label3 = new forms::Label(frame, "Label3", kToDecimal, place("Label3"), designFont(9.75), {},
                                Qt::AlignHCenter);
    c.Picture4 = new forms::Picture(frame, "Picture4", kArrowPicture, place("Picture4"));
    c.Text7 = new forms::TextBox(frame, "Text7", place("Text7"), designFont(18), QColor(0, 0, 255));
    c.Label4 = new forms::Label(frame, "Label4", kToHex, place("Label4"), designFont(9.75), {},
                                Qt::AlignHCenter);

    c.Text4->setAccessibleName(captions::kBinaryEntry);
    accessibility::holdsNumber(c.Text4, logic::Numeral::Binary);
    accessibility::holdsExpansion(c.Text5);
    accessibility::holdsNumber(c.Text6, logic::Numeral::Decimal);
    accessibility::holdsNumber(c.Text7, logic::Numeral::Hexadecimal);
    c.Text5->setAccessibleName(kExpansion);
    c.Text6->setPrompt(c.Label3);
    c.Text7->setPrompt(c.Label4);
    for (forms::Picture* arrow : {c.Picture2, c.Picture3, c.Picture4})
        arrow->setAccessibleName(kArrowUpDown);
    onClick(c.Command1, [this] { hide(); });
    return c;
}

void Form2::onLoad() {
    // The entry comes from the first method screen, which is loaded unseen
    // for it if need be; the values come from the last conversion.
    Form2Controls& c = controls();
    c.Text4->setText(program_.window<Form1>().controls().Text1->text());
    c.Text4->setLocked(true);
    const logic::Text dosmeno =
        forms::fromQString(program_.window<Form1>().controls().Text1->text());
    c.Text5->setText(forms::toQString(logic::BuildExpansion(work_, dosmeno)));
    // The sum in words, for a listener: its text names every sign.
    accessibility::setReading(c.Text5, accessibility::spokenValue(c.Text5));
    const logic::Module1& state = program_.state();
    c.Text6->setText(forms::toQString(logic::TimiText(state.timi)));
    c.Text7->setText(forms::toQString(state.dekaexa));
}

} // namespace screens
