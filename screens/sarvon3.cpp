#include "screens/sarvon3.h"

#include "forms/fonts.h"

#include "forms/accessibility.h"
#include "forms/text.h"
#include "screens/program.h"

namespace screens {

namespace {

// What this window says beside its labels' captions (sarvon3.h).
const QString kComplementWindow = QStringLiteral(u"ΤΟ ΣΥΜΠΛΗΡΩΜΑ ΩΣ ΠΡΟΣ 1 ΚΑΙ ΩΣ ΠΡΟΣ 2");
const QString kPlusOne = QStringLiteral(u"ΣΥΝ 1");

} // namespace

sarvon3::sarvon3(Program& program)
    : Form(program.runtime(), QStringLiteral("sarvon3"))
    , state_(program.state()) {}

forms::WindowDesign sarvon3::windowDesign() const {
    forms::WindowDesign d;
    d.caption = QStringLiteral("Form2");
    d.accessibleName = kComplementWindow;
    d.width = 6030;
    d.height = 3285;
    return d;
}

void sarvon3::wire(sarvon3Controls& c) {
    c.Text2->setLocked(true);
    // Over the locked box the pointer says that nothing can be put there.
    c.Text2->setCursor(Qt::ForbiddenCursor);
    c.Text1->setPrompt(c.Label1);
    c.Text2->setPrompt(c.Label2);
    accessibility::holdsNumber(c.Text1, logic::Numeral::Binary);
    accessibility::holdsNumber(c.Text2, logic::Numeral::Binary);
    c.Image1->setAccessibleName(kPlusOne);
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
