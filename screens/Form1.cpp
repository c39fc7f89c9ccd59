#include "screens/Form1.h"

#include "forms/fonts.h"
#include "forms/frame.h"
#include "forms/scale.h"

#include "forms/accessibility.h"
#include "screens/captions.h"
#include "screens/program.h"
#include "screens/sarvon.h"

namespace screens {

namespace {

// What this window says beside its controls' captions (Form1.h).
const QString kFirstMethodWindow = QStringLiteral(u"Ο 1ος ΤΡΟΠΟΣ: ΜΕ ΧΡΗΣΗ ΠΙΝΑΚΑ");
const QString kHexText = QStringLiteral(u"Ο ΔΕΚΑΕΞΑΔΙΚΟΣ ΑΡΙΘΜΟΣ");
const QString kTable =
    QStringLiteral(u"ΠΙΝΑΚΑΣ ΤΩΝ 16 ΤΕΤΡΑΔΩΝ: ΔΕΚΑΔΙΚΟΣ, ΔΕΚΑΕΞΑΔΙΚΟΣ, ΔΥΑΔΙΚΟΣ");

} // namespace

Form1::Form1(Program& program)
    : Form(program.runtime(), QStringLiteral("Form1"))
    , program_(program) {}

forms::WindowDesign Form1::windowDesign() const {
    forms::WindowDesign d;
    d.caption = QStringLiteral("Form1");
    d.accessibleName = kFirstMethodWindow;
    d.width = 8355;
    d.height = 8385;
    d.placement = forms::Placement::WindowSystem;
    d.font = forms::designFont(8.25, false, true);
    return d;
}

QFrame* makeTableBox(QWidget& parent, const forms::ControlDesign& design) {
    auto* box = new QFrame(&parent);
    box->setObjectName(QLatin1String(design.name));
    box->setGeometry(forms::twipsRect(design.place));
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setLineWidth(1);
    box->setFocusPolicy(Qt::NoFocus);
    box->raise();
    return box;
}

void Form1::wire(Form1Controls& c) {
    c.Table = new TablePicture(c.Picture1);
    c.Table->move(c.Picture1->contentsRect().topLeft());
    // For a listener the table comes first, as it stands first in the
    // window; the design's order of the boxes and the button follows it.
    QWidget::setTabOrder(c.Table, c.Text3);

    c.Text1->setAccessibleName(captions::kBinaryEntry);
    c.Text2->setAccessibleName(captions::kGroups);
    accessibility::holdsNumber(c.Text1, logic::Numeral::Binary);
    accessibility::holdsNumber(c.Text2, logic::Numeral::Binary);
    accessibility::holdsNumber(c.Text3, logic::Numeral::Hexadecimal);
    c.Text3->setAccessibleName(kHexText);
    c.Table->setAccessibleName(kTable);

    onClick(c.Command1, [this] { hide(); });
}

void Form1::onLoad() {
    // Referring to the main screen loads it, unseen, if it is not loaded;
    // then its fresh, empty boxes are what is copied.
    const sarvonControls& main = program_.window<sarvon>().controls();
    Form1Controls& c = controls();
    c.Text1->setText(main.Text1->text());
    c.Text1->setLocked(true);
    c.Text3->setText(main.Text2->text());
    c.Text3->setLocked(true);
    c.Text2->setText(main.Text3->text());
    c.Text2->setLocked(true);
    // The rows of the table that the number's groups are, for a listener.
    QList<int> rows;
    for (const QString& group : c.Text2->text().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool binary = false;
        const int value = group.toInt(&binary, 2);
        if (binary && group.size() == 4)
            rows << value + 1;
    }
    c.Table->setMarkedRows(rows);
}

} // namespace screens
