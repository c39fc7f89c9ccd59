// The decimal screen, opened the way a student opens it: the start screen's
// start button, then the main screen's decimal-conversion button.
#include "screens/Form3.h"

#include "forms/button.h"
#include "forms/description.h"
#include "forms/runtime.h"
#include "forms/text_box.h"
#include "screens/dekadikosFrm.h"
#include "screens/program.h"
#include "screens/sarvon.h"
#include "tests/support/design_texts.h"
#include "tests/support/gui_fixture.h"
#include "tests/support/pages/decimal_page.h"
#include "tests/support/prompts.h"
#include "tests/support/twips.h"
#include "tests/support/window_texts.h"

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QtTest>

using testing_support::control;

namespace {

using testing_support::kNotDecimal;
using testing_support::kTooBig;

using Boxes = testing_support::DecimalPage::Boxes;

// What the decimal screen says, as the design writes it; a comment names the
// Latin letters among the Greek ones.
const testing_support::WindowTexts kTexts = {
    .title = U"Form1",
    .accessibleName = U"ΜΕΤΑΤΡΟΠΗ ΑΠΟ ΔΕΚΑΔΙΚΟ ΣΕ ΔΥΑΔΙΚΟ ΚΑΙ ΔΕΚΑΕΞΑΔΙΚΟ",
    .captions =
        {
            {"Label2", U"Ο ΑΝΤΙΣΤΟΙΧΟΣ ΔΥΑΔΙΚΟΣ ΕΙΝΑΙ -->"},
            {"transformCmd", U"MEΤΑΤΡΟΠΗ"}, // Latin: M E
            {"Label1", U"ΔΩΣΕ ΤΟ ΔΕΚΑΔΙΚΟ ΑΡΙΘΜΟ -->"},
            {"lblhexa", U"Ο ΑΝΤΙΣΤΟΙΧΟΣ ΔΕΚΑΕΞΑΔΙΚΟΣ ΕΙΝΑΙ -->"},
            {"Command1", U"ΕΙΣΑΓΩΓΗ ΝΕΩΝ ΣΤΟΙΧΕΙΩΝ"},
            {"Command2", U"ΟΚ"},
        },
    .spokenNames =
        {
            {"BinarTxt", U"Ο ΑΝΤΙΣΤΟΙΧΟΣ ΔΥΑΔΙΚΟΣ ΕΙΝΑΙ"},
            {"dekadTxt", U"ΔΩΣΕ ΤΟ ΔΕΚΑΔΙΚΟ ΑΡΙΘΜΟ"},
            {"hexaTxt", U"Ο ΑΝΤΙΣΤΟΙΧΟΣ ΔΕΚΑΕΞΑΔΙΚΟΣ ΕΙΝΑΙ"},
        },
};

} // namespace

namespace testing_support {
// QCOMPARE finds this by the namespace of Boxes, so it must stay in testing_support; a failed
// comparison then prints the three boxes by name. The string comes from QTest::toString(), as the
// caller frees it with delete[].
char* toString(const Boxes& b) {
    return QTest::toString(QStringLiteral("dekadTxt \"%1\", BinarTxt \"%2\", hexaTxt \"%3\"")
                               .arg(b.dekad, b.binar, b.hexa));
}
} // namespace testing_support

namespace {

// One whole run of the program with the decimal screen already open. Each test makes its own, so
// no shared state or box contents pass from one test to the next, nor from one data row to the
// next.
class DecimalRun {
public:
    DecimalRun()
        : page_(testing_support::DecimalPage::opened(put_)) {}

    screens::Program& program() { return put_.program(); }
    forms::Runtime& runtime() { return put_.runtime(); }
    testing_support::MessageBoxes& boxes() { return put_.boxes(); }
    // The same object before and after an unload, since the program keeps each window for the
    // whole run; only its widget changes.
    screens::dekadikosFrm& screen() { return program().window<screens::dekadikosFrm>(); }

    void openFromMainScreen() { testing_support::MainPage(put_).openDecimal(); }

    // Looked up afresh at each call: an unload destroys the widgets, so a pointer kept over one
    // would dangle.
    forms::TextBox* box(const char* name) { return control<forms::TextBox>(screen(), name); }
    QPushButton* button(const char* name) { return control<QPushButton>(screen(), name); }

    // Replaces the entry, where typeText() on the same box adds to it: after 5, entering 12a gives
    // 12a, while typing 7 gives 57.
    void enter(const QString& entry) { page_.enter(entry); }
    Boxes shown() { return page_.shown(); }

private:
    // Declared before page_, which is built from it: members are made in this order and destroyed
    // in the reverse.
    testing_support::ProgramUnderTest put_;
    testing_support::DecimalPage page_;
};

} // namespace

// Checks the design of the screen, then its conversions, then loading and unloading. QtTest runs
// the private slots as tests; a slot ending in _data fills the table for its namesake, which runs
// once for each row.
class DekadikosTest : public QObject {
    Q_OBJECT

private slots:
    void itSaysTheDesignsTexts();
    void captionsFontsAndColours_data();
    void captionsFontsAndColours();
    void binaryBoxExplainsTheHalvingInItsTooltip();
    void windowIsSizableTitledForm1AndPlacedByTheWindowSystem();
    void resizingMovesNoControl();
    void focusStartsOnTheConvertButtonAndFollowsTheTabOrder();
    void enterAndEscapePressNoButton();

    void acceptedEntries_data();
    void acceptedEntries();
    void refusedEntriesShowTheMessageOverTheOldBoxes_data();
    void refusedEntriesShowTheMessageOverTheOldBoxes();
    void typedResultsAreOverwritten();
    void newDataEmptiesTheBoxes();
    void aListenerHearsTheResultsTheDivisionsAndTheEmptying();
    void okButtonAndCloseBoxUnloadAndTheNextLoadStartsEmpty_data();
    void okButtonAndCloseBoxUnloadAndTheNextLoadStartsEmpty();
    void showingItAgainKeepsItsBoxes();
    void keepsWorkingAfterTheMainScreenIsClosed();
};

// ---------------------------------------------------------------------------
// The design

// Every caption, the title bar, the window's name and every box's spoken
// name are the design's to the letter, and it shows no other.
void DekadikosTest::itSaysTheDesignsTexts() {
    DecimalRun run;
    const QStringList wrong = testing_support::textsDiffering(run.screen(), kTexts);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

// The pixel sizes follow from points: 12 * 4 / 3 = 16, 13.5 * 4 / 3 = 18 and 9.75 * 4 / 3 = 13.
// Text boxes have no caption, so theirs is empty and is not compared.
void DekadikosTest::captionsFontsAndColours_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption"); // labels and buttons
    QTest::addColumn<int>("pixelSize");   // points * 4 / 3
    QTest::addColumn<QColor>("colour");   // invalid: the window system's
    const auto caption = [](const char* control) { return kTexts.caption(control); };
    const QColor prompt(128, 0, 0);
    QTest::newRow("Label2") << "Label2" << caption("Label2") << 16 << prompt;
    QTest::newRow("BinarTxt") << "BinarTxt" << QString() << 13 << QColor();
    QTest::newRow("transformCmd") << "transformCmd" << caption("transformCmd") << 16 << QColor();
    QTest::newRow("Label1") << "Label1" << caption("Label1") << 16 << prompt;
    QTest::newRow("dekadTxt") << "dekadTxt" << QString() << 16 << QColor(192, 0, 0);
    QTest::newRow("lblhexa") << "lblhexa" << caption("lblhexa") << 16 << prompt;
    QTest::newRow("hexaTxt") << "hexaTxt" << QString() << 16 << QColor(0, 128, 0);
    QTest::newRow("Command1") << "Command1" << caption("Command1") << 16 << QColor();
    QTest::newRow("Command2") << "Command2" << caption("Command2") << 18 << QColor();
}

void DekadikosTest::captionsFontsAndColours() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(int, pixelSize);
    QFETCH(QColor, colour);
    DecimalRun run;
    auto* widget = run.screen().widget()->findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(widget->font().pixelSize(), pixelSize);
    QVERIFY(widget->font().bold());
    QVERIFY(!widget->font().underline());

    if (auto* label = qobject_cast<QLabel*>(widget)) {
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    } else if (auto* button = qobject_cast<forms::Button*>(widget)) {
        QCOMPARE(button->text(), caption);
        QVERIFY(button->hasPicture());
        // A button's text keeps the application's colour, so the row's colour column is not read
        // here.
        QCOMPARE(button->palette().color(QPalette::ButtonText),
                 QApplication::palette().color(QPalette::ButtonText));
    } else {
        auto* box = qobject_cast<forms::TextBox*>(widget);
        QVERIFY(box);
        QVERIFY(box->text().isEmpty());
        QVERIFY(!box->isReadOnly());
        QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        // A default-made QColor is invalid and stands for no colour of its own: BinarTxt must
        // match the application's palette, dekadTxt its own 192, 0, 0.
        QCOMPARE(box->palette().color(QPalette::Text),
                 colour.isValid() ? colour : QApplication::palette().color(QPalette::Text));
    }
}

void DekadikosTest::binaryBoxExplainsTheHalvingInItsTooltip() {
    DecimalRun run;
    const QString tip = run.box("BinarTxt")->toolTip();
    QCOMPARE(tip, testing_support::prompt(design_texts::kBinaryTip));
    // The length, in UTF-16 units, is checked apart from the text: a change of length made alike
    // to the screen and to the expected constant still fails here.
    QCOMPARE(tip.size(), 161);
    QVERIFY(run.box("dekadTxt")->toolTip().isEmpty());
    QVERIFY(run.box("hexaTxt")->toolTip().isEmpty());
}

void DekadikosTest::windowIsSizableTitledForm1AndPlacedByTheWindowSystem() {
    DecimalRun run;
    QWidget* form = run.screen().widget();
    QVERIFY(run.screen().isVisible());
    QCOMPARE(form->windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(form->size(), QSize(687, 457));
    QVERIFY(form->minimumSize() != form->maximumSize());
    const Qt::WindowFlags flags = form->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(form->palette().color(QPalette::WindowText), QColor(0, 0, 192));

    // Not centred by the program, and not at the stored 60, 360 twips (4, 24).
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A centred window would stand half its size up and left of the screen's middle: 687 / 2 = 343
    // and 457 / 2 = 228 pixels.
    QVERIFY(form->pos() != screen.center() - QPoint(687 / 2, 457 / 2));
    QVERIFY(form->pos() != QPoint(4, 24));
}

void DekadikosTest::resizingMovesNoControl() {
    DecimalRun run;
    QWidget* form = run.screen().widget();
    for (const QSize size : {QSize(900, 600), QSize(300, 200), QSize(687, 457)}) {
        form->resize(size);
        testing_support::settle();
        // Without this a window that refused the size would pass the next check for nothing.
        QCOMPARE(form->size(), size);
        for (const forms::ControlDesign& c : run.screen().description().controls)
            QVERIFY2(form->findChild<QWidget*>(c.name)->geometry() ==
                         testing_support::pixels(c.place),
                     qPrintable(QStringLiteral("%1 moved at %2x%3")
                                    .arg(c.name)
                                    .arg(size.width())
                                    .arg(size.height())));
    }
}

void DekadikosTest::focusStartsOnTheConvertButtonAndFollowsTheTabOrder() {
    DecimalRun run;
    // No widget has the keyboard focus until the window is active, so the test must wait before
    // asking for it.
    QVERIFY(QTest::qWaitForWindowActive(run.screen().widget()));
    QCOMPARE(QApplication::focusWidget(), run.button("transformCmd"));
    // Round the described order once, back to the convert button.
    QStringList order = forms::tabOrder(run.screen().description().controls);
    // The first name goes to the end: first, second, third becomes second, third, first. This fits
    // because the focus starts on the first of the order, the convert button.
    order.append(order.takeFirst());
    for (const QString& next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
}

void DekadikosTest::enterAndEscapePressNoButton() {
    DecimalRun run;
    for (const char* name : {"transformCmd", "Command1", "Command2"}) {
        // Return in a dialog can press a default or auto-default button, so both marks must be
        // off.
        QVERIFY(!run.button(name)->isDefault());
        QVERIFY(!run.button(name)->autoDefault());
    }
    // An entry of 5 would show a button pressed by a key: convert would fill the results, new data
    // would empty the entry, and OK would unload the screen.
    run.enter(QStringLiteral("5"));
    run.box("dekadTxt")->setFocus();
    QTest::keyClick(run.box("dekadTxt"), Qt::Key_Return);
    QTest::keyClick(run.box("dekadTxt"), Qt::Key_Enter);
    QTest::keyClick(run.box("dekadTxt"), Qt::Key_Escape);
    QVERIFY(run.boxes().satisfied());
    QVERIFY(run.screen().isVisible());
    QCOMPARE(run.shown(), (Boxes{"5", "", ""}));
}

// ---------------------------------------------------------------------------
// Conversions

void DekadikosTest::acceptedEntries_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("binary");
    QTest::addColumn<QString>("hex");
    QTest::newRow("zero") << "0"
                          << "0"
                          << "0";
    QTest::newRow("empty entry is zero") << ""
                                         << "0"
                                         << "0";
    QTest::newRow("one") << "1"
                         << "1"
                         << "1";
    QTest::newRow("two") << "2"
                         << "10"
                         << "2";
    QTest::newRow("five") << "5"
                          << "101"
                          << "5";
    // Sixteen digits pass, so the limit is on the value and not on the length.
    QTest::newRow("leading zeros add nothing") << "0000000000000005"
                                               << "101"
                                               << "5";
    // 1073741823 is 2^30 - 1. Its thirty bits in groups of four from the right are seven of 1111
    // and a leading 11, hence 3 and seven Fs.
    QTest::newRow("largest: thirty ones") << "1073741823" << QString(30, u'1') << "3FFFFFFF";
}

void DekadikosTest::acceptedEntries() {
    QFETCH(QString, entry);
    QFETCH(QString, binary);
    QFETCH(QString, hex);
    DecimalRun run;
    run.enter(entry);
    ANSWERED_CLICK(run.boxes(), run.button("transformCmd"));
    // The entry box keeps what was typed: an empty entry stays empty beside 0 and 0, and the
    // leading zeros stay beside 101 and 5.
    QCOMPARE(run.shown(), (Boxes{entry, binary, hex}));
    // A second press of the same entry gives the same results.
    ANSWERED_CLICK(run.boxes(), run.button("transformCmd"));
    QCOMPARE(run.shown(), (Boxes{entry, binary, hex}));
}

void DekadikosTest::refusedEntriesShowTheMessageOverTheOldBoxes_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("message");
    // 2^30, one more than the largest accepted entry.
    QTest::newRow("two to the thirty") << "1073741824" << kTooBig;
    // Too large for 32 bits as well, so the reading must not wrap round to a value within the
    // limit.
    QTest::newRow("eleven nines") << QString(11, u'9') << kTooBig;
    QTest::newRow("letter at the end") << "12a" << kNotDecimal;
    QTest::newRow("minus sign") << "-5" << kNotDecimal;
    QTest::newRow("plus sign") << "+5" << kNotDecimal;
    QTest::newRow("space before") << " 7" << kNotDecimal;
    QTest::newRow("space after") << "7 " << kNotDecimal;
    QTest::newRow("decimal point") << "1.0" << kNotDecimal;
    // Unicode counts these as decimal digits, yet the screen must refuse them as it does letters.
    QTest::newRow("full-width digits") << QStringLiteral(u"１２") << kNotDecimal;
    // Both reasons to refuse apply here; the wrong character is the one reported.
    QTest::newRow("letter before a too-big value") << "a" + QString(11, u'9') << kNotDecimal;
}

// Converts 5 first, so the result boxes hold 101 and 5 when the refused entry comes. That tells
// apart the two moments checked below: old results during the message, empty boxes after it.
void DekadikosTest::refusedEntriesShowTheMessageOverTheOldBoxes() {
    QFETCH(QString, entry);
    QFETCH(QString, message);
    DecimalRun run;
    run.enter(QStringLiteral("5"));
    ANSWERED_CLICK(run.boxes(), run.button("transformCmd"));
    run.enter(entry);
    // The box must hold the entry whole, spaces and letters included: the refusal is to come from
    // the conversion and not from the typing.
    QCOMPARE(run.box("dekadTxt")->text(), entry);

    // While the message is up, the boxes still show what they held.
    Boxes duringMessage;
    // The expectation is set before the click. Its function runs while the message is up and
    // captures duringMessage by reference, so that variable must live until the click returns.
    run.boxes().expect(message, [&] { duringMessage = run.shown(); });
    ANSWERED_CLICK(run.boxes(), run.button("transformCmd"));
    QCOMPARE(duringMessage, (Boxes{entry, "101", "5"}));
    QCOMPARE(run.shown(), (Boxes{"", "", ""}));

    // One message only, with a single OK button, no icon, and the program's other windows blocked
    // while it is up.
    QCOMPARE(run.boxes().seen().size(), 1);
    const testing_support::SeenBox& box = run.boxes().seen().first();
    QCOMPARE(box.icon, int(QMessageBox::NoIcon));
    QCOMPARE(box.buttons, 1);
    QVERIFY(box.okButton);
    QVERIFY(box.applicationModal);
    QCOMPARE(box.title, screens::kApplicationTitle);

    // After the refusal the next conversion is as the first after loading.
    run.enter(QStringLiteral("6"));
    ANSWERED_CLICK(run.boxes(), run.button("transformCmd"));
    QCOMPARE(run.shown(), (Boxes{"6", "110", "6"}));
}

// The result boxes are not read-only, so a student can type in them; a conversion must replace
// that text and neither read it nor add to it.
void DekadikosTest::typedResultsAreOverwritten() {
    DecimalRun run;
    testing_support::typeText(run.box("BinarTxt"), QStringLiteral("abc"));
    testing_support::typeText(run.box("hexaTxt"), QStringLiteral("12a"));
    QCOMPARE(run.box("hexaTxt")->text(), QStringLiteral("12a"));
    run.enter(QStringLiteral("10"));
    ANSWERED_CLICK(run.boxes(), run.button("transformCmd"));
    QCOMPARE(run.shown(), (Boxes{"10", "1010", "A"}));
}

void DekadikosTest::newDataEmptiesTheBoxes() {
    DecimalRun run;
    run.enter(QStringLiteral("255"));
    ANSWERED_CLICK(run.boxes(), run.button("transformCmd"));
    QCOMPARE(run.shown(), (Boxes{"255", "11111111", "FF"}));
    ANSWERED_CLICK(run.boxes(), run.button("Command1"));
    QCOMPARE(run.shown(), (Boxes{"", "", ""}));
    QVERIFY(run.screen().isVisible());
    run.enter(QStringLiteral("5"));
    ANSWERED_CLICK(run.boxes(), run.button("transformCmd"));
    QCOMPARE(run.shown(), (Boxes{"5", "101", "5"}));
}

// Both results said where they appear, in the listener's form; the binary
// box tells the divisions that gave it, after the tooltip; emptying is said.
void DekadikosTest::aListenerHearsTheResultsTheDivisionsAndTheEmptying() {
    DecimalRun run;
    run.enter(QStringLiteral("6"));
    ANSWERED_CLICK(run.boxes(), run.button("transformCmd"));
    QCOMPARE(testing_support::announced(run.screen()),
             QStringLiteral(u"Ο ΑΝΤΙΣΤΟΙΧΟΣ ΔΥΑΔΙΚΟΣ ΕΙΝΑΙ, 1 1 0. Ο ΑΝΤΙΣΤΟΙΧΟΣ ΔΕΚΑΕΞΑΔΙΚΟΣ "
                            u"ΕΙΝΑΙ, 6"));
    // The interface is kept and asked again after the emptying; that holds because the screen, and
    // so the box, stays loaded to the end of the test.
    QAccessibleInterface* binary = QAccessible::queryAccessibleInterface(run.box("BinarTxt"));
    // For 6: 6 / 2 = 3 remainder 0, then 3 / 2 = 1 remainder 1, and a quotient of 1 ends it. The
    // last quotient, then the remainders from last to first, give 1, 1, 0.
    QCOMPARE(binary->text(QAccessible::Description),
             QStringLiteral(u"Το αποτέλεσμα βγαίνει κάνοντας διαδοχικές διαιρέσεις με το 2 έως "
                            u"ότου το πηλίκο βγει 1. Ο αντίστοιχος δυαδικός είναι το σύνολο των "
                            u"υπολοίπων με το τελικό πηλίκο. ΔΙΑΙΡΟΥΜΕ ΔΙΑΔΟΧΙΚΑ ΜΕ ΤΟ 2. 6 "
                            u"ΔΙΑ 2, ΠΗΛΙΚΟ 3, ΥΠΟΛΟΙΠΟ 0. 3 ΔΙΑ 2, ΠΗΛΙΚΟ 1, ΥΠΟΛΟΙΠΟ 1. ΤΟ "
                            u"ΤΕΛΙΚΟ ΠΗΛΙΚΟ ΕΙΝΑΙ 1. ΜΕ ΤΟ ΤΕΛΙΚΟ ΠΗΛΙΚΟ ΠΡΩΤΟ ΚΑΙ ΤΑ "
                            u"ΥΠΟΛΟΙΠΑ ΑΠΟ ΤΟ ΤΕΛΕΥΤΑΙΟ ΣΤΟ ΠΡΩΤΟ, Ο ΔΥΑΔΙΚΟΣ ΑΡΙΘΜΟΣ ΕΙΝΑΙ 1 "
                            u"1 0."));
    ANSWERED_CLICK(run.boxes(), run.button("Command1"));
    QCOMPARE(testing_support::announced(run.screen()), QStringLiteral(u"ΤΑ ΠΛΑΙΣΙΑ ΑΔΕΙΑΣΑΝ"));
    // The divisions belong to a result, so they leave the description with it.
    QVERIFY(!binary->text(QAccessible::Description).contains(QStringLiteral(u"ΔΙΑΙΡΟΥΜΕ")));
    run.enter(QStringLiteral("12a"));
    run.boxes().expect(testing_support::kNotDecimal);
    ANSWERED_CLICK(run.boxes(), run.button("transformCmd"));
    QCOMPARE(testing_support::announced(run.screen()), QStringLiteral(u"ΤΑ ΠΛΑΙΣΙΑ ΑΔΕΙΑΣΑΝ"));
}

// ---------------------------------------------------------------------------
// Loading and unloading

void DekadikosTest::okButtonAndCloseBoxUnloadAndTheNextLoadStartsEmpty_data() {
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("OK button") << false;
    QTest::newRow("close box") << true;
}

void DekadikosTest::okButtonAndCloseBoxUnloadAndTheNextLoadStartsEmpty() {
    QFETCH(bool, byCloseBox);
    DecimalRun run;
    run.enter(QStringLiteral("5"));
    ANSWERED_CLICK(run.boxes(), run.button("transformCmd"));
    // Turns null when the widget is destroyed, which tells an unloaded window from a hidden one.
    QPointer<QWidget> first = run.screen().widget();
    if (byCloseBox)
        first->close();
    else
        ANSWERED_CLICK(run.boxes(), run.button("Command2"));
    QVERIFY(!run.screen().isLoaded());
    // isLoaded() must be false at once, but the widget may be destroyed a little later, so its end
    // is checked only after settling.
    testing_support::settle();
    QVERIFY(first.isNull());
    QVERIFY(run.program().window<screens::sarvon>().isVisible());

    run.openFromMainScreen();
    QVERIFY(run.screen().isVisible());
    QCOMPARE(run.shown(), (Boxes{"", "", ""}));
    run.enter(QStringLiteral("2"));
    ANSWERED_CLICK(run.boxes(), run.button("transformCmd"));
    QCOMPARE(run.shown(), (Boxes{"2", "10", "2"}));
}

void DekadikosTest::showingItAgainKeepsItsBoxes() {
    DecimalRun run;
    run.enter(QStringLiteral("5"));
    ANSWERED_CLICK(run.boxes(), run.button("transformCmd"));
    QPointer<QWidget> first = run.screen().widget();
    // Typed after the conversion and not converted: the entry becomes 57, while 101 and 5 still
    // belong to 5. A reload would empty all three, so the last check tells showing from loading.
    testing_support::typeText(run.box("dekadTxt"), QStringLiteral("7"));
    run.openFromMainScreen();
    QCOMPARE(run.screen().widget(), first.data());
    QCOMPARE(run.shown(), (Boxes{"57", "101", "5"}));
}

void DekadikosTest::keepsWorkingAfterTheMainScreenIsClosed() {
    DecimalRun run;
    QTest::mouseClick(control<QPushButton>(run.program().window<screens::sarvon>(), "Command5"),
                      Qt::LeftButton);
    testing_support::settle();
    QVERIFY(!run.program().window<screens::sarvon>().isLoaded());
    QVERIFY(run.screen().isVisible());
    QCOMPARE(run.runtime().ended(), false);

    // Both an accepted and a refused entry are tried, as neither path may need the main screen.
    run.enter(QStringLiteral("1073741823"));
    ANSWERED_CLICK(run.boxes(), run.button("transformCmd"));
    QCOMPARE(run.shown(), (Boxes{"1073741823", QString(30, u'1'), "3FFFFFFF"}));
    run.enter(QStringLiteral("x"));
    run.boxes().expect(kNotDecimal);
    ANSWERED_CLICK(run.boxes(), run.button("transformCmd"));
    QCOMPARE(run.shown(), (Boxes{"", "", ""}));
}

// Makes the QApplication and runs the slots. The .moc file included after it holds the meta-object
// code that Q_OBJECT asks for; a class declared in a .cpp needs it included there.
QTEST_MAIN(DekadikosTest)
#include "dekadikos_test.moc"
