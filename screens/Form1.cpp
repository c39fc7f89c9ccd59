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

// What this window says, character for character as the design has it
// (Latin o, s, M, E and X in the frame's title, Latin O and K in OK: docs/design-notes.md keeps the
// list).
const QString kArrow = QStringLiteral(u"====>>");
const QString kFrame = QStringLiteral(u"1os ΤΡΟΠΟΣ ME XΡΗΣΗ ΠΙΝΑΚΑ");
const QString kOk = QStringLiteral(u"OK");
const QString kFirstMethodWindow = QStringLiteral(u"Ο 1ος ΤΡΟΠΟΣ: ΜΕ ΧΡΗΣΗ ΠΙΝΑΚΑ");
const QString kHexText = QStringLiteral(u"Ο ΔΕΚΑΕΞΑΔΙΚΟΣ ΑΡΙΘΜΟΣ");
const QString kTable =
    QStringLiteral(u"ΠΙΝΑΚΑΣ ΤΩΝ 16 ΤΕΤΡΑΔΩΝ: ΔΕΚΑΔΙΚΟΣ, ΔΕΚΑΕΞΑΔΙΚΟΣ, ΔΥΑΔΙΚΟΣ");

} // namespace

Form1::Form1(Program& program)
    : Form(program.runtime(), QStringLiteral("Form1"))
    , program_(program) {}

forms::WindowDesign Form1::design() const {
    forms::WindowDesign d;
    d.caption = QStringLiteral("Form1");
    d.accessibleName = kFirstMethodWindow;
    d.width = 8355;
    d.height = 8385;
    d.placement = forms::Placement::WindowSystem;
    d.font = forms::designFont(8.25, false, true);
    // The boxes and the button in the design's order; the frame, the labels and
    // the picture box between them never take the focus.
    using K = forms::Kind;
    d.controls = {
        {.name = "Command1", .kind = K::Button, .place = {3000, 7800, 2055, 495}, .tab = 4},
        {.name = "Frame1", .kind = K::Frame, .place = {345, 465, 7815, 7215}},
        {.name = "Text1",
         .kind = K::TextBox,
         .place = {360, 5400, 2895, 495},
         .parent = "Frame1",
         .tab = 3},
        {.name = "Label1", .kind = K::Label, .place = {3480, 5520, 735, 255}, .parent = "Frame1"},
        {.name = "Text2",
         .kind = K::TextBox,
         .place = {4320, 5400, 3255, 495},
         .parent = "Frame1",
         .tab = 2},
        {.name = "Label2", .kind = K::Label, .place = {480, 6360, 735, 255}, .parent = "Frame1"},
        {.name = "Text3",
         .kind = K::TextBox,
         .place = {1320, 6240, 1335, 495},
         .parent = "Frame1",
         .tab = 1},
        {.name = "Picture1", .kind = K::Picture, .place = {480, 840, 4815, 4815}},
    };
    return d;
}

Form1Controls Form1::build(QWidget& form) {
    using forms::designFont;
    Form1Controls c{};
    c.Command1 = new forms::Button(&form, "Command1", kOk, place("Command1"), designFont(13.5));

    c.Frame1 =
        forms::makeFrame(&form, "Frame1", kFrame, place("Frame1"), designFont(12, true, true));
    QWidget* frame = c.Frame1;
    c.Text1 = new forms::TextBox(frame, "Text1", place("Text1"), designFont(12), QColor(0, 0, 0),
                                 Qt::AlignHCenter);
    c.Label1 = new forms::Label(frame, "Label1", kArrow, place("Label1"), designFont(8.25));
    c.Text2 =
        new forms::TextBox(frame, "Text2", place("Text2"), designFont(12), {}, Qt::AlignHCenter);
    c.Label2 = new forms::Label(frame, "Label2", kArrow, place("Label2"), designFont(8.25));
    c.Text3 = new forms::TextBox(frame, "Text3", place("Text3"), designFont(18),
                                 QColor(255, 128, 0), Qt::AlignHCenter);

    // The table stands in front of the frame, wholly visible.
    c.Picture1 = new QFrame(&form);
    c.Picture1->setObjectName(QStringLiteral("Picture1"));
    const forms::Place table = place("Picture1");
    c.Picture1->setGeometry(forms::twipsRect(table.left, table.top, table.width, table.height));
    c.Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    c.Picture1->setLineWidth(1);
    c.Picture1->setFocusPolicy(Qt::NoFocus);
    c.Picture1->raise();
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
    return c;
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
