#include "screens/Form5.h"

#include "forms/fonts.h"

#include "screens/program.h"

namespace screens {

namespace {

// What this window says, character for character as the design has it
// (Latin o and s in "1os", Latin s in "2οs": docs/design-notes.md keeps the list).
const QString kBack = QStringLiteral(u"ΠΙΣΩ");
const QString kFirstMethod = QStringLiteral(u"1os ΤΡΟΠΟΣ ΜΕ ΧΡΗΣΗ ΠΙΝΑΚΑ  ");
const QString kSecondMethod = QStringLiteral(u"2οs ΤΡΟΠΟΣ ΜΕ ΜΕΤΑΤΡΟΠΗ ΣΤΟΝ ΑΝΤΙΣΤΟΙΧΟ ΔΕΚΑΔΙΚΟ");
const QString kMethodsWindow = QStringLiteral(u"ΟΙ ΤΡΟΠΟΙ ΠΟΥ ΓΙΝΕΤΑΙ Η ΜΕΤΑΤΡΟΠΗ");

} // namespace

Form5::Form5(Program& program)
    : Form(program.runtime(), QStringLiteral("Form5"))
    , program_(program) {}

forms::WindowDesign Form5::design() const {
    forms::WindowDesign d;
    d.caption = QStringLiteral("Form5");
    d.accessibleName = kMethodsWindow;
    d.width = 8355;
    d.height = 6300;
    using K = forms::Kind;
    d.controls = {
        {.name = "Command1",
         .kind = K::Button,
         .place = {2370, 480, 3495, 1575},
         .tab = 1,
         .opens = "Form1"},
        {.name = "Command2",
         .kind = K::Button,
         .place = {2370, 2303, 3495, 1575},
         .tab = 2,
         .opens = "Form2"},
        {.name = "Command3",
         .kind = K::Button,
         .place = {2370, 4223, 3495, 1575},
         .tab = 3,
         .opens = "sarvon"},
    };
    return d;
}

Form5Controls Form5::build(QWidget& form) {
    using forms::designFont;
    Form5Controls c{};
    c.Command1 = new forms::Button(&form, "Command1", kFirstMethod, place("Command1"),
                                   designFont(12), QStringLiteral("form5-pencil-red"));
    c.Command2 = new forms::Button(&form, "Command2", kSecondMethod, place("Command2"),
                                   designFont(12), QStringLiteral("form5-pencil-blue"));
    c.Command3 = new forms::Button(&form, "Command3", kBack, place("Command3"), designFont(13.5),
                                   QStringLiteral("form5-arrow-left"));
    onClick(c.Command1, [this] { firstMethodClicked(); });
    onClick(c.Command2, [this] { secondMethodClicked(); });
    onClick(c.Command3, [this] { backClicked(); });
    return c;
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
