// The bound on what a text box takes in. Up to the bound a paste, however it
// comes, is taken whole and every rule of the windows still sees all of it;
// past the bound the box fills and the rest is left, never half a character.
#include "tests/support/gui_fixture.h"

#include "forms/text_box.h"
#include "tests/support/pages/decimal_page.h"
#include "tests/support/pages/methods_pages.h"
#include "tests/support/prompts.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QtTest>

#include <optional>

using forms::TextBox;
using testing_support::MainPage;
using testing_support::Page;
using testing_support::ProgramUnderTest;

namespace {

// Measured in UTF-16 units, as QString sizes are, so a surrogate pair takes two of them.
constexpr qsizetype kBound = TextBox::kLongestText;

enum class Route { CtrlV, ShiftInsert, ContextMenu, Drop };

// The halves are kept apart so that a text can be built with the bound falling between them.
const QString kHigh = QString(QChar(0xD83D)); // a pair: U+1F600
const QString kLow = QString(QChar(0xDE00));

QString ones(qsizetype n) {
    return QString(n, QLatin1Char('1'));
}

// Brings `text` into the box the way `route` does.
void bringIn(TextBox* box, Route route, const QString& text) {
    // A failed check in here leaves only this function, so the caller has to ask whether the test
    // has failed before going on.
    switch (route) {
    case Route::CtrlV:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Route::ShiftInsert:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Route::ContextMenu: {
        QApplication::clipboard()->setText(text);
        bool triggered = false;
        // Set before the event is sent, because the callback has to run while the menu is being
        // handled: it writes to the local `triggered`, which is checked as soon as sendEvent
        // returns.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            const QString keys = QKeySequence(QKeySequence::Paste).toString();
            // Without an open menu the list is empty, `triggered` stays false and the check below
            // reports it.
            for (QAction* action : menu ? menu->actions() : QList<QAction*>{}) {
                // The paste entry is found by the shortcut at the end of its text, so the wording
                // of its label does not matter.
                if (action->text().endsWith(keys)) {
                    action->trigger();
                    triggered = true;
                }
            }
            // Closed here so that no popup is left open to take the input that follows.
            if (menu)
                menu->close();
        });
        const QPoint at = box->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
        QApplication::sendEvent(box, &event);
        QVERIFY2(triggered, "the box's menu has no paste entry");
        break;
    }
    case Route::Drop: {
        QMimeData data;
        data.setText(text);
        const QPointF at = box->rect().center();
        // The events are sent in the order of a real drag: enter, move, drop. sendEvent delivers
        // them directly, so `data` on the stack outlives their handling. The place of the drop is
        // the centre of the box, not its text cursor.
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(box, &enter);
        QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(box, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(box, &drop);
        break;
    }
    }
}

} // namespace

// Needed for Route to be a column type in the data table and to be read back with QFETCH.
Q_DECLARE_METATYPE(Route)

class PasteBoundTest : public QObject {
    Q_OBJECT

    std::optional<ProgramUnderTest> p;

private slots:
    // Runs before each data row, so every row starts with a new program and an empty clipboard.
    void init() {
        p.emplace();
        QApplication::clipboard()->clear();
    }
    // The clipboard outlives the program object; emptying it keeps one row's text, up to ten
    // million characters, from reaching the next.
    void cleanup() {
        p.reset();
        QApplication::clipboard()->clear();
    }

    // Each row: what the box holds, the cursor and how much is selected
    // (from the cursor back), what comes in, and what the box must hold.
    void aBoxTakesWhatFitsAndNoMore_data() {
        QTest::addColumn<Route>("route");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("incoming");
        QTest::addColumn<QString>("after");

        const QString full = ones(kBound);
        const QString letters = QStringLiteral("abc");
        // The routes share these four rows, all starting from an empty box, where the place of the
        // cursor or of the drop makes no difference.
        for (const auto& [route, name] : {std::pair{Route::CtrlV, "Ctrl+V"},
                                          {Route::ShiftInsert, "Shift+Insert"},
                                          {Route::ContextMenu, "menu"},
                                          {Route::Drop, "drop"}}) {
            QTest::addRow("%s: just the bound, taken whole", name)
                << route << QString() << 0 << 0 << full << full;
            QTest::addRow("%s: one past the bound, the last one left", name)
                << route << QString() << 0 << 0 << ones(kBound) + QLatin1Char('a') << full;
            QTest::addRow("%s: ten million, the box fills", name)
                << route << QString() << 0 << 0 << ones(10'000'000) << full;
            // One unit of room is left after the ones. The high half alone would fit it, but the
            // pair must stay out as a whole, so the box ends one short of the bound.
            QTest::addRow("%s: a pair across the bound is left whole", name)
                << route << QString() << 0 << 0 << ones(kBound - 1) + kHigh + kLow
                << ones(kBound - 1);
        }
        // A drop goes where it falls: past the end of the text here.
        for (const auto& [route, name] : {std::pair{Route::CtrlV, "Ctrl+V"},
                                          {Route::ShiftInsert, "Shift+Insert"},
                                          {Route::ContextMenu, "menu"}})
            QTest::addRow("%s: into a box holding text, only the room is filled", name)
                << route << letters << 1 << 0 << ones(kBound)
                << QStringLiteral("a") + ones(kBound - 3) + QStringLiteral("bc");
        // The same amount fits as by the other routes, kBound - 3, but it lands after "abc"
        // instead of after the "a".
        QTest::newRow("drop: into a box holding text, only the room is filled")
            << Route::Drop << letters << 1 << 0 << ones(kBound) << letters + ones(kBound - 3);
        // From cursor 3, two characters back selects "bc". Only the "a" remains, so the room is
        // kBound - 1 and not kBound - 3. Drop is left out, since it goes by the mouse position.
        for (const auto& [route, name] : {std::pair{Route::CtrlV, "Ctrl+V"},
                                          {Route::ShiftInsert, "Shift+Insert"},
                                          {Route::ContextMenu, "menu"}})
            QTest::addRow("%s: over a selection, its room counts too", name)
                << route << letters << 3 << 2 << ones(kBound)
                << QStringLiteral("a") + ones(kBound - 1);
    }

    void aBoxTakesWhatFitsAndNoMore() {
        QFETCH(Route, route);
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(int, selected);
        QFETCH(QString, incoming);
        QFETCH(QString, after);

        TextBox* box = MainPage::opened(*p).controls().Text1;
        box->setText(before);
        box->setCursorPosition(cursor);
        // Moving back with marking on selects the text and leaves the cursor at the start of the
        // selection.
        if (selected > 0)
            box->cursorBackward(true, selected);
        bringIn(box, route, incoming);
        if (QTest::currentTestFailed())
            return;
        // The sizes are compared first, which gives a readable number on failure. The texts are
        // then compared inside QVERIFY, which does not print two very long strings.
        QCOMPARE(box->text().size(), after.size());
        QVERIFY(box->text() == after);
    }

    // Through a paste into the real boxes, every length up to the bound gets
    // the windows' own answer: the letter at the very end of a long entry is
    // still seen, a 5 after thousands of zeros still counts, and the
    // expansion of the longest text that is expanded reaches its box whole.
    void everyLengthUpToTheBoundGetsTheWindowsAnswer_data() {
        // `where` picks the window, `messages` are the ones expected when its button is pressed,
        // and `after` is what its boxes must then hold.
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("after"); // box=text

        using testing_support::kNotBinary;
        using testing_support::kNotDecimal;
        using testing_support::kTooBig;
        using testing_support::kTooLong;
        // 31 is one more than the longest accepted binary entry; 32767 and 32768 lie on either
        // side of the largest signed 16-bit number.
        for (const qsizetype n : {qsizetype{31}, qsizetype{32764}, qsizetype{32765},
                                  qsizetype{32767}, qsizetype{32768}, qsizetype{65536}, kBound}) {
            QTest::addRow("main: %lld ones, too long", static_cast<long long>(n))
                << "main" << ones(n) << QStringList{kTooLong} << QStringList{"Text1="};
            // If the end were cut off, only ones would remain and the answer would be "too long"
            // instead.
            QTest::addRow("main: %lld characters ending in a letter, not binary",
                          static_cast<long long>(n))
                << "main" << ones(n - 1) + QLatin1Char('a') << QStringList{kNotBinary}
                << QStringList{"Text1="};
            // A lost last character would leave only zeros, and so 0 in both result boxes instead
            // of 101 and 5.
            QTest::addRow("decimal: %lld characters, zeros then 5: 101 and 5",
                          static_cast<long long>(n))
                << "decimal" << QString(n - 1, QLatin1Char('0')) + QLatin1Char('5') << QStringList{}
                << QStringList{"BinarTxt=101", "hexaTxt=5"};
            // Without its last letter this entry would be refused as too big, so the message shows
            // whether the end was seen.
            QTest::addRow("decimal: %lld characters ending in a letter, not decimal",
                          static_cast<long long>(n))
                << "decimal" << QString(n - 1, QLatin1Char('9')) + QLatin1Char('x')
                << QStringList{kNotDecimal} << QStringList{"dekadTxt="};
            QTest::addRow("decimal: %lld nines, too big", static_cast<long long>(n))
                << "decimal" << QString(n, QLatin1Char('9')) << QStringList{kTooBig}
                << QStringList{"dekadTxt="};
        }
        // Past the bound the letter is left behind: what the box holds is
        // answered.
        QTest::newRow("main: past the bound, ending in a letter: the ones are too long")
            << "main" << ones(kBound) + QLatin1Char('a') << QStringList{kTooLong}
            << QStringList{"Text1="};
        // Both lists are empty because the test handles this row in a branch of its own, which
        // never reads them.
        QTest::newRow("expansion: 32767 digits expanded whole")
            << "expansion" << ones(32767) << QStringList{} << QStringList{};
    }

    void everyLengthUpToTheBoundGetsTheWindowsAnswer() {
        QFETCH(QString, where);
        QFETCH(QString, entry);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, after);

        // The main screen's box and button are the default; the decimal rows replace both with
        // those of their own window.
        MainPage main = MainPage::opened(*p);
        TextBox* box = main.controls().Text1;
        QAbstractButton* convert = main.controls().Command1;
        if (where == QLatin1String("decimal")) {
            main.openDecimal();
            testing_support::DecimalPage decimal(*p);
            box = decimal.controls().dekadTxt;
            convert = decimal.controls().transformCmd;
        } else if (where == QLatin1String("expansion")) {
            // The methods open only after an accepted conversion.
            main.convert(QStringLiteral("101"),
                         testing_support::explanations(3, 1, QStringLiteral("0101")));
        }
        // For the expansion row the box has just been used for "101". The size check after the
        // paste also shows that nothing of it remains beside the new entry.
        box->setFocus();
        Page::paste(box, entry);
        // The smaller of the two sizes covers the row that pastes one character more than the
        // bound.
        QCOMPARE(box->text().size(), std::min(entry.size(), kBound));

        // The pasted digits are not converted: the methods window is opened straight away, and the
        // expansion has to be made from the text now in the box.
        if (where == QLatin1String("expansion")) {
            main.openMethods();
            testing_support::MenuPage(*p).openSecond();
            const TextBox* sum = testing_support::SecondMethodPage(*p).controls().Text5;
            // 32767 terms of eight fixed characters and the exponents 32766
            // down to 0: 10 of one digit, 90 of two, 900 of three, 9000 of
            // four, 22767 of five.
            QCOMPARE(sum->text().size(), 32767 * 8 + 10 + 180 + 2700 + 36000 + 113835);
            // The length alone would not notice terms in the wrong order, so both ends are looked
            // at: exponents fall from 32766 to 0, and the last term keeps its plus sign.
            QVERIFY(sum->text().startsWith(QStringLiteral("1*2^ 32766+  1*2^ 32765+  ")));
            QVERIFY(sum->text().endsWith(QStringLiteral("1*2^ 1+  1*2^ 0+  ")));
            return;
        }
        // The expected messages are handed over with the press; an empty list stands for a
        // conversion that is accepted.
        Page(*p).press(convert, messages);
        if (QTest::currentTestFailed())
            return;
        // The boxes are looked up by name in the window that was used, since the rows give them as
        // text.
        testing_support::AnyPage window(*p, where == QLatin1String("decimal")
                                                ? QStringLiteral("dekadikosFrm")
                                                : QStringLiteral("sarvon"));
        for (const QString& check : after) {
            // Split at the first equals sign: "BinarTxt=101" asks for 101 in BinarTxt, and
            // "Text1=" asks for an empty Text1, as after a refusal.
            const qsizetype eq = check.indexOf(QLatin1Char('='));
            QCOMPARE(window.box(check.left(eq))->text(), check.mid(eq + 1));
        }
    }
};

// Supplies main with a QApplication, which the widgets, the clipboard and the sent events need.
QTEST_MAIN(PasteBoundTest)
#include "paste_bound_test.moc"
