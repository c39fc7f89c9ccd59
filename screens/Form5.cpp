#include "screens/Form5.h"

#include "forms/fonts.h"

#include "screens/program.h"

namespace screens {

namespace {

// What this window says beside its controls' captions (Form5.h).
const QString kMethodsWindow = QStringLiteral(u"ΟΙ ΤΡΟΠΟΙ ΠΟΥ ΓΙΝΕΤΑΙ Η ΜΕΤΑΤΡΟΠΗ");

} // namespace

Form5::Form5(Program& program)
    : Form(program.runtime(), QStringLiteral("Form5"))
    , program_(program) {}

forms::WindowDesign Form5::windowDesign() const {
    forms::WindowDesign d;
    d.caption = QStringLiteral("Form5");
    d.accessibleName = kMethodsWindow;
    d.width = 8355;
    d.height = 6300;
    return d;
}

void Form5::wire(Form5Controls& c) {
    onClick(c.Command1, [this] { firstMethodClicked(); });
    onClick(c.Command2, [this] { secondMethodClicked(); });
    onClick(c.Command3, [this] { backClicked(); });
}

// The menu stays open while a method screen is shown.
void Form5::firstMethodClicked() {
    forms::Window& first = program_.windowOf<Form1>();
    first.load();
    first.refresh();
    first.show();
}

void Form5::secondMethodClicked() {
    forms::Window& second = program_.windowOf<Form2>();
    second.load();
    second.show();
}

void Form5::backClicked() {
    // Loads the main screen afresh if the student has closed it meanwhile.
    program_.windowOf<sarvon>().show();
    hide();
}

} // namespace screens
