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

// What this window says beside its controls' captions (Form2.h).
const QString kArrowUpDown = QStringLiteral(u"ΒΕΛΟΣ: ΤΟ ΕΝΑ ΓΙΝΕΤΑΙ ΤΟ ΑΛΛΟ");
const QString kExpansion = QStringLiteral(u"ΤΟ ΑΝΑΠΤΥΓΜΑ ΣΕ ΔΥΝΑΜΕΙΣ ΤΟΥ 2");
const QString kSecondMethodWindow =
    QStringLiteral(u"Ο 2ος ΤΡΟΠΟΣ: ΜΕ ΜΕΤΑΤΡΟΠΗ ΣΤΟ ΔΕΚΑΔΙΚΟ ΣΥΣΤΗΜΑ");

} // namespace

Form2::Form2(Program& program)
    : Form(program.runtime(), QStringLiteral("Form2"))
    , program_(program) {}

forms::WindowDesign Form2::windowDesign() const {
    forms::WindowDesign d;
    d.caption = QStringLiteral("Form2");
    d.accessibleName = kSecondMethodWindow;
    d.width = 7755;
    d.height = 8460;
    return d;
}

void Form2::wire(Form2Controls& c) {
    c.Text4->setAccessibleName(captions::kBinaryEntry);
    accessibility::holdsNumber(c.Text4, logic::Numeral::Binary);
    accessibility::holdsExpansion(c.Text5);
    accessibility::holdsNumber(c.Text6, logic::Numeral::Decimal);
    accessibility::holdsNumber(c.Text7, logic::Numeral::Hexadecimal);
    c.Text5->setAccessibleName(kExpansion);
    c.Text6->setPrompt(c.Label3);
    c.Text7->setPrompt(c.Label4);
    for (forms::Picture* arrow : {c.Picture2.get(), c.Picture3.get(), c.Picture4.get()})
        arrow->setAccessibleName(kArrowUpDown);
    onClick(c.Command1, [this] { hide(); });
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
