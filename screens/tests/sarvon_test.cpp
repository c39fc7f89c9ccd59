// The main screen driven as a student drives it: typing into its boxes,
// pressing its buttons and answering its message boxes.
#include "logic/conversions.h"

#include "forms/button.h"
#include "forms/text.h"
#include "forms/text_box.h"
#include "logic/messages.h"
#include "screens/Form3.h"
#include "screens/sarvon.h"
#include "screens/sarvon3.h"
#include "tests/support/gui_fixture.h"
#include "tests/support/pages/main_page.h"
#include "tests/support/prompts.h"
#include "tests/support/window_texts.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QtTest>

#include <optional>

using testing_support::control;
using testing_support::ProgramUnderTest;

using testing_support::explanations;
using testing_support::kNotBinary;
using testing_support::kTooLong;

namespace {
// Gives a UTF-32 text from the shared state as a QString, so that QCOMPARE can set it against a
// literal.
QString q(std::u32string_view text) {
    return testing_support::prompt(text);
}

// What the main screen says, as the design writes it; a comment names the
// Latin letters among the Greek ones.
const testing_support::WindowTexts kTexts = {
    .title = U"Form2",
    .accessibleName = U"Η ΚΥΡΙΑ ΟΘΟΝΗ, ΜΕΤΑΤΡΟΠΗ ΑΠΟ ΔΥΑΔΙΚΟ ΣΕ ΔΕΚΑΕΞΑΔΙΚΟ",
    .captions =
        {
            {"Label1", U"ΔΩΣΕ ΤΟ ΔΥΑΔΙΚΟ ΑΡΙΘΜΟ -->"},
            {"Command1", U"ΜΕΤΑΤΡΟΠΗ ΣΕ ΔΕΚΑΕΞΑΔΙΚΟ"},
            {"Command3", U"ΕΙΣΑΓΩΓΗ ΝΕΩΝ ΣΤΟΙΧΕΙΩΝ"},
            {"Label2", U"Ο ΑΝΤΙΣΤΟΙΧΟΣ ΔΕΚΑΕΞΑΔΙΚΟΣ -->"},
            {"Command2", U"ΠΑΡΟΥΣΙΑΣΗ ΤΩΝ ΤΡΟΠΩΝ ΠΟΥ ΓΙΝΕΤΑΙ Η ΜΕΤΑΡΟΠΗ"},
            {"Command6", U"MEΤΑΤΡΟΠΗ ΑΠΟ ΔΕΚΑΔΙΚΟ ΣΕ ΔΥΑΔΙΚΟ ΚΑΙ ΔΕΚΑΕΞΑΔΙΚΟ"}, // Latin: M E
            {"Command4", U"ΣΥΜΠΛΗΡΩΜΑ"},
            {"Command5", U"OK"}, // Latin: O K
        },
    .spokenNames =
        {
            {"Text1", U"ΔΩΣΕ ΤΟ ΔΥΑΔΙΚΟ ΑΡΙΘΜΟ"},
            {"Text2", U"Ο ΑΝΤΙΣΤΟΙΧΟΣ ΔΕΚΑΕΞΑΔΙΚΟΣ"},
            {"Text3", U"ΟΙ ΤΕΤΡΑΔΕΣ ΤΩΝ ΔΥΑΔΙΚΩΝ ΨΗΦΙΩΝ"},
        },
};
} // namespace

// Qt Test calls init before each test function, and before each row of a data-driven one, so they
// all start from a new program with its main screen open and nothing converted. The pattern
// throughout is to type an entry, register the expected message boxes in order, and only then
// press the button that raises them. After that the boxes, the buttons' enabled state and the
// program's shared state are compared.
class SarvonTest : public QObject {
    Q_OBJECT

private:
    // Empty outside a test: init fills it and cleanup empties it. The helpers below dereference it
    // unchecked, so they may be called only between those two.
    std::optional<ProgramUnderTest> p;

    // The window and its controls are looked up again on every call and never stored. Tests that
    // close the main screen and open it again depend on this, because a control pointer kept from
    // before would belong to the closed window.
    screens::sarvon& main() { return p->program().window<screens::sarvon>(); }
    forms::TextBox* box(const char* name) { return control<forms::TextBox>(main(), name); }
    forms::Button* button(const char* name) { return control<forms::Button>(main(), name); }

    // The way a student gets here: the start screen's start button.
    void openMainScreen() {
        // QVERIFY returns only from the function it stands in. When called from init, a failure
        // here makes Qt Test skip the test function; when called from the middle of a test, the
        // failure is recorded but the caller goes on.
        testing_support::MainPage::opened(*p);
        QVERIFY(main().isVisible());
        // Tests that ask QApplication for the focus widget need the window to be active first, and
        // activation arrives from the window system some time after showing.
        QVERIFY(QTest::qWaitForWindowActive(main().widget()));
    }

    void type(const char* boxName, const QString& text) {
        testing_support::Page::enter(box(boxName), text);
    }

    // Converts an entry, answering the three explanations.
    void convert(const QString& entry, const QStringList& messages) {
        // The messages are the three texts in the order they appear, as explanations() builds them
        // from the typed length, the number of zeros added and the padded entry. For 110110 that
        // is 6, 2 and 00110110.
        testing_support::MainPage(*p).convert(entry, messages);
    }

private slots:
    void init() {
        // Building the program here and not in the constructor gives every row its own shared
        // state, so no row can pass on values left by the one before.
        p.emplace();
        openMainScreen();
    }
    // Qt Test also runs this after a failed test, so a program left half way through a conversion
    // does not reach the next one.
    void cleanup() { p.reset(); }

    // A freshly loaded screen has truly empty boxes. Later tests expect a single space where a
    // refusal or the new data button has emptied a box, so the two cases must not be mixed up.
    void aFreshMainScreenHasEmptyBoxesAndOnlyTheMethodsButtonDisabled() {
        QCOMPARE(box("Text1")->text(), QString());
        QCOMPARE(box("Text2")->text(), QString());
        QCOMPARE(box("Text3")->text(), QString());
        // The window itself was found visible in init, so a false here means that the box is
        // hidden on its own account.
        QVERIFY(!box("Text3")->isVisible());
        QVERIFY(!button("Command2")->isEnabled());
        for (const char* name : {"Command1", "Command3", "Command4", "Command5", "Command6"})
            QVERIFY2(button(name)->isEnabled(), name);
        QCOMPARE(QApplication::focusWidget(), box("Text1"));
        QCOMPARE(main().widget()->windowTitle(), QStringLiteral("Form2"));
    }

    // The zeros column is what brings the entry up to a multiple of four digits: 110110 has six,
    // so two are added and 00110110 is split into 0011 and 0110, giving 3 and 6. The groups column
    // starts with one space and has two spaces after each group, the last one included, so its
    // trailing spaces matter to the comparison.
    void anAcceptedEntryIsExplainedThenShownInHexadecimal_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("zeros");
        QTest::addColumn<QString>("padded");
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("groups");
        QTest::newRow("101 gets one zero") << "101" << 1 << "0101"
                                           << "5"
                                           << " 0101  ";
        QTest::newRow("1111 gets none") << "1111" << 0 << "1111"
                                        << "F"
                                        << " 1111  ";
        QTest::newRow("110110 gets two") << "110110" << 2 << "00110110"
                                         << "36"
                                         << " 0011  0110  ";
        // Nine digits need three zeros to make twelve. The two groups that are all zeros must
        // still give a digit each, hence 100 and not 1.
        QTest::newRow("1 and eight zeros gets three") << "100000000" << 3 << "000100000000"
                                                      << "100"
                                                      << " 0001  0000  0000  ";
        // Typed zeros count towards the length, so 0011 is already a full group and gets no
        // padding, yet its hexadecimal form is 3 and not 03.
        QTest::newRow("typed leading zeros stay") << "0011" << 0 << "0011"
                                                  << "3"
                                                  << " 0011  ";
        // Nothing typed is accepted, not refused. Its length is a multiple of four already, so
        // nothing is added, and with no group to write only the leading space remains.
        QTest::newRow("the empty entry is zero") << "" << 0 << ""
                                                 << "0"
                                                 << " ";
        // Thirty digits and two zeros make eight groups: 0011 gives the 3 and the seven groups of
        // 1111 give the seven Fs.
        QTest::newRow("thirty ones, the longest")
            << QString(30, QLatin1Char('1')) << 2 << "00" + QString(30, QLatin1Char('1'))
            << "3FFFFFFF"
            << " 0011" + QString("  1111").repeated(7) + "  ";
    }
    void anAcceptedEntryIsExplainedThenShownInHexadecimal() {
        QFETCH(QString, entry);
        QFETCH(int, zeros);
        QFETCH(QString, padded);
        QFETCH(QString, hex);
        QFETCH(QString, groups);

        // Until the last explanation is dismissed the result is not there yet.
        type("Text1", entry);
        const QStringList messages = explanations(int(entry.size()), zeros, padded);
        p->boxes().expect(messages[0]);
        p->boxes().expect(messages[1]);
        // The check runs while the third box is still up. Text2 is empty then because each row
        // starts on a fresh screen, so any text found there would have been written too early.
        p->boxes().expect(messages[2], [&] { QCOMPARE(box("Text2")->text(), QString()); });
        ANSWERED_CLICK(p->boxes(), button("Command1"));

        QCOMPARE(box("Text1")->text(), entry);
        QCOMPARE(box("Text2")->text(), hex);
        QCOMPARE(box("Text3")->text(), groups);
        QVERIFY(button("Command2")->isEnabled());
        QVERIFY(button("Command4")->isEnabled());

        // The same entry again gives the same explanations and texts.
        p->boxes().expect(messages);
        ANSWERED_CLICK(p->boxes(), button("Command1"));
        // The list of seen texts keeps growing through the test. The first press put three in it,
        // so skipping three leaves those of the second press.
        QCOMPARE(p->boxes().seenTexts().mid(3), messages);
        QCOMPARE(box("Text2")->text(), hex);
        QCOMPARE(box("Text3")->text(), groups);
    }

    // Both kinds of message are covered: three explanations from the conversion and one refusal,
    // which makes the four boxes counted below.
    void theMessageBoxesHaveNoIconOneOkButtonAndTheProgramTitle() {
        convert("101", explanations(3, 1, "0101"));
        type("Text1", "2");
        p->boxes().expect(kNotBinary);
        ANSWERED_CLICK(p->boxes(), button("Command1"));
        QCOMPARE(p->boxes().seen().size(), 4);
        for (const testing_support::SeenBox& b : p->boxes().seen()) {
            QCOMPARE(b.icon, int(QMessageBox::NoIcon));
            QCOMPARE(b.buttons, 1);
            QVERIFY(b.okButton);
            QVERIFY(b.applicationModal);
            QCOMPARE(b.title, screens::kApplicationTitle);
        }
    }

    // Length is judged only after the digits: 31 ones are too long, but 30 ones and a letter, also
    // 31 characters, are reported as not binary. Spaces are not trimmed. The full-width digits are
    // decimal digits to Unicode, so the check has to accept the characters 0 and 1 themselves and
    // not whatever counts as a digit.
    void aRefusedConversionEmptiesTheEntryAndDisablesTheMethods_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("message");
        QTest::newRow("a 2 among the digits") << "102" << kNotBinary;
        QTest::newRow("only the first character is bad") << "2101" << kNotBinary;
        QTest::newRow("a space before") << " 101" << kNotBinary;
        QTest::newRow("a space between") << "10 1" << kNotBinary;
        QTest::newRow("a space after") << "101 " << kNotBinary;
        QTest::newRow("letter O and letter l") << "Ol" << kNotBinary;
        QTest::newRow("full-width digits") << QStringLiteral(u"１０") << kNotBinary;
        QTest::newRow("Greek letters") << QStringLiteral(u"ΑΒ") << kNotBinary;
        QTest::newRow("31 binary digits") << QString(31, QLatin1Char('1')) << kTooLong;
        QTest::newRow("31 characters with a letter")
            << QString(30, QLatin1Char('1')) + "x" << kNotBinary;
    }
    void aRefusedConversionEmptiesTheEntryAndDisablesTheMethods() {
        QFETCH(QString, entry);
        QFETCH(QString, message);
        // An accepted conversion comes first so that there is something to lose: a result, the
        // groups and an enabled methods button.
        convert("110110", explanations(6, 2, "00110110"));
        QVERIFY(button("Command2")->isEnabled());

        type("Text1", entry);
        // While the message is up the boxes still hold what they held.
        p->boxes().expect(message, [&] {
            // A failed QCOMPARE in here leaves only the callback, but it still marks the test as
            // failed.
            QCOMPARE(box("Text1")->text(), entry);
            QCOMPARE(box("Text2")->text(), QStringLiteral("36"));
        });
        ANSWERED_CLICK(p->boxes(), button("Command1"));

        QCOMPARE(box("Text1")->text(), QString());
        // A refusal writes one space into the result box, while the entry box above becomes really
        // empty.
        QCOMPARE(box("Text2")->text(), QStringLiteral(" "));
        // The groups of the last accepted conversion stay in the hidden box.
        QCOMPARE(box("Text3")->text(), QStringLiteral(" 0011  0110  "));
        QVERIFY(!button("Command2")->isEnabled());
        QVERIFY(button("Command4")->isEnabled());
        // A refusal leaves the last conversion's value behind.
        QCOMPARE(p->program().state().timi, 54.0);
    }

    void aPastedEntryOfFortyThousandCharactersIsRefusedAsTooLong() {
        // The box itself sets no limit, so the whole entry reaches the check.
        QApplication::clipboard()->setText(QString(40000, QLatin1Char('0')));
        box("Text1")->setFocus();
        QTest::keyClick(box("Text1"), Qt::Key_V, Qt::ControlModifier);
        // Shows that the paste arrived whole. A QLineEdit left at its default maximum of 32767
        // characters would have cut it, and the refusal below would then prove less than it seems
        // to.
        QCOMPARE(box("Text1")->text().size(), 40000);
        p->boxes().expect(kTooLong);
        ANSWERED_CLICK(p->boxes(), button("Command1"));
        QCOMPARE(box("Text1")->text(), QString());
        QCOMPARE(box("Text2")->text(), QStringLiteral(" "));
    }

    // The two refusals differ in what they do to Command4 itself: only an entry that is too long
    // disables it. The same entry refused through Command1 leaves Command4 enabled, as the refused
    // conversions above check.
    void complementRefusals_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("complementStaysEnabled");
        QTest::newRow("not binary leaves the button") << "102" << kNotBinary << true;
        QTest::newRow("too long disables it") << QString(31, QLatin1Char('0')) << kTooLong << false;
    }
    void complementRefusals() {
        QFETCH(QString, entry);
        QFETCH(QString, message);
        QFETCH(bool, complementStaysEnabled);
        // Converting 1 first enables the methods button and fills the groups with 0001, so the
        // checks below can tell that a refused complement touches neither.
        convert("1", explanations(1, 3, "0001"));

        type("Text1", entry);
        p->boxes().expect(message);
        ANSWERED_CLICK(p->boxes(), button("Command4"));
        QCOMPARE(box("Text1")->text(), QString());
        QCOMPARE(box("Text2")->text(), QStringLiteral(" "));
        QCOMPARE(box("Text3")->text(), QStringLiteral(" 0001  "));
        QCOMPARE(button("Command4")->isEnabled(), complementStaysEnabled);
        QVERIFY(button("Command2")->isEnabled()); // the complement leaves the methods alone
        QVERIFY(!p->program().window<screens::sarvon3>().isLoaded());
    }

    void theComplementButtonComesBackWithAnAcceptedConversion() {
        type("Text1", QString(31, QLatin1Char('1')));
        p->boxes().expect(kTooLong);
        ANSWERED_CLICK(p->boxes(), button("Command4"));
        QVERIFY(!button("Command4")->isEnabled());

        // The conversion types its own entry, which it must, since the refusal has emptied Text1.
        convert("11", explanations(2, 2, "0011"));
        QVERIFY(button("Command4")->isEnabled());
    }

    void theComplementButtonComesBackWhenTheScreenIsLoadedAgain() {
        type("Text1", QString(31, QLatin1Char('1')));
        p->boxes().expect(kTooLong);
        ANSWERED_CLICK(p->boxes(), button("Command4"));
        QVERIFY(!button("Command4")->isEnabled());

        // Closing and reopening goes through the same program object, so the button's return comes
        // from loading the screen again and not from a new program.
        QTest::mouseClick(button("Command5"), Qt::LeftButton);
        QVERIFY(!main().isLoaded());
        openMainScreen();
        QVERIFY(button("Command4")->isEnabled());
        QVERIFY(!button("Command2")->isEnabled());
    }

    // No conversion is needed beforehand. The leading zero of 0110 is counted, so both counts are
    // 4, and the result box stays empty because the complement writes nothing into it.
    void anAcceptedComplementOpensTheComplementScreen() {
        type("Text1", "0110");
        ANSWERED_CLICK(p->boxes(), button("Command4"));
        QVERIFY(p->program().window<screens::sarvon3>().isVisible());
        QCOMPARE(p->program().state().plithos, logic::Count{4});
        QCOMPARE(p->program().state().mikos, logic::Count{4});
        QCOMPARE(box("Text1")->text(), QStringLiteral("0110"));
        QCOMPARE(box("Text2")->text(), QString());
    }

    // Unlike a refused conversion, new data also clears the groups and leaves the methods button
    // enabled. The two counts go back to zero, while the value and the hexadecimal text survive:
    // 10101 is 16 + 4 + 1 = 21, or 15 in hexadecimal.
    void newDataEmptiesTheBoxesAndKeepsTheLastConversion() {
        convert("10101", explanations(5, 3, "00010101"));
        QTest::mouseClick(button("Command3"), Qt::LeftButton);
        QCOMPARE(box("Text1")->text(), QString());
        QCOMPARE(box("Text2")->text(), QStringLiteral(" "));
        QCOMPARE(box("Text3")->text(), QStringLiteral(" "));
        QVERIFY(button("Command2")->isEnabled());
        const logic::Module1& state = p->program().state();
        QCOMPARE(state.plithos, logic::Count{0});
        QCOMPARE(state.mikos, logic::Count{0});
        QCOMPARE(state.timi, 21.0);
        QCOMPARE(q(state.dekaexa), QStringLiteral("15"));
    }

    // What a listener hears of a conversion: each explanation as its box
    // opens, said with the box's title and read as a listener reads it, the
    // result where it appears, and the boxes emptied by new data or after a
    // refusal.
    void aListenerHearsTheExplanationsTheResultAndTheEmptying() {
        convert("110110", explanations(6, 2, "00110110"));
        QStringList said;
        for (const testing_support::SeenBox& b : p->boxes().seen()) {
            said << b.spokenName;
            // The spoken name of the button is in Greek letters, whereas the caption of Command5
            // is compared with a Latin OK.
            QCOMPARE(b.spokenButton, QStringLiteral(u"ΟΚ"));
        }
        QCOMPARE(said, (QStringList{
                           QStringLiteral(u"ΣΥΣΤΗΜΑΤΑ ΑΡΙΘΜΗΣΗΣ, ΤΟ ΠΛΗΘΟΣ ΤΩΝ BITS ΠΟΥ ΔΩΣΑΤΕ "
                                          u"ΕΙΝΑΙ, 6"),
                           QStringLiteral(u"ΣΥΣΤΗΜΑΤΑ ΑΡΙΘΜΗΣΗΣ, ΘΑ ΠΡΟΣΤΕΘΟΥΝ, 2 ΜΗΔΕΝΙΚΑ "
                                          u"ΣΤΗΝ ΑΡΧΗ ΤΟΥ ΔΥΑΔΙΚΟΥ ΑΡΙΘΜΟΥ"),
                           QStringLiteral(u"ΣΥΣΤΗΜΑΤΑ ΑΡΙΘΜΗΣΗΣ, ΔΗΛΑΔΗ Ο ΔΥΑΔΙΚΟΣ ΑΡΙΘΜΟΣ "
                                          u"ΕΓΙΝΕ 0 0 1 1, 0 1 1 0"),
                       }));
        // The digits are announced one by one, so 36 is heard as 3 6 and not as a number.
        QCOMPARE(testing_support::announced(main()),
                 QStringLiteral(u"Ο ΑΝΤΙΣΤΟΙΧΟΣ ΔΕΚΑΕΞΑΔΙΚΟΣ, 3 6"));
        QTest::mouseClick(button("Command3"), Qt::LeftButton);
        QCOMPARE(testing_support::announced(main()), QStringLiteral(u"ΤΑ ΠΛΑΙΣΙΑ ΑΔΕΙΑΣΑΝ"));
        // This conversion puts another announcement between the two emptyings. Without it the last
        // check could be met by the text left over from the new data button.
        convert("11", explanations(2, 2, "0011"));
        QCOMPARE(testing_support::announced(main()),
                 QStringLiteral(u"Ο ΑΝΤΙΣΤΟΙΧΟΣ ΔΕΚΑΕΞΑΔΙΚΟΣ, 3"));
        type("Text1", "2");
        p->boxes().expect(kNotBinary);
        ANSWERED_CLICK(p->boxes(), button("Command1"));
        QCOMPARE(testing_support::announced(main()), QStringLiteral(u"ΤΑ ΠΛΑΙΣΙΑ ΑΔΕΙΑΣΑΝ"));
    }

    void eachProgramHasItsOwnSharedState() {
        convert("10101", explanations(5, 3, "00010101"));
        // The second program lives alongside the first, so state shared between them would show up
        // as 21 here or as a changed value in the first one below.
        ProgramUnderTest second;
        const logic::Module1& fresh = second.program().state();
        QCOMPARE(fresh.timi, 0.0);
        QCOMPARE(fresh.plithos, logic::Count{0});
        QVERIFY(fresh.psifia.empty());
        QCOMPARE(p->program().state().timi, 21.0);
    }

    void enterAndEscapeInABoxPressNoButton() {
        type("Text1", "101");
        // Text3 is left out because it is hidden. Return and Enter are separate keys to Qt, the
        // second being the one on the number pad, so both are tried.
        for (const char* name : {"Text1", "Text2"}) {
            box(name)->setFocus();
            QTest::keyClick(box(name), Qt::Key_Return);
            QTest::keyClick(box(name), Qt::Key_Enter);
            QTest::keyClick(box(name), Qt::Key_Escape);
        }
        // Lets events that were queued by the keys run before the absence of message boxes is
        // checked. A press of Command1 would have shown up as an explanation of 101, and a press
        // of Command5 as a closed window.
        QTest::qWait(50);
        QVERIFY2(p->boxes().seen().isEmpty(), "a key pressed a button");
        QCOMPARE(box("Text1")->text(), QStringLiteral("101"));
        QCOMPARE(box("Text2")->text(), QString());
        QVERIFY(main().isVisible());
    }

    void textTypedIntoTheResultBoxStaysUntilTheNextConversion() {
        // The result box is filled before the entry, which shows that typing an entry does not
        // clear it. Only the conversion replaces ABC.
        type("Text2", "ABC");
        type("Text1", "11");
        QCOMPARE(box("Text2")->text(), QStringLiteral("ABC"));
        p->boxes().expect(explanations(2, 2, "0011"));
        ANSWERED_CLICK(p->boxes(), button("Command1"));
        QCOMPARE(box("Text2")->text(), QStringLiteral("3"));
    }

    void theOkButtonClosesOnlyTheMainScreen() {
        convert("111", explanations(3, 1, "0111"));
        QTest::mouseClick(button("Command5"), Qt::LeftButton);
        QVERIFY(!main().isLoaded());
        QVERIFY(p->program().window<screens::Form3>().isVisible());
        // Closing this screen does not end the program: the start screen is still there and no
        // finish has been counted.
        QCOMPARE(p->finishedCount(), 0);

        // The start button brings a freshly loaded main screen.
        openMainScreen();
        QCOMPARE(box("Text1")->text(), QString());
        QCOMPARE(box("Text2")->text(), QString());
        QVERIFY(!button("Command2")->isEnabled());
        // The value of 111 outlives the window because it belongs to the program and not to the
        // screen, while the count is zero again once the screen has been reopened.
        QCOMPARE(p->program().state().timi, 7.0);
        QCOMPARE(p->program().state().plithos, logic::Count{0});
    }

    void theCloseBoxClosesTheMainScreenAsItsOkButtonDoes() {
        main().widget()->close();
        QVERIFY(!main().isLoaded());
        QVERIFY(p->program().window<screens::Form3>().isVisible());
        QCOMPARE(p->finishedCount(), 0);
    }

    // The design's order, less what cannot take the focus: the hidden box of
    // groups always, the methods button until a conversion is accepted.
    void theFocusMovesInTheDesignsTabOrder_data() {
        // The skipped names must match what is disabled or hidden in that row, since the expected
        // order is the design's order without them.
        QTest::addColumn<bool>("methodsEnabled");
        QTest::addColumn<QStringList>("skipped");
        QTest::newRow("methods disabled") << false << QStringList{"Text3", "Command2"};
        QTest::newRow("methods enabled") << true << QStringList{"Text3"};
    }
    void theFocusMovesInTheDesignsTabOrder() {
        QFETCH(bool, methodsEnabled);
        QFETCH(QStringList, skipped);
        if (methodsEnabled)
            convert("1", explanations(1, 3, "0001"));
        main().widget()->activateWindow();
        // A conversion opens and closes message boxes, which can take the activation away, and
        // focus is reliable only in the active window.
        QVERIFY(QTest::qWaitForWindowActive(main().widget()));
        box("Text1")->setFocus();
        QCOMPARE(QApplication::focusWidget(), box("Text1"));
        // Pressing Tab once per name gives one name more than there are presses, because the list
        // begins with the box that had the focus before the first one. That is why Text1 stands at
        // both ends of the expected list.
        const QStringList order = testing_support::tabOrder(main(), skipped);
        QCOMPARE(order.first(), QStringLiteral("Text1"));
        // Once round the window and back to the entry.
        QCOMPARE(testing_support::focusAfterTabs(order.size()), order + QStringList{"Text1"});
    }

    // The places of its controls: screens/tests/design_test.cpp, from its description.
    void theWindowIsFixedAtItsDesignSize() {
        // At 96 dots per inch a pixel is 15 twips, so 8010 / 15 = 534 and 8865 / 15 = 591.
        QCOMPARE(main().widget()->size(), QSize(534, 591)); // 8010 x 8865 twips
        QCOMPARE(main().widget()->minimumSize(), main().widget()->maximumSize());
    }

    // Every caption, the title bar, the window's name and every box's
    // spoken name are the design's to the letter, and it shows no other.
    void itSaysTheDesignsTexts() {
        // All differences are collected first and printed one to a line, so a single run reports
        // every wrong text.
        const QStringList wrong = testing_support::textsDiffering(main(), kTexts);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    void theCaptionsAreTheDesignsToTheLetter() {
        // The M and E of the decimal button are Latin, the rest Greek.
        const QString decimal = button("Command6")->text();
        QCOMPARE(decimal.left(2), QStringLiteral("ME"));
        // Compared by code point because the Greek tau looks just like a Latin T, and a mix-up
        // could not be seen in the source.
        QCOMPARE(decimal.at(2), QChar(0x03A4)); // Greek capital tau
        QCOMPARE(button("Command5")->text(), QStringLiteral("OK"));
        QCOMPARE(control<QLabel>(main(), "Label1")->text(),
                 QStringLiteral(u"ΔΩΣΕ ΤΟ ΔΥΑΔΙΚΟ ΑΡΙΘΜΟ -->"));
    }
};

// Supplies main(), which creates the application object and runs the private slots. The moc file
// has to be included after it because a class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_MAIN(SarvonTest)
#include "sarvon_test.moc"
