#include "screens/Form1.h"

#include "screens/captions.h"
#include "screens/program.h"
#include "screens/sarvon.h"

namespace screens {

namespace caps = captions::form1;

Form1::Form1(Program& program)
    : Form(program.runtime(), QStringLiteral("Form1"))
    , program_(program) {}

forms::WindowDesign Form1::design() const {
    forms::WindowDesign d;
    d.caption = QStringLiteral("Form1");
    d.accessibleName = captions::accessible::kFirstMethodWindow;
    d.width = 8355;
    d.height = 8385;
    d.placement = forms::Placement::WindowSystem;
    d.font = forms::designFont(8.25, false, true);
    return d;
}

Form1Controls Form1::build(QWidget& form) {
    using forms::designFont;
    Form1Controls c{};
    c.Command1 =
        new forms::Button(&form, "Command1", caps::kOk, {3000, 7800, 2055, 495}, designFont(13.5));

    c.Frame1 = forms::makeFrame(&form, "Frame1", caps::kFrame, {345, 465, 7815, 7215},
                                designFont(12, true, true));
    QWidget* frame = c.Frame1;
    c.Text1 = new forms::TextBox(frame, "Text1", {360, 5400, 2895, 495}, designFont(12),
                                 QColor(0, 0, 0), Qt::AlignHCenter);
    c.Label1 =
        new forms::Label(frame, "Label1", caps::kArrow, {3480, 5520, 735, 255}, designFont(8.25));
    c.Text2 = new forms::TextBox(frame, "Text2", {4320, 5400, 3255, 495}, designFont(12), {},
                                 Qt::AlignHCenter);
    c.Label2 =
        new forms::Label(frame, "Label2", caps::kArrow, {480, 6360, 735, 255}, designFont(8.25));
    c.Text3 = new forms::TextBox(frame, "Text3", {1320, 6240, 1335, 495}, designFont(18),
                                 QColor(255, 128, 0), Qt::AlignHCenter);

    // The table stands in front of the frame, wholly visible.
    c.Picture1 = new QFrame(&form);
    c.Picture1->setObjectName(QStringLiteral("Picture1"));
    c.Picture1->setGeometry(forms::twipsRect(480, 840, 4815, 4815));
    c.Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    c.Picture1->setLineWidth(1);
    c.Picture1->setFocusPolicy(Qt::NoFocus);
    c.Picture1->raise();
    c.Table = new TablePicture(c.Picture1);
    c.Table->move(c.Picture1->contentsRect().topLeft());

    c.Text1->setAccessibleName(captions::accessible::kBinaryEntry);
    c.Text2->setAccessibleName(captions::accessible::kGroups);
    c.Text3->setAccessibleName(captions::accessible::kHexText);
    c.Table->setAccessibleName(captions::accessible::kTable);

    // The boxes and the button in the design's order; the frame, the labels and
    // the picture boxes between them never take the focus.
    setTabOrder({c.Text3, c.Text2, c.Text1, c.Command1});
    onClick(c.Command1, [this] { hide(); });
    return c;
}

void Form1::onLoad() {
    // Referring to the main screen loads it, unseen, if it is not loaded;
    // then its fresh, empty boxes are what is copied.
    const sarvonControls& main = program_.mainScreen().controls();
    Form1Controls& c = controls();
    c.Text1->setText(main.Text1->text());
    c.Text1->setLocked(true);
    c.Text3->setText(main.Text2->text());
    c.Text3->setLocked(true);
    c.Text2->setText(main.Text3->text());
    c.Text2->setLocked(true);
}

} // namespace screens
