// What a desktop program on a school's computers must offer around its
// windows: captions that fit, names for screen readers, and the keyboard
// alone as a way through.
#include "screens/Form1.h"

#include "forms/accessibility.h"
#include "forms/button.h"
#include "forms/description.h"
#include "forms/drawing.h"
#include "forms/fonts.h"
#include "forms/label.h"
#include "forms/picture.h"
#include "forms/placement.h"
#include "forms/text_box.h"
#include "forms/window.h"
#include "screens/Form3.h"
#include "screens/sarvon.h"
#include "tests/support/gui_fixture.h"
#include "tests/support/prompts.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QMessageBox>
#include <QStyle>
#include <QtTest>

#include <QAccessibleTableInterface>
#include <QAccessibleTextInterface>

#include <optional>

using testing_support::control;
using testing_support::ProgramUnderTest;

namespace {

// Every window of a run, each loaded.
const std::vector<forms::Window*>& allWindows(screens::Program& program) {
    // Loading comes before the list is handed out, so that a test finds the controls of each
    // window. The list is returned by reference and must not outlive the program.
    for (forms::Window* w : program.windows())
        w->load();
    return program.windows();
}

// Names a control in a failure message by window and object name, such as Form3.Command1.
QString where(forms::Window* window, const QWidget* control) {
    return window->designName() + QLatin1Char('.') + control->objectName();
}

// Whether `text`, laid out with `flags` in `area`, stays inside it.
bool fits(const QFontMetrics& metrics, const QRect& area, int flags, const QString& text,
          QRect* needed) {
    *needed = metrics.boundingRect(area, flags, text);
    // The sizes alone are not enough: the flags also place the text, and a caption small enough
    // for the area can still lie partly outside it.
    return needed->width() <= area.width() && needed->height() <= area.height() &&
           area.contains(*needed);
}

// Walks the accessible tree below iface and adds to unnamed each control that can take the focus,
// can be seen and has no name; a name of spaces alone counts as none. An invisible control is
// passed over, but its children are still visited. The path stays the window's name at every
// depth, and a null interface ends its branch.
void collectUnnamed(QAccessibleInterface* iface, const QString& path, QStringList& unnamed) {
    if (!iface)
        return;
    const QAccessible::State state = iface->state();
    if (state.focusable && !state.invisible && iface->text(QAccessible::Name).trimmed().isEmpty())
        unnamed << path + QLatin1Char('/') + iface->object()->objectName();
    for (int i = 0; i < iface->childCount(); ++i)
        collectUnnamed(iface->child(i), path, unnamed);
}

// Every way a screen reader asks a box for its text, at every offset, and
// where the answer falls short of the whole value.
QStringList textShortfalls(QAccessibleInterface* iface, const QString& value) {
    // Faults are gathered and not stopped at, so one run shows every way of asking that falls
    // short. An empty list means the box passed.
    QStringList wrong;
    QAccessibleTextInterface* text = iface->textInterface();
    if (!text)
        return {QStringLiteral("no text interface")};
    // Offsets are counted in whole characters, not in QChars. The value of 1, U+1D7D9 and 0 takes
    // four QChars but has three characters, so n is 3 and the last digit stands at offset 2.
    const std::u32string chars = value.toStdU32String();
    const int n = int(chars.size());
    // Text and range are compared together, since a right text with a wrong range would still
    // mislead a reader that moves by offsets. The end is exclusive: the whole of 1011 is [0,4).
    const auto expect = [&](const QString& what, const QString& got, int start, int end,
                            const QString& want, int wantStart, int wantEnd) {
        if (got != want || start != wantStart || end != wantEnd)
            wrong << QStringLiteral("%1: \"%2\" [%3,%4) instead of \"%5\" [%6,%7)")
                         .arg(what, got)
                         .arg(start)
                         .arg(end)
                         .arg(want)
                         .arg(wantStart)
                         .arg(wantEnd);
    };
    if (text->characterCount() != n)
        wrong << QStringLiteral("count %1 instead of %2").arg(text->characterCount()).arg(n);
    expect(QStringLiteral("whole"), text->text(0, text->characterCount()), 0, n, value, 0, n);
    expect(QStringLiteral("value"), iface->text(QAccessible::Value), 0, n, value, 0, n);
    // The loop runs to n itself, one past the last character, because that is where the caret
    // stands after typing.
    for (int at = 0; at <= n; ++at) {
        int start = 0;
        int end = 0;
        // A box holds a single line, so line, sentence and paragraph must each give the whole
        // value from any offset, the one after the last character included.
        for (auto type : {QAccessible::LineBoundary, QAccessible::SentenceBoundary,
                          QAccessible::ParagraphBoundary, QAccessible::WordBoundary}) {
            // A value with spaces is more than one word, so the whole value cannot be expected for
            // a word there; without spaces it must be the whole.
            if (type == QAccessible::WordBoundary && value.contains(QLatin1Char(' ')))
                continue;
            const QString got = text->textAtOffset(at, type, &start, &end);
            expect(QStringLiteral("unit %1 at %2").arg(int(type)).arg(at), got, start, end, value,
                   0, n);
        }
        // Past the last character there is nothing to read: for 1011, offset 3 must give "1" with
        // [3,4), and offset 4 an empty text with [4,4).
        const QString one =
            at < n ? QString::fromStdU32String(chars.substr(std::size_t(at), 1)) : QString();
        const QString got = text->textAtOffset(at, QAccessible::CharBoundary, &start, &end);
        expect(QStringLiteral("character at %1").arg(at), got, start, end, one, at,
               at < n ? at + 1 : n);
        // The attributes must form one run over the whole text and mark it as Greek; a run that
        // ended early would split the value for the reader.
        const QString attributes = text->attributes(at, &start, &end);
        if (start != 0 || end != n || !attributes.contains(QStringLiteral("language:el")))
            wrong << QStringLiteral("attributes at %1: %2 [%3,%4)")
                         .arg(at)
                         .arg(attributes)
                         .arg(start)
                         .arg(end);
    }
    // The caret where a screen reader finds it when the box gains the focus.
    text->setCursorPosition(n);
    int start = 0;
    int end = 0;
    // The position is asked back from the interface and not taken as n, so a caret that was not
    // moved to the end, or is reported wrongly, is tried as a reader would meet it.
    const QString line =
        text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
    expect(QStringLiteral("line at the caret"), line, start, end, value, 0, n);
    return wrong;
}

// The accessible children of an interface, and theirs, depth first.
QList<QAccessibleInterface*> descendants(QAccessibleInterface* iface) {
    // Each child is followed at once by its own descendants: a child A holding B, then a child C,
    // comes out as A, B, C. The interface itself is not in the list, and a null one gives an empty
    // list.
    QList<QAccessibleInterface*> out;
    for (int i = 0; iface && i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        out << child << descendants(child);
    }
    return out;
}

} // namespace

// Each test, and each data row of a test, runs on a program of its own: init builds it and cleanup
// drops it, so windows, entries and message boxes do not carry over. The _data functions run
// before init, when p is still empty, and must not use it.
class DesktopTest : public QObject {
    Q_OBJECT

private:
    // Optional, so that init and cleanup can build and destroy the program between tests while the
    // test object lives on.
    std::optional<ProgramUnderTest> p;

private slots:
    void init() { p.emplace(); }
    // Runs after a failed test too, so a scale set by the caption test does not leak into the next
    // one. The program goes first, and the scale returns to 1 when its windows are gone.
    void cleanup() {
        p.reset();
        forms::setDesignScale(1.0);
    }

    // The screens, in device-independent pixels, of a netbook and of common
    // laptop and desktop screens at the scales their desktops use; on each
    // the windows are drawn at the scale that fits them there.
    void everyCaptionFitsItsControlWithTheFontReallyUsed_data() {
        // Each size is the screen's pixels divided by its scale and rounded: 1366x768 at 1.25
        // gives 1092.8 by 614.4, so 1093x614, and 1600x1200 at 3 gives 533x400.
        QTest::addColumn<QSize>("screen");
        // An empty size stands for no screen at all: the test then leaves the scale at 1.
        QTest::newRow("design size") << QSize(0, 0);
        QTest::newRow("1024x600 at 1") << QSize(1024, 600);
        QTest::newRow("1366x768 at 1.25") << QSize(1093, 614);
        QTest::newRow("1366x768 at 1.5") << QSize(911, 512);
        QTest::newRow("1920x1080 at 2") << QSize(960, 540);
        QTest::newRow("1600x1200 at 3") << QSize(533, 400);
    }

    void everyCaptionFitsItsControlWithTheFontReallyUsed() {
        QFETCH(QSize, screen);
        if (!screen.isEmpty()) {
            // One scale serves all the windows, so the sizes of all go in. They come from the
            // descriptions, and the scale is set before allWindows loads the windows below.
            std::vector<QSizeF> designs;
            for (forms::Window* window : p->program().windows())
                designs.emplace_back(window->description().width, window->description().height);
            const double scale = forms::fittingScale(designs, screen, forms::frameAllowance());
            // Each listed screen is too small for the design size; a scale of 1 would only repeat
            // the first row and test nothing new.
            QVERIFY(scale < 1.0);
            forms::setDesignScale(scale);
            qInfo("drawn at %.2f", scale);
        }
        // Run on a machine of a private font configuration, the test is told
        // which family must stand in there.
        const QString expected = qEnvironmentVariable("ARITHMISI_TEST_FONT_FAMILY");
        if (!expected.isEmpty())
            QCOMPARE(forms::standInFamily(), expected);
        // Collected over all windows and checked once at the end, so that one run lists every
        // clipped caption with the size it needs.
        QStringList clipped;
        for (forms::Window* window : allWindows(p->program())) {
            QWidget* form = window->widget();
            // Labels and buttons both say where and how they lay out their caption.
            const auto check = [&](auto* control) {
                // The control's own rectangle and flags are used, the ones it draws with, so the
                // measure follows any change in how it lays out its caption.
                const QRect area = control->captionRect();
                QRect needed;
                if (!fits(control->fontMetrics(), area, control->textFlags(), control->text(),
                          &needed))
                    clipped << QStringLiteral("%1 needs %2x%3 in %4x%5")
                                   .arg(where(window, control))
                                   .arg(needed.width())
                                   .arg(needed.height())
                                   .arg(area.width())
                                   .arg(area.height());
            };
            for (forms::Label* label : form->findChildren<forms::Label*>())
                check(label);
            for (forms::Button* button : form->findChildren<forms::Button*>())
                check(button);
            // A group box has no captionRect to ask, so its title is measured by hand, by width
            // alone.
            for (QGroupBox* frame : form->findChildren<QGroupBox*>()) {
                // The title runs along the top edge, clear of the corners.
                const int advance = frame->fontMetrics().horizontalAdvance(frame->title());
                // The margin is taken off at both ends: a frame 200 wide with a margin of 9 leaves
                // 182 for the title. The message below gives the full width of the frame, not this
                // room.
                const int room =
                    frame->width() - 2 * frame->style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
                if (advance > room)
                    clipped << QStringLiteral("%1 title needs %2 px in %3")
                                   .arg(where(window, frame))
                                   .arg(advance)
                                   .arg(frame->width());
            }
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
        qInfo("captions drawn in %s", qPrintable(forms::standInFamily()));
    }

    void everyFocusableControlHasAnAccessibleName() {
        QStringList unnamed;
        for (forms::Window* window : allWindows(p->program())) {
            // The window has to be shown first: collectUnnamed passes over invisible controls, so
            // a window that was never shown would pass without being checked.
            window->show();
            collectUnnamed(QAccessible::queryAccessibleInterface(window->widget()),
                           window->designName(), unnamed);
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    }

    // Asks the widget's own accessibleName property; what the accessibility interface answers for
    // the same pictures is checked in picturesAreImagesAndTheTableOfGroupsIsATable.
    void everyPictureHasAnAccessibleName() {
        QStringList unnamed;
        for (forms::Window* window : allWindows(p->program()))
            for (forms::Picture* picture : window->widget()->findChildren<forms::Picture*>())
                if (picture->accessibleName().isEmpty())
                    unnamed << where(window, picture);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    }

    void everyBoxGivesItsWholeTextEveryWayOfAsking_data() {
        // The rows vary what could cut a text short: its length, leading zeros, letters among
        // digits, spaces, and a character that takes two QChars.
        QTest::addColumn<QString>("value");
        QTest::newRow("one digit") << QStringLiteral("1");
        QTest::newRow("four digits") << QStringLiteral("1011");
        QTest::newRow("leading zero") << QStringLiteral("0100");
        QTest::newRow("hexadecimal") << QStringLiteral("4D2");
        QTest::newRow("eleven digits") << QStringLiteral("10011010010");
        QTest::newRow("thirty digits") << QStringLiteral("101010101010101010101010101010");
        // The spaces turn off the word check in textShortfalls; every other way of asking still
        // has to give the leading space and the gap.
        QTest::newRow("groups apart") << QStringLiteral(" 0100 1101");
        // The escape takes exactly eight hexadecimal digits, so the last 0 is a character of its
        // own: the value is 1, U+1D7D9, 0.
        QTest::newRow("beyond the 16-bit plane") << QStringLiteral(u"1\U0001D7D90");
    }
    void everyBoxGivesItsWholeTextEveryWayOfAsking() {
        QFETCH(QString, value);
        QStringList wrong;
        for (forms::Window* window : allWindows(p->program())) {
            // Every text box gets the same value, whether or not it shows in its window and
            // whatever it holds in use, so no box is left out.
            for (forms::TextBox* box : window->widget()->findChildren<forms::TextBox*>()) {
                box->setText(value);
                for (const QString& fault :
                     textShortfalls(QAccessible::queryAccessibleInterface(box), value))
                    wrong << where(window, box) + QStringLiteral(": ") + fault;
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // A screen reader says a box's text when the box takes the focus, then
    // its description: the value is in the text alone, so it is heard once,
    // and the text is the box's own, for editing and braille.
    void aBoxsValueIsHeardOnceFromItsText_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("value");
        QTest::newRow("a complement with leading zeros") << "sarvon3"
                                                         << "Text1"
                                                         << "001001";
        // The spaces at both ends are part of the value: the text must come back with them, while
        // the description is searched for the trimmed digits.
        QTest::newRow("groups of four as the conversion writes them") << "Form1"
                                                                      << "Text2"
                                                                      << " 0011  0110  ";
        QTest::newRow("the entry copied") << "Form2"
                                          << "Text4"
                                          << "1011";
        QTest::newRow("a hexadecimal result") << "sarvon"
                                              << "Text2"
                                              << "36";
        QTest::newRow("the binary result of the decimal screen") << "dekadikosFrm"
                                                                 << "BinarTxt"
                                                                 << "110110";
    }
    void aBoxsValueIsHeardOnceFromItsText() {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, value);
        for (forms::Window* w : allWindows(p->program())) {
            if (w->designName() != window)
                continue;
            auto* edit = control<QLineEdit>(*w, box.toLatin1().constData());
            QVERIFY(edit);
            edit->setText(value);
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(edit);
            const QString description = iface->text(QAccessible::Description);
            // The description may hold the value neither as written nor in its spoken form, or a
            // listener would hear it a second time after the text.
            QVERIFY2(!description.contains(value.trimmed()) &&
                         !description.contains(accessibility::spokenValue(edit)),
                     qPrintable(description));
            // Compared untrimmed, so leading zeros and the spaces between groups must come through
            // the interface as they stand in the box.
            QCOMPARE(iface->textInterface()->text(0, iface->textInterface()->characterCount()),
                     value);
            // Leaves at the first match, so the line after the loop is reached only when no window
            // has the row's name; a renamed window then fails instead of passing unchecked.
            return;
        }
        QFAIL("no such window");
    }

    // What each window is called, and its title, are checked in its own test
    // (window_texts.h); here that every window is a window to a screen
    // reader, and that the drawings that only decorate are not among what a
    // listener meets.
    void everyWindowIsAWindowWithoutItsDecorations() {
        for (forms::Window* w : allWindows(p->program())) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w->widget());
            QCOMPARE(iface->role(), QAccessible::Window);
            QVERIFY2(!iface->text(QAccessible::Name).isEmpty(), qPrintable(w->designName()));
            // Looks at every depth, so a drawing inside a frame is found too. An interface with no
            // object behind it casts to null and passes.
            for (QAccessibleInterface* d : descendants(iface))
                QVERIFY2(!qobject_cast<forms::Shape*>(d->object()) &&
                             !qobject_cast<forms::Line*>(d->object()),
                         qPrintable(w->designName() + QStringLiteral(": ") +
                                    d->text(QAccessible::Name)));
        }
    }

    void picturesAreImagesAndTheTableOfGroupsIsATable() {
        QStringList wrong;
        for (forms::Window* window : allWindows(p->program()))
            for (forms::Picture* picture : window->widget()->findChildren<forms::Picture*>()) {
                QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(picture);
                // All three are needed: the role says it is a picture, the image interface lets a
                // reader ask about it, and the name says what it shows.
                if (iface->role() != QAccessible::Graphic || !iface->imageInterface() ||
                    iface->text(QAccessible::Name).isEmpty())
                    wrong << where(window, picture);
            }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));

        auto* table = control<QWidget>(p->program().window<screens::Form1>(), "Table");
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(table);
        QCOMPARE(iface->role(), QAccessible::Table);
        QAccessibleTableInterface* grid = iface->tableInterface();
        QVERIFY(grid);
        // Sixteen rows, one for each value of a hexadecimal digit; the row of headings is not
        // counted here, though it is among the table's children.
        QCOMPARE(grid->rowCount(), 16);
        QCOMPARE(grid->columnCount(), 3);
        const QStringList heads{QStringLiteral(u"ΔΕΚΑΔΙΚΟΣ"), QStringLiteral(u"ΔΕΚΑΕΞΑΔΙΚΟΣ"),
                                QStringLiteral(u"ΔΥΑΔΙΚΟΣ")};
        for (int row = 0; row < 16; ++row) {
            // The four binary digits one by one, as a listener hears them.
            QStringList bits;
            // Row 5 is 101 in binary, filled up to 0101 and read as "0 1 0 1"; without the filling
            // the rows below 8 would lose their leading zeros.
            for (QChar bit : QString::number(row, 2).rightJustified(4, QLatin1Char('0')))
                bits << QString(bit);
            // Row 10, for example, must read 10, A and "1 0 1 0", in the order of the headings
            // above.
            const QStringList want{QString::number(row), QString::number(row, 16).toUpper(),
                                   bits.join(QLatin1Char(' '))};
            for (int column = 0; column < 3; ++column) {
                QAccessibleInterface* cell = grid->cellAt(row, column);
                QVERIFY(cell);
                QCOMPARE(cell->text(QAccessible::Name), want.at(column));
                QAccessibleTableCellInterface* place = cell->tableCellInterface();
                QCOMPARE(place->rowIndex(), row);
                QCOMPARE(place->columnIndex(), column);
                // Each cell has just its own column's heading, so a reader can say which number
                // system a value belongs to when it moves sideways.
                const QList<QAccessibleInterface*> head = place->columnHeaderCells();
                QCOMPARE(head.size(), 1);
                QCOMPARE(head.first()->text(QAccessible::Name), heads.at(column));
                QCOMPARE(cell->parent(), iface);
                // The headings are children 0 to 2, so the cells start at 3: row 0, column 0 is
                // child 3 and row 15, column 2 is child 50. Parent and index must agree, or a
                // reader that goes up from a cell and down again lands elsewhere.
                QCOMPARE(iface->indexOfChild(cell), (row + 1) * 3 + column);
            }
        }
        // Read at once, the rows come in order.
        const QString rows = iface->text(QAccessible::Description);
        QVERIFY2(
            rows.startsWith(QStringLiteral(u"ΔΕΚΑΔΙΚΟΣ 0, ΔΕΚΑΕΞΑΔΙΚΟΣ 0, ΔΥΑΔΙΚΟΣ 0 0 0 0. ")),
            qPrintable(rows));
        // Only the first and last rows are compared. The last ends at its full stop, while the
        // first has a space after it to part it from the next row.
        QVERIFY2(rows.endsWith(QStringLiteral(u"ΔΕΚΑΔΙΚΟΣ 15, ΔΕΚΑΕΞΑΔΙΚΟΣ F, ΔΥΑΔΙΚΟΣ 1 1 1 1.")),
                 qPrintable(rows));
    }

    void tabWalksEveryWindowInItsDesignOrder_data() {
        QTest::addColumn<QString>("window");
        // The rows are made before init has built p, so a program of its own supplies the names;
        // it is gone when this function returns, and the names stay as copies.
        ProgramUnderTest run;
        for (forms::Window* w : run.program().windows())
            QTest::newRow(qPrintable(w->designName())) << w->designName();
    }
    void tabWalksEveryWindowInItsDesignOrder() {
        QFETCH(QString, window);
        forms::Window* target = nullptr;
        for (forms::Window* w : allWindows(p->program()))
            if (w->designName() == window)
                target = w;
        QVERIFY(target);
        // The complement screen needs an accepted entry behind it.
        if (window == QLatin1String("sarvon3")) {
            // The call is made for what it leaves in the program's state; the reading itself is
            // not looked at.
            logic::BinaryReading reading;
            logic::ReadBinaryEntry(p->program().state(), reading, U"10",
                                   logic::ReadMode::Complement);
        }
        // allWindows has already loaded the window, before the entry above was made, so it is
        // unloaded and shown anew.
        target->unload();
        target->show();
        // Without an active window there is no focus widget, and the walk below could not start.
        QVERIFY(QTest::qWaitForWindowActive(target->widget()));

        // The design's order, less what cannot take the focus just now (a
        // hidden box, a disabled button).
        QStringList order;
        // A name in the order that has no widget is a failure, not a control to skip; only hidden
        // and disabled ones are left out.
        for (const QString& name : forms::tabOrder(target->description().controls)) {
            auto* control = target->widget()->findChild<QWidget*>(name);
            QVERIFY2(control, qPrintable(name));
            if (control->isEnabled() && control->isVisibleTo(target->widget()))
                order << name;
        }
        QVERIFY(!order.isEmpty());
        // The extra stops come after the design's controls, so Tab must reach them last, just
        // before it goes back to the first.
        order += testing_support::listenersStops(*target);

        // The first control of the order has the focus; Tab goes round once.
        QStringList seen;
        // One step more than there are stops: with three the walk records first, second, third,
        // first, which shows that Tab wraps round. Each name is noted before the key is sent, so
        // the starting focus is checked as well.
        for (int i = 0; i <= order.size(); ++i) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            seen << focus->objectName();
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        QCOMPARE(seen, order + QStringList{order.first()});
    }

    void enterPressesTheFocusedButtonAsSpaceDoes_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("repeats"); // auto-repeated presses while the key is held
        QTest::addColumn<QString>("opens");
        QTest::newRow("Return on start")
            << "Form3"
            << "Command1" << int(Qt::Key_Return) << int(Qt::NoModifier) << 0 << "sarvon";
        QTest::newRow("keypad Enter on start")
            << "Form3"
            << "Command1" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 0 << "sarvon";
        // The rows with repeats hold the key down; those with 0 are a plain press and release.
        QTest::newRow("Return held on first method")
            << "Form5"
            << "Command1" << int(Qt::Key_Return) << int(Qt::NoModifier) << 3 << "Form1";
        QTest::newRow("keypad Enter held on back")
            << "Form5"
            << "Command3" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 2 << "sarvon";
    }
    void enterPressesTheFocusedButtonAsSpaceDoes() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, repeats);
        QFETCH(QString, opens);
        forms::Window* target = nullptr;
        forms::Window* opened = nullptr;
        for (forms::Window* w : allWindows(p->program())) {
            if (w->designName() == window)
                target = w;
            if (w->designName() == opens)
                opened = w;
        }
        QVERIFY(target && opened);
        // Hidden first, so that its being visible later can only come from the press tested here.
        opened->hide();
        target->show();
        QVERIFY(QTest::qWaitForWindowActive(target->widget()));
        auto* pressed = target->widget()->findChild<forms::Button*>(button);
        QVERIFY(pressed);
        // The focus is set by hand because the window may open with it on another control.
        pressed->setFocus();
        QSignalSpy clicks(pressed, &QAbstractButton::clicked);

        const auto mods = Qt::KeyboardModifiers(modifiers);
        // Press and release are sent apart, unlike with keyClick, so that the state in between can
        // be checked.
        QTest::sendKeyEvent(QTest::Press, pressed, Qt::Key(key), QString(), mods);
        // A held key is played as pairs of release and press, both marked as auto-repeat. With 3
        // repeats the button gets one real press, three such pairs and then one real release; a
        // button that took a repeated release for the real one would click early.
        for (int i = 0; i < repeats; ++i) {
            QKeyEvent up(QEvent::KeyRelease, key, mods, QString(), true);
            QApplication::sendEvent(pressed, &up);
            QKeyEvent again(QEvent::KeyPress, key, mods, QString(), true);
            QApplication::sendEvent(pressed, &again);
        }
        // Nothing opens while the key is down: the window it opens must not
        // have the key come up in it.
        QCOMPARE(clicks.count(), 0);
        QVERIFY(!opened->isVisible());
        QTest::sendKeyEvent(QTest::Release, pressed, Qt::Key(key), QString(), mods);
        // Pressed once, however long the key was held.
        QCOMPARE(clicks.count(), 1);
        QVERIFY(opened->isVisible());
        // The press must open the window without bringing up any message box.
        QVERIFY(p->boxes().seen().isEmpty());
    }

    // Goes from the start screen to a finished conversion by keys alone, sending each to whatever
    // has the focus, so a focus that lands in the wrong place fails the test. The windows must be
    // active before their focus is asked for.
    void aStudentCanConvertWithTheKeyboardAlone() {
        screens::Program& program = p->program();
        program.window<screens::Form3>().show();
        QVERIFY(QTest::qWaitForWindowActive(program.window<screens::Form3>().widget()));
        // Space presses the focused start button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(program.window<screens::sarvon>().isVisible());
        QVERIFY(QTest::qWaitForWindowActive(program.window<screens::sarvon>().widget()));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text1"));
        testing_support::typeText(QApplication::focusWidget(), QStringLiteral("110110"));
        // Enter presses nothing, on the main keys or on the keypad.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        // No box has come up, so neither Enter key started the conversion from the text box.
        QVERIFY(p->boxes().seen().isEmpty());

        // Text1 -> Text2 -> Command4 -> Command1 (the methods button is off).
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));
        // Every explanation is answered from the keyboard too.
        // A message box answers to Enter, which presses its OK button.
        const auto answerByKey = [] {
            // The box to answer is the modal one on top at that moment. A failed QVERIFY leaves
            // only this lambda, not the test, but the failure is still recorded.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QTest::keyClick(box, Qt::Key_Return);
            // The key alone must have closed the box; nothing here closes it otherwise.
            QVERIFY(!box->isVisible());
        };
        // The entry 110110 has six digits and is filled up to 00110110, two groups of four: 0011
        // is 3 and 0110 is 6, which gives the 36 expected at the end.
        const QStringList messages =
            testing_support::explanations(6, 2, QStringLiteral("00110110"));
        for (const QString& message : messages)
            p->boxes().expect(message, answerByKey);
        // The answers are lined up before this press, since the explanations come up as a result
        // of it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // Checked before the result, so that a missing or different explanation is reported as
        // such.
        QVERIFY2(p->boxes().satisfied(), qPrintable(p->boxes().report()));
        QCOMPARE(control<QLineEdit>(program.window<screens::sarvon>(), "Text2")->text(),
                 QStringLiteral("36"));
    }
};

// Builds the QApplication that widgets need and runs the private slots in the order they are
// declared; a slot ending in _data supplies the rows for the one named without it.
QTEST_MAIN(DesktopTest)
#include "desktop_test.moc"
