#include "screens/Form3.h"

#include "forms/fonts.h"

#include "screens/program.h"

namespace screens {

namespace {

// What this window says beside its buttons' captions (Form3.h), character for
// character as the design has it.
const QString kCredits = QStringLiteral("ΣΥΣΤΗΜΑΤΑ ΑΡΙΘΜΗΣΗΣ, ΕΚΔΟΣΗ " ARITHMISI_SHORT_VERSION
                                        ". ΕΚΠΑΙΔΕΥΤΙΚΟ ΠΡΟΓΡΑΜΜΑ ΓΙΑ ΜΑΘΗΤΕΣ. ΕΛΕΥΘΕΡΟ "
                                        "ΛΟΓΙΣΜΙΚΟ, ΑΔΕΙΑ MIT");
const QString kEmblems = QStringLiteral(u"ΒΑΣΗ 2, ΒΑΣΗ 10, ΒΑΣΗ 16");
// What each window is, for a listener; the titles on the screen stay as the
// designs have them.
const QString kStartWindow = QStringLiteral(u"ΣΥΣΤΗΜΑΤΑ ΑΡΙΘΜΗΣΗΣ: Η ΟΘΟΝΗ ΕΝΑΡΞΗΣ");
const QString kTitle = QStringLiteral(
    u"ΣΥΣΤΗΜΑΤΑ ΑΡΙΘΜΗΣΗΣ. ΔΥΑΔΙΚΟ, ΔΕΚΑΔΙΚΟ, ΔΕΚΑΕΞΑΔΙΚΟ. ΜΕΤΑΤΡΟΠΕΣ ΚΑΙ ΣΥΜΠΛΗΡΩΜΑΤΑ");

} // namespace

Form3::Form3(Program& program)
    : Form(program.runtime(), QStringLiteral("Form3"))
    , program_(program) {}

forms::WindowDesign Form3::windowDesign() const {
    forms::WindowDesign d;
    d.caption = QStringLiteral("Form3");
    d.accessibleName = kStartWindow;
    d.width = 9690;
    d.height = 5955;
    d.border = forms::Border::None;
    d.taskbarEntry = false;
    d.opensBehind = true; // open underneath the other windows for the whole run
    return d;
}

void Form3::wire(Form3Controls& c) {
    c.Image1->setAccessibleName(kEmblems);
    c.Image2->setAccessibleName(kTitle);
    c.Image3->setAccessibleName(kCredits);
    onClick(c.Command1, [this] { program_.windowOf<sarvon>().show(); });
    onClick(c.Command2, [this] { runtime().end(); });
    onTick(c.Timer1, [this] { timerTicked(); });
}

void Form3::onLoad() {
    // Centred across; the top edge starts 500 twips above the screen.
    setTop(-500);
    Form3Controls& c = controls();
    c.Image1->setVisible(false);
    c.Image2->setVisible(false);
    c.Image3->setVisible(false);
    c.Image1->setTop(4003);
    c.Image2->setLeft(4019);
    c.Image3->setLeft(-3020);
}

void Form3::onCloseBox() {
    runtime().end();
}

void Form3::timerTicked() {
    // All four motions run to their ends within one tick; later ticks find
    // everything in place and change nothing on the screen.
    while (top() < 2700)
        setTop(top() + 10);
    Form3Controls& c = controls();
    c.Image1->setVisible(true);
    while (c.Image1->top() > 1943)
        c.Image1->setTop(c.Image1->top() - 10);
    c.Image2->setVisible(true);
    while (c.Image2->left() > 719)
        c.Image2->setLeft(c.Image2->left() - 100);
    c.Image3->setVisible(true);
    while (c.Image3->left() < 720)
        c.Image3->setLeft(c.Image3->left() + 100);
}

} // namespace screens
