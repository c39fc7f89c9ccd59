#include "screens/sarvon3.h"

#include "forms/fonts.h"

#include "forms/accessibility.h"
#include "forms/text.h"
#include "screens/program.h"

namespace screens {

namespace {

// What this window says, character for character as the design has it
// (Latin T and O at the start of the one's complement's label: docs/design-notes.md keeps the
// list).
const QString kOnes = QStringLiteral(u"TO ΣΥΜΠΛΗΡΩΜΑ ΩΣ ΠΡΟΣ 1 ΕΙΝΑΙ :");
const QString kTwos = QStringLiteral(u"ΤΟ ΣΥΜΠΛΗΡΩΜΑ ΩΣ ΠΡΟΣ 2 ΕΙΝΑΙ :");
const QString kComplementWindow = QStringLiteral(u"ΤΟ ΣΥΜΠΛΗΡΩΜΑ ΩΣ ΠΡΟΣ 1 ΚΑΙ ΩΣ ΠΡΟΣ 2");
const QString kPlusOne = QStringLiteral(u"ΣΥΝ 1");

} // namespace

sarvon3::sarvon3(Program& program)
    : Form(program.runtime(), QStringLiteral("sarvon3"))
    , state_(program.state()) {}

forms::WindowDesign sarvon3::design() const {
    forms::WindowDesign d;
    d.caption = QStringLiteral("Form2");
    d.accessibleName = kComplementWindow;
    d.width = 6030;
    d.height = 3285;
    // Line1 runs from (2640, 1560) to (5400, 1560).
    using K = forms::Kind;
    d.controls = {
        {.name = "Label1", .kind = K::Label, .place = {120, 360, 2175, 495}},
        {.name = "Text1", .kind = K::TextBox, .place = {2760, 360, 2655, 495}, .tab = 1},
        {.name = "Image1", .kind = K::Picture, .place = {2640, 960, 3960, 540}},
        {.name = "Line1", .kind = K::Line, .place = {2640, 1560, 2760, 0}},
        {.name = "Label2", .kind = K::Label, .place = {120, 1800, 2175, 615}},
        {.name = "Text2", .kind = K::TextBox, .place = {2760, 1800, 2655, 615}, .tab = 2},
    };
    return d;
}

sarvon3Controls sarvon3::build(QWidget& form) {
    const QFont font = forms::designFont(9.75);
    sarvon3Controls c{};
    c.Label1 =
        new forms::Label(&form, "Label1", kOnes, place("Label1"), font, {}, Qt::AlignHCenter);
    c.Text1 = new forms::TextBox(&form, "Text1", place("Text1"), font, QColor(255, 0, 0),
                                 Qt::AlignHCenter);
    // The plus and the one of the written sum, on a transparent background.
    c.Image1 =
        new forms::Picture(&form, "Image1", QStringLiteral("sarvon3-plus-one"), place("Image1"));
    const forms::Place line = place("Line1");
    c.Line1 = new forms::Line(&form, "Line1", line.left, line.top, line.left + line.width,
                              line.top + line.height, 3);
    c.Label2 =
        new forms::Label(&form, "Label2", kTwos, place("Label2"), font, {}, Qt::AlignHCenter);
    c.Text2 = new forms::TextBox(&form, "Text2", place("Text2"), font, QColor(0, 192, 0),
                                 Qt::AlignHCenter);
    c.Text2->setLocked(true);
    // Over the locked box the pointer says that nothing can be put there.
    c.Text2->setCursor(Qt::ForbiddenCursor);
    c.Text1->setPrompt(c.Label1);
    c.Text2->setPrompt(c.Label2);
    accessibility::holdsNumber(c.Text1, logic::Numeral::Binary);
    accessibility::holdsNumber(c.Text2, logic::Numeral::Binary);
    c.Image1->setAccessibleName(kPlusOne);
    return c;
}

void sarvon3::onLoad() {
    const logic::Complements result = logic::ComputeComplements(state_, work_);
    controls().Text1->setText(forms::toQString(result.ones));
    controls().Text2->setText(forms::toQString(result.twos));
    // The written sum, for a listener, from the box the focus opens in.
    accessibility::setReading(controls().Text1,
                              forms::toQString(logic::ComplementReading(result.ones, result.twos)));
    if (result.carriedOut)
        controls().Text2->setEnabled(false);
}

} // namespace screens
