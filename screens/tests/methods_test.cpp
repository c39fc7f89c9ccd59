// The methods menu and the two method screens, reached as a student reaches
// them: start screen, main screen, a conversion with its three explanations,
// the methods button, then the menu's buttons.
#include "logic/conversions.h"

#include "forms/accessibility.h"
#include "forms/button.h"
#include "forms/label.h"
#include "forms/scale.h"
#include "forms/text_box.h"
#include "forms/window.h"
#include "screens/Form1.h"
#include "screens/Form2.h"
#include "screens/Form3.h"
#include "screens/Form5.h"
#include "screens/TablePicture.h"
#include "screens/sarvon.h"
#include "tests/support/design_texts.h"
#include "tests/support/gui_fixture.h"
#include "tests/support/pages/methods_pages.h"
#include "tests/support/prompts.h"
#include "tests/support/window_texts.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QScreen>
#include <QtTest>

#include <climits>
#include <optional>
#include <vector>

using testing_support::control;
using testing_support::ProgramUnderTest;

namespace {

using testing_support::explanations;

// What a method screen shows for one converted entry.
struct Shown {
    // Braced values follow this order: entry, groups, hex, expansion, decimal.
    QString entry;
    QString groups; // the main screen's hidden text of 4-bit groups
    QString hex;
    QString expansion;
    QString decimal;
};

// 10101 is padded to 00010101, whose groups 0001 and 0101 give the digits 1 and 5; the powers add
// up to 16 + 4 + 1 = 21.
const Shown k10101{"10101", " 0001  0101  ", "15", "1*2^ 4+  0*2^ 3+  1*2^ 2+  0*2^ 1+  1*2^ 0+  ",
                   "21"};
// 110110 is padded to 00110110, whose groups 0011 and 0110 give 3 and 6; the powers add up to 32 +
// 16 + 4 + 2 = 54. No value is shared with the other sample, so a stale text shows up in a
// comparison.
const Shown k110110{"110110", " 0011  0110  ", "36",
                    "1*2^ 5+  1*2^ 4+  0*2^ 3+  1*2^ 2+  1*2^ 1+  0*2^ 0+  ", "54"};

enum class Method { First, Second };

// What the three windows say, as the design writes it; a comment names the
// Latin letters among the Greek ones. The methods menu:
const testing_support::WindowTexts kMenuTexts = {
    .title = U"Form5",
    .accessibleName = U"ΟΙ ΤΡΟΠΟΙ ΠΟΥ ΓΙΝΕΤΑΙ Η ΜΕΤΑΤΡΟΠΗ",
    .captions =
        {
            {"Command1", U"1os ΤΡΟΠΟΣ ΜΕ ΧΡΗΣΗ ΠΙΝΑΚΑ  "},                     // Latin: o s
            {"Command2", U"2οs ΤΡΟΠΟΣ ΜΕ ΜΕΤΑΤΡΟΠΗ ΣΤΟΝ ΑΝΤΙΣΤΟΙΧΟ ΔΕΚΑΔΙΚΟ"}, // Latin: s
            {"Command3", U"ΠΙΣΩ"},
        },
    .spokenNames = {},
};

// The first method:
const testing_support::WindowTexts kFirstTexts = {
    .title = U"Form1",
    .accessibleName = U"Ο 1ος ΤΡΟΠΟΣ, ΜΕ ΧΡΗΣΗ ΠΙΝΑΚΑ",
    .captions =
        {
            {"Command1", U"OK"},                       // Latin: O K
            {"Frame1", U"1os ΤΡΟΠΟΣ ME XΡΗΣΗ ΠΙΝΑΚΑ"}, // Latin: o s M E X
            {"Label1", U"====>>"},
            {"Label2", U"====>>"},
        },
    .spokenNames =
        {
            {"Text1", U"Ο ΔΥΑΔΙΚΟΣ ΑΡΙΘΜΟΣ"},
            {"Text2", U"ΟΙ ΤΕΤΡΑΔΕΣ ΤΩΝ ΔΥΑΔΙΚΩΝ ΨΗΦΙΩΝ"},
            {"Text3", U"Ο ΔΕΚΑΕΞΑΔΙΚΟΣ ΑΡΙΘΜΟΣ"},
        },
};

// The second method:
const testing_support::WindowTexts kSecondTexts = {
    .title = U"Form2",
    .accessibleName = U"Ο 2ος ΤΡΟΠΟΣ, ΜΕ ΜΕΤΑΤΡΟΠΗ ΣΤΟ ΔΕΚΑΔΙΚΟ ΣΥΣΤΗΜΑ",
    .captions =
        {
            {"Command1", U"OK"}, // Latin: O K
            {"Frame2", U"2ος ΤΡΟΠΟΣ ΜΕ ΜΕΤΑΤΡΟΠΗ ΣΤΟ ΔΕΚΑΔΙΚΟ ΣΥΣΤΗΜΑ"},
            {"Label3", U"Η ΜΕΤΑΤΡΟΠΗ ΣΤΟΝ ΑΝΤΙΣΤΟΙΧΟ ΔΕΚΑΔΙΚΟ"},
            {"Label4", U"Η ΜΕΤΑΤΡΟΠΗ ΣΤΟ ΔΕΚΑΕΞΑΔΙΚΟ"},
        },
    .spokenNames =
        {
            {"Text4", U"Ο ΔΥΑΔΙΚΟΣ ΑΡΙΘΜΟΣ"},
            {"Text5", U"ΤΟ ΑΝΑΠΤΥΓΜΑ ΣΕ ΔΥΝΑΜΕΙΣ ΤΟΥ 2"},
            {"Text6", U"Η ΜΕΤΑΤΡΟΠΗ ΣΤΟΝ ΑΝΤΙΣΤΟΙΧΟ ΔΕΚΑΔΙΚΟ"},
            {"Text7", U"Η ΜΕΤΑΤΡΟΠΗ ΣΤΟ ΔΕΚΑΕΞΑΔΙΚΟ"},
        },
};

} // namespace

// Lets a Method travel through QTest's data columns and QFETCH. The macro has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Method)

class MethodsTest : public QObject {
    Q_OBJECT

private:
    // Made anew by init() and dropped by cleanup(), so no loaded window or old text passes from
    // one test, or one data row, to the next.
    std::optional<ProgramUnderTest> p;

    // These accessors are also used on windows that are not loaded, as the isLoaded() checks show,
    // so holding the reference says nothing about the window's state.
    screens::sarvon& main() { return p->program().window<screens::sarvon>(); }
    screens::Form5& menu() { return p->program().window<screens::Form5>(); }
    screens::Form1& first() { return p->program().window<screens::Form1>(); }
    screens::Form2& second() { return p->program().window<screens::Form2>(); }
    // The cast gives both branches the common base type; Form1 and Form2 by themselves have none
    // the conditional operator could pick.
    forms::Window& method(Method m) {
        return m == Method::First ? static_cast<forms::Window&>(first()) : second();
    }

    static forms::TextBox* box(forms::Window& w, const char* name) {
        return control<forms::TextBox>(w, name);
    }
    static forms::Button* button(forms::Window& w, const char* name) {
        return control<forms::Button>(w, name);
    }
    static void click(forms::Window& w, const char* name) {
        QTest::mouseClick(button(w, name), Qt::LeftButton);
    }

    // A QVERIFY that fails in a helper leaves the helper, not the test that called it; the test
    // goes on, though it is still reported as failed.
    void openMainScreen() {
        testing_support::MainPage::opened(*p);
        QVERIFY(main().isVisible());
    }

    // Types the entry on the main screen and converts it, answering the
    // three explanations.
    void convert(const QString& entry, int zeros, const QString& padded) {
        // The expected explanations are built from the number of digits typed, the zeros put in
        // front and the padded result, so the three arguments have to agree with one another.
        testing_support::MainPage(*p).convert(entry, explanations(entry.size(), zeros, padded));
    }
    // Five digits and three zeros make the eight digits of two full groups.
    void convert10101() { convert("10101", 3, "00010101"); }
    // Six digits need two zeros to reach eight.
    void convert110110() { convert("110110", 2, "00110110"); }

    void openMenu() {
        // A conversion has to come first: on a freshly loaded main screen this button is disabled,
        // and the click would do nothing.
        click(main(), "Command2");
        QVERIFY(menu().isVisible());
    }
    void openMethod(Method m) {
        // Command1 here is the menu's button for the first method; on the method screens the same
        // name belongs to OK.
        click(menu(), m == Method::First ? "Command1" : "Command2");
        QVERIFY(method(m).isVisible());
        QVERIFY2(menu().isVisible(), "the menu stays open beside a method screen");
    }

    // This screen has no box for the expansion or the decimal value, so those two fields of the
    // sample are not compared.
    void checkFirst(const Shown& s) {
        QCOMPARE(box(first(), "Text1")->text(), s.entry);
        QCOMPARE(box(first(), "Text2")->text(), s.groups);
        QCOMPARE(box(first(), "Text3")->text(), s.hex);
    }
    // The second method's entry and expansion may come from an older entry
    // than its values.
    void checkSecond(const Shown& entry, const Shown& values) {
        // The groups are not compared here, as this screen has no box for them.
        QCOMPARE(box(second(), "Text4")->text(), entry.entry);
        QCOMPARE(box(second(), "Text5")->text(), entry.expansion);
        // A listener hears the sum in words, told after the box's text.
        QCOMPARE(QAccessible::queryAccessibleInterface(box(second(), "Text5"))
                     ->text(QAccessible::Description),
                 accessibility::spokenValue(box(second(), "Text5")));
        QCOMPARE(box(second(), "Text6")->text(), values.decimal);
        QCOMPARE(box(second(), "Text7")->text(), values.hex);
    }
    // For the plain case, in which all texts of a screen come from one and the same conversion.
    void checkShown(Method m, const Shown& s) {
        if (m == Method::First)
            checkFirst(s);
        else
            checkSecond(s, s);
    }

    // The three windows, by their design names.
    static void addWindowRows() {
        // A string literal streamed into a row is stored as a QString, which is the type the tests
        // fetch.
        QTest::addColumn<QString>("window");
        QTest::newRow("methods menu") << "Form5";
        QTest::newRow("first method") << "Form1";
        QTest::newRow("second method") << "Form2";
    }

    static void addMethodRows() {
        QTest::addColumn<Method>("m");
        QTest::newRow("first method") << Method::First;
        QTest::newRow("second method") << Method::Second;
    }

private slots:
    // QtTest calls this before each test function and again for each data row, so all of them
    // begin at the open main screen with nothing converted.
    void init() {
        p.emplace();
        openMainScreen();
    }
    void cleanup() { p.reset(); }

    // ---- what the method screens show, and when they take it

    void bothMethodsShowTheConvertedNumber() {
        convert10101();
        openMenu();
        // Opening the second method also loads the first one unseen, so the first screen opened
        // below shows what it took at this moment. With a single conversion both must agree.
        openMethod(Method::Second);
        checkSecond(k10101, k10101);
        openMethod(Method::First);
        checkFirst(k10101);
    }

    void theEmptyEntryIsShownAsZero() {
        // No digits and no padding zeros: the conversion still gives "0" as hexadecimal and
        // decimal, a single space for the groups and an empty expansion.
        convert("", 0, "");
        openMenu();
        openMethod(Method::Second);
        checkSecond({"", " ", "0", "", "0"}, {"", " ", "0", "", "0"});
        openMethod(Method::First);
        checkFirst({"", " ", "0", "", "0"});
    }

    // QtTest finds a test's rows by its name with _data added, so the two names must be changed
    // together.
    void aLoadedMethodScreenKeepsItsTextsAfterOkAndANewConversion_data() { addMethodRows(); }
    void aLoadedMethodScreenKeepsItsTextsAfterOkAndANewConversion() {
        QFETCH(Method, m);
        convert10101();
        openMenu();
        openMethod(m);

        // OK hides the screen and leaves it loaded, unlike the close box, which unloads it.
        click(method(m), "Command1");
        QVERIFY(!method(m).isVisible());
        QVERIFY(method(m).isLoaded());

        convert110110();
        // The menu has stayed open all along, so its button can be clicked again without going
        // back through the main screen.
        openMethod(m);
        // The last conversion gave 54 and 36, yet the screen still shows the texts of 10101: they
        // are taken on loading, not on showing.
        checkShown(m, k10101);
    }

    void newDataUnloadsBothMethodsAndTheNextOpeningTakesTheEmptyBoxes() {
        convert10101();
        openMenu();
        openMethod(Method::First);
        openMethod(Method::Second);

        // Command3 on the main screen starts new data: it unloads both method screens but leaves
        // the menu open.
        click(main(), "Command3");
        QVERIFY(!first().isLoaded());
        QVERIFY(!second().isLoaded());
        QVERIFY(menu().isVisible());

        // The boxes are empty now, the last conversion's values are not.
        openMethod(Method::Second);
        // Entry and expansion come out empty, while the decimal 21 and the hexadecimal 15 of the
        // last conversion are still there.
        checkSecond({"", "", "", "", ""}, k10101);
        QVERIFY2(first().isLoaded() && !first().isVisible(),
                 "the second method loads the first one unseen for its entry");
        // After new data the groups and the hexadecimal text are one space each, not empty
        // strings.
        checkFirst({"", " ", " ", "", ""});
    }

    void theCloseBoxUnloadsAndTheNextOpeningTakesFreshTexts_data() { addMethodRows(); }
    void theCloseBoxUnloadsAndTheNextOpeningTakesFreshTexts() {
        QFETCH(Method, m);
        convert10101();
        openMenu();
        openMethod(m);

        // Closing the widget stands for the window's close box. The screen is unloaded by it, so
        // the next opening has to read its texts again.
        method(m).widget()->close();
        QVERIFY(!method(m).isLoaded());

        convert110110();
        openMethod(m);
        if (m == Method::First) {
            checkFirst(k110110);
        } else {
            // The first method screen, loaded unseen the first time, still
            // holds the older entry: its expansion comes with the new values.
            checkSecond(k10101, k110110);
        }
    }

    void theSecondMethodOpenedFirstLoadsTheFirstMethodUnseen() {
        convert10101();
        openMenu();
        openMethod(Method::Second);
        QVERIFY(first().isLoaded());
        QVERIFY(!first().isVisible());

        // The first screen is already loaded, though it has not been seen yet, so this conversion
        // does not reach it and it opens with 10101.
        convert110110();
        openMethod(Method::First);
        checkFirst(k10101);
    }

    void aMethodOpenedAfterTheMainScreenClosedCopiesAFreshUnseenMainScreen() {
        convert10101();
        openMenu();
        // Command5 closes the main screen and unloads it, so the converted texts in its boxes are
        // gone.
        click(main(), "Command5");
        QVERIFY(!main().isLoaded());

        // Loading the method screen reads the main screen's boxes, and that loads the main screen
        // again without showing it.
        openMethod(Method::First);
        QVERIFY(main().isLoaded());
        QVERIFY(!main().isVisible());
        // A main screen just loaded has quite empty groups and hexadecimal texts, unlike one
        // cleared by Command3, which holds a space in each.
        checkFirst({"", "", "", "", ""});
    }

    // ---- the menu's way back

    void theBackButtonShowsTheMainScreenAndHidesTheMenu_data() {
        QTest::addColumn<bool>("mainClosed");
        QTest::newRow("main screen still open") << false;
        QTest::newRow("main screen closed with its OK") << true;
    }
    void theBackButtonShowsTheMainScreenAndHidesTheMenu() {
        QFETCH(bool, mainClosed);
        convert10101();
        openMenu();
        if (mainClosed) {
            click(main(), "Command5");
            QVERIFY(!main().isLoaded());
        }

        // The way back hides the menu but keeps it loaded, and it brings up the main screen even
        // if that had been unloaded.
        click(menu(), "Command3");
        QVERIFY(main().isVisible());
        QVERIFY(!menu().isVisible());
        QVERIFY(menu().isLoaded());
        // A closed main screen comes back freshly loaded; an open one as it was.
        QCOMPARE(box(main(), "Text1")->text(), mainClosed ? QString() : QStringLiteral("10101"));
        // The button to the menu follows the conversion: enabled while the converted entry is
        // still there, disabled on a main screen loaded afresh.
        QCOMPARE(button(main(), "Command2")->isEnabled(), !mainClosed);

        // The menu shown again from the main screen offers the same buttons.
        if (mainClosed)
            convert10101();
        // In the closed case this works because of the conversion just before it, which enables
        // the main screen's button again.
        openMenu();
        QVERIFY(button(menu(), "Command1")->isEnabled());
        QVERIFY(button(menu(), "Command2")->isEnabled());
        QVERIFY(button(menu(), "Command3")->isEnabled());
    }

    // ---- the boxes

    void onlyTheCopiedEntriesRefuseTyping_data() {
        // The entries and texts copied from another screen's boxes are locked on the first method;
        // on the second method only the entry is.
        QTest::addColumn<Method>("m");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("locked");
        QTest::newRow("first method, entry") << Method::First << "Text1" << true;
        QTest::newRow("first method, groups") << Method::First << "Text2" << true;
        QTest::newRow("first method, hexadecimal") << Method::First << "Text3" << true;
        QTest::newRow("second method, entry") << Method::Second << "Text4" << true;
        QTest::newRow("second method, expansion") << Method::Second << "Text5" << false;
        QTest::newRow("second method, decimal") << Method::Second << "Text6" << false;
        QTest::newRow("second method, hexadecimal") << Method::Second << "Text7" << false;
    }
    void onlyTheCopiedEntriesRefuseTyping() {
        QFETCH(Method, m);
        QFETCH(QString, name);
        QFETCH(bool, locked);
        convert10101();
        openMenu();
        openMethod(m);
        forms::TextBox* target = box(method(m), qPrintable(name));
        const QString before = target->text();
        // With an empty box Backspace would change nothing, and the expected text below would not
        // show that it had worked.
        QVERIFY(!before.isEmpty());

        target->setFocus();
        // Moves the cursor to the end without selecting, so Backspace takes the last character and
        // the typed ones are added behind.
        target->end(false);
        QTest::keyClick(target, Qt::Key_Backspace);
        testing_support::typeText(target, QStringLiteral("01x"));
        // An open box holding "21" becomes "2" and then "201x"; the x shows that these boxes take
        // more than digits. A locked box still reads as before.
        QCOMPARE(target->text(), locked ? before : before.chopped(1) + "01x");
    }

    // ---- focus

    void theFocusMovesInTheDesignsTabOrder_data() { addWindowRows(); }
    void theFocusMovesInTheDesignsTabOrder() {
        QFETCH(QString, window);
        convert10101();
        openMenu();
        // The menu is the default; the other two rows open their screen from it and point here
        // instead.
        forms::Window* shown = &menu();
        if (window == "Form1") {
            openMethod(Method::First);
            shown = &first();
        } else if (window == "Form2") {
            openMethod(Method::Second);
            shown = &second();
        }
        // The application has a focus widget only while one of its windows is active, so the focus
        // cannot be checked before this.
        QVERIFY(QTest::qWaitForWindowActive(shown->widget()));
        QVERIFY(QApplication::focusWidget());
        // The menu stays open beside a method screen, so the focus has to be shown to lie in the
        // right window.
        QCOMPARE(QApplication::focusWidget()->window(), shown->widget());

        // From the first control of the design's order once round the window
        // and back to it: every control takes the focus here.
        const QStringList order =
            testing_support::tabOrder(*shown) + testing_support::listenersStops(*shown);
        // The expected list is one longer than the order: for controls A, B and C, three Tabs must
        // give A, B, C and A again.
        QCOMPARE(testing_support::focusAfterTabs(order.size()), order + QStringList{order.first()});
    }

    // A listener reaches the table from the first box by Shift+Tab (or from
    // the OK button by Tab) and moves over it with the arrow keys: each cell
    // takes the focus for a screen reader, under its column's head, and the
    // rows of the number's groups are marked.
    void theTableIsReachedByTheKeyboardAndReadCellByCell() {
        convert10101();
        openMenu();
        openMethod(Method::First);
        QVERIFY(QTest::qWaitForWindowActive(first().widget()));
        auto* table = first().controls().Table;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), table);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(table);
        // Gives null when no cell has the focus, so the same helper serves both for reading a cell
        // and for showing that the table was left.
        const auto focusedCell = [&] {
            QAccessibleInterface* cell = iface->focusChild();
            return cell && cell->state().focused ? cell : nullptr;
        };
        // Collects the three things to be heard for a cell: its column's head, its own text and
        // the mark of a group's row.
        const auto heard = [](QAccessibleInterface* cell) {
            QAccessibleTableCellInterface* c = cell->tableCellInterface();
            return QStringList{c->columnHeaderCells().value(0)->text(QAccessible::Name),
                               cell->text(QAccessible::Name), cell->text(QAccessible::Description)};
        };
        // On entry the focus is at the value 0 in the first column. Its row has no mark, since the
        // groups of 00010101 are 0001 and 0101.
        QVERIFY(focusedCell());
        QCOMPARE(heard(focusedCell()),
                 (QStringList{QStringLiteral(u"ΔΕΚΑΔΙΚΟΣ"), QStringLiteral("0"), QString()}));
        // Down goes to the row of the value 1 and End to the last column. The binary digits are
        // named with spaces between them, although the cell's drawn text is "0001".
        QTest::keyClick(table, Qt::Key_Down);
        QTest::keyClick(table, Qt::Key_End);
        QCOMPARE(heard(focusedCell()),
                 (QStringList{QStringLiteral(u"ΔΥΑΔΙΚΟΣ"), QStringLiteral("0 0 0 1"),
                              QStringLiteral(u"ΤΕΤΡΑΔΑ ΤΟΥ ΑΡΙΘΜΟΥ")}));
        // Four steps lead from the row of 1 to the row of 5, the second group; Left then goes from
        // the binary to the hexadecimal column.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(table, Qt::Key_Down);
        QTest::keyClick(table, Qt::Key_Left);
        QCOMPARE(heard(focusedCell()),
                 (QStringList{QStringLiteral(u"ΔΕΚΑΕΞΑΔΙΚΟΣ"), QStringLiteral("5"),
                              QStringLiteral(u"ΤΕΤΡΑΔΑ ΤΟΥ ΑΡΙΘΜΟΥ")}));
        // The keys stop at the table's edges, and Tab leaves it for the boxes.
        QTest::keyClick(table, Qt::Key_PageDown);
        // Already in the last row, this step must change nothing: the cell is still F, in the same
        // column as before.
        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(focusedCell()->text(QAccessible::Name), QStringLiteral("F"));
        QTest::keyClick(table, Qt::Key_Tab);
        // The box that follows the table in the tab order is Text3, not Text1.
        QCOMPARE(QApplication::focusWidget(), first().controls().Text3);
        QVERIFY(!focusedCell());
    }

    // ---- the designs

    // Every caption, the title bar, the window's name and every box's
    // spoken name are the design's to the letter, and none shows another.
    void eachSaysTheDesignsTexts_data() { addWindowRows(); }
    void eachSaysTheDesignsTexts() {
        QFETCH(QString, window);
        // Gathers all differences before failing, so one run lists each wrong text on a line of
        // its own.
        const QStringList wrong =
            window == "Form5"   ? testing_support::textsDiffering(menu(), kMenuTexts)
            : window == "Form1" ? testing_support::textsDiffering(first(), kFirstTexts)
                                : testing_support::textsDiffering(second(), kSecondTexts);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    void theWindowsHaveTheirCaptionSizeAndPlace_data() {
        // The sizes are in the design's units and are turned into pixels by the test. They are
        // written as 8355.0 because QTest wants the value's type to match the column's.
        QTest::addColumn<QString>("window");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("centred");
        QTest::newRow("methods menu") << "Form5" << 8355.0 << 6300.0 << true;
        QTest::newRow("first method") << "Form1" << 8355.0 << 8385.0 << false;
        QTest::newRow("second method") << "Form2" << 7755.0 << 8460.0 << true;
    }
    void theWindowsHaveTheirCaptionSizeAndPlace() {
        QFETCH(QString, window);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(bool, centred);
        // The window is measured without being opened from the menu, so its size and place must be
        // right before it is shown.
        forms::Window& w = window == "Form5"   ? static_cast<forms::Window&>(menu())
                           : window == "Form1" ? static_cast<forms::Window&>(first())
                                               : second();
        QWidget* form = w.widget();
        QCOMPARE(form->windowTitle(), window);
        const QSize client(forms::pixels(width), forms::pixels(height));
        // Equal smallest and largest sizes mean that the window cannot be resized.
        QCOMPARE(form->minimumSize(), client);
        QCOMPARE(form->maximumSize(), client);
        QVERIFY(form->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        if (centred) {
            const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
            // QRect's centre is rounded to whole pixels, so an even and an odd width can differ by
            // one although the window is centred.
            QVERIFY(std::abs(form->geometry().center().x() - screen.center().x()) <= 1);
            QVERIFY(std::abs(form->geometry().center().y() - screen.center().y()) <= 1);
        }
    }

    void theTableStandsWhollyInFrontOfTheFrame() {
        auto* box = control<QFrame>(first(), "Picture1");
        auto* table = control<screens::TablePicture>(first(), "Table");
        QVERIFY(box && table);
        QCOMPARE(table->parentWidget(), box);
        QCOMPARE(table->size(), QSize(318, 314));
        // contentsRect() leaves out the frame's border, so the table must begin just inside it and
        // not cover it.
        QCOMPARE(table->pos(), box->contentsRect().topLeft());
        QVERIFY(box->contentsRect().contains(table->geometry()));
        // Where the table and the frame overlap, the table is what is seen.
        QWidget* form = first().widget();
        // QRect's bottomRight() is the last pixel inside the rectangle, so both points lie on the
        // table itself.
        for (QPoint corner : {table->geometry().topLeft(), table->geometry().bottomRight()}) {
            // The table's geometry is in its parent's coordinates, while childAt() below takes the
            // form's.
            const QPoint at = box->mapTo(form, corner);
            QCOMPARE(form->childAt(at), static_cast<QWidget*>(table));
        }
    }

    void theFrameCaptionsAndTheFirstWindowFontAreUnderlined() {
        // The window's own font is underlined, but its boxes, labels and buttons must not take
        // that over; the loop below checks them one by one.
        QVERIFY(first().widget()->font().underline());
        for (forms::Window* w :
             {static_cast<forms::Window*>(&first()), static_cast<forms::Window*>(&second())}) {
            for (QWidget* c : w->widget()->findChildren<QWidget*>()) {
                const bool frame = qobject_cast<QGroupBox*>(c) != nullptr;
                // Other children, such as plain containers, show no text of these kinds and are
                // passed over.
                const bool text = qobject_cast<forms::TextBox*>(c) ||
                                  qobject_cast<forms::Label*>(c) || qobject_cast<forms::Button*>(c);
                if (frame || text)
                    QVERIFY2(c->font().underline() == frame,
                             qPrintable(w->designName() + " " + c->objectName()));
            }
        }
    }

    // ---- the table picture

    void theTableCellsHoldTheHeadsAndTheSixteenValues() {
        using testing_support::prompt;
        const auto& heads = design_texts::kTableHeads;
        QCOMPARE((QStringList{screens::TablePicture::cellText(0, 0),
                              screens::TablePicture::cellText(0, 1),
                              screens::TablePicture::cellText(0, 2)}),
                 (QStringList{prompt(heads[0]), prompt(heads[1]), prompt(heads[2])}));
        // Splitting at an empty separator also yields an empty string at either end; skipping
        // those leaves the sixteen digits at indexes 0 to 15.
        const QStringList hex = QString("0123456789ABCDEF").split("", Qt::SkipEmptyParts);
        const QStringList binary{"0000", "0001", "0010", "0011", "0100", "0101", "0110", "0111",
                                 "1000", "1001", "1010", "1011", "1100", "1101", "1110", "1111"};
        for (int value = 0; value < 16; ++value) {
            // Row 0 holds the heads, so each value is one row further down: 10 is in row 11 as
            // "10", "A" and "1010".
            const int row = value + 1;
            QCOMPARE(screens::TablePicture::cellText(row, 0), QString::number(value));
            QCOMPARE(screens::TablePicture::cellText(row, 1), hex[value]);
            QCOMPARE(screens::TablePicture::cellText(row, 2), binary[value]);
        }
    }

    void theTablePictureIsAGridWithCentredText_data() {
        QTest::addColumn<int>("ratio");
        QTest::newRow("one pixel a pixel") << 1;
        QTest::newRow("two device pixels a pixel") << 2;
    }
    void theTablePictureIsAGridWithCentredText() {
        QFETCH(int, ratio);
        screens::TablePicture table;
        // The image is measured in device pixels: 318 by 314 at ratio 1, 636 by 628 at ratio 2.
        // The ratio is set before rendering so that the table fills it in both cases.
        QImage image(QSize(318, 314) * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        // Green is none of the table's colours, so a spot left unpainted fails the checks for
        // white and black.
        image.fill(Qt::green);
        table.render(&image);

        // pixel() counts in device pixels, so all coordinates below are multiplied by the ratio
        // where needed.
        const auto black = [&](int x, int y) { return image.pixel(x, y) == qRgb(0, 0, 0); };
        const auto white = [&](int x, int y) { return image.pixel(x, y) == qRgb(255, 255, 255); };
        // The limits leave room for the softened edges of drawn letters, which are not pure red.
        const auto red = [&](int x, int y) {
            const QRgb c = image.pixel(x, y);
            return qRed(c) > 160 && qGreen(c) < 120 && qBlue(c) < 120;
        };
        const auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };

        // The grid lines, found along the first pixels inside the top-left cell.
        const auto lines = [&](bool across) {
            std::vector<std::pair<int, int>> runs; // first pixel and length
            const int extent = across ? image.width() : image.height();
            for (int i = 0; i < extent; ++i) {
                // The outer line covers pixels 0 to ratio - 1, so index ratio is the first beyond
                // it. Scanning there meets the crossing lines and stays clear of the text.
                const bool b = across ? black(i, ratio) : black(ratio, i);
                if (!b)
                    continue;
                // A black pixel right behind the last run lengthens it; another starts a new run.
                // At ratio 2, pixels 0 and 1 become the run {0, 2}.
                if (!runs.empty() && runs.back().first + runs.back().second == i)
                    ++runs.back().second;
                else
                    runs.push_back({i, 1});
            }
            return runs;
        };
        const auto columns = lines(true);
        const auto rows = lines(false);
        // Three columns need four lines, and seventeen rows, the heads and sixteen values, need
        // eighteen.
        QCOMPARE(int(columns.size()), 4);
        QCOMPARE(int(rows.size()), 18);
        for (const auto& run : columns)
            QCOMPARE(run.second, ratio); // one crisp pixel wide
        for (const auto& run : rows)
            QCOMPARE(run.second, ratio);
        QCOMPARE(columns.front().first, 0);
        // The last line must end exactly at the image's edge: it begins at 317 for ratio 1 and at
        // 634 for ratio 2.
        QCOMPARE(columns.back().first + ratio, image.width());
        QCOMPARE(rows.front().first, 0);
        QCOMPARE(rows.back().first + ratio, image.height());
        // Equal cells, as far as whole pixels allow.
        const auto equal = [&](const std::vector<std::pair<int, int>>& runs) {
            // These starting values are replaced by the first step, whatever its size.
            int shortest = INT_MAX, longest = 0;
            for (std::size_t i = 1; i < runs.size(); ++i) {
                const int step = (runs[i].first - runs[i - 1].first) / ratio;
                shortest = std::min(shortest, step);
                longest = std::max(longest, step);
            }
            // From 0 to 317 in three steps makes cells of 105 or 106 pixels, and from 0 to 313 in
            // seventeen steps 18 or 19, so a difference of one has to be allowed.
            return longest - shortest <= 1;
        };
        QVERIFY(equal(columns));
        QVERIFY(equal(rows));

        for (int r = 0; r < 17; ++r) {
            for (int c = 0; c < 3; ++c) {
                // The cell runs from the pixel after one line to the pixel before the next; QRect
                // takes both corners as inside.
                const QRect cell(QPoint(columns[c].first + ratio, rows[r].first + ratio),
                                 QPoint(columns[c + 1].first - 1, rows[r + 1].first - 1));
                const QString where = QStringLiteral("row %1 column %2").arg(r).arg(c);
                int redInk = 0, blackInk = 0;
                QRect ink;
                for (int y = cell.top(); y <= cell.bottom(); ++y) {
                    for (int x = cell.left(); x <= cell.right(); ++x) {
                        const bool edge = x == cell.left() || x == cell.right() ||
                                          y == cell.top() || y == cell.bottom();
                        if (edge) {
                            // Nothing touches the grid: every text fits its cell.
                            QVERIFY2(white(x, y), qPrintable(where));
                            // The outermost ring of the cell is only checked for white and does
                            // not count as ink.
                            continue;
                        }
                        redInk += red(x, y);
                        // Pure red has a grey value of 87 and so would pass as dark; leaving out
                        // red pixels keeps the two counts apart.
                        blackInk += dark(x, y) && !red(x, y);
                        // Faint edge pixels belong to the ink as well. The rectangle starts out
                        // null and grows to enclose each pixel added.
                        if (!white(x, y))
                            ink |= QRect(x, y, 1, 1);
                    }
                }
                if (r == 0) {
                    // The area of a letter grows with the square of the ratio, so the limit of 40
                    // pixels becomes 160 at ratio 2. The heads must be red without any black.
                    QVERIFY2(redInk > 40 * ratio * ratio && blackInk == 0, qPrintable(where));
                } else {
                    // The limit is far lower than for the heads, because a cell may hold a single
                    // thin digit such as 1.
                    QVERIFY2(blackInk > 8 * ratio * ratio && redInk == 0, qPrintable(where));
                }
                // Centred: about as much room on either side of the ink.
                const int leftRoom = ink.left() - cell.left();
                const int rightRoom = cell.right() - ink.right();
                const int topRoom = ink.top() - cell.top();
                const int bottomRoom = cell.bottom() - ink.bottom();
                // Moving the text by one pixel adds one to one side and takes one from the other,
                // so a difference of 2 means one pixel off centre.
                QVERIFY2(std::abs(leftRoom - rightRoom) <= 2 * ratio, qPrintable(where));
                // Up and down a little more is allowed, since the ink of a line of text need not
                // lie in the middle of its height.
                QVERIFY2(std::abs(topRoom - bottomRoom) <= 3 * ratio, qPrintable(where));
            }
        }
    }
};

// Supplies main() with the QApplication that widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(MethodsTest)
#include "methods_test.moc"
