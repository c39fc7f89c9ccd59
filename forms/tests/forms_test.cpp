// The forms layer on windows of its own: a window that names a key in its
// design opens with that key from whichever window of the program has the
// focus, and from nowhere else; a box tells assistive technology where each
// of its characters is drawn, however long its text, and a box holding a
// long text keeps its caret still; a window's declared controls are its
// design, and are made in their frames.
#include "forms/accessible_text_box.h"
#include "forms/button.h"

#include "forms/fonts.h"
#include "forms/frame.h"
#include "forms/label.h"
#include "forms/placement.h"
#include "forms/runtime.h"
#include "forms/scale.h"
#include "forms/text_box.h"
#include "forms/window.h"
#include "forms/window_design.h"
#include "tests/support/message_boxes.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QStyleHints>
#include <QTextLayout>
#include <QWindow>
#include <QtTest>

#include <limits>

#include <array>
#include <cmath>
#include <optional>
#include <random>
#include <utility>

namespace {

struct SmallControls : forms::ControlSet {
    forms::TextBoxControl Text1{
        this, {.name = "Text1", .place = {120, 120, 2000, 400}, .tab = 1}, {.font = 10}};
    forms::ButtonControl Command1{this,
                                  {.name = "Command1", .place = {120, 800, 2000, 600}, .tab = 2},
                                  {.caption = QStringLiteral("OK"), .font = 10}};
};

// A window with one box and one button; `key` opens it.
class SmallWindow : public forms::Form<SmallControls> {
public:
    SmallWindow(forms::Runtime& runtime, QString name, QKeySequence key = {})
        : Form(runtime, std::move(name))
        , key_(std::move(key)) {}

    int loads = 0;

private:
    forms::WindowDesign windowDesign() const override {
        forms::WindowDesign d;
        d.caption = designName();
        d.width = 3000;
        d.height = 2000;
        d.openingKey = key_;
        return d;
    }
    void onLoad() override { ++loads; }

    QKeySequence key_;
};

// A box, a frame declared after it and a box inside the frame that comes
// first for the Tab key.
struct FramedControls : forms::ControlSet {
    forms::TextBoxControl Text1{
        this, {.name = "Text1", .place = {120, 120, 2000, 400}, .tab = 2}, {.font = 10}};
    forms::FrameControl Frame1{this,
                               {.name = "Frame1", .place = {300, 900, 2400, 900}},
                               {.caption = QStringLiteral("F"), .font = 10}};
    forms::TextBoxControl Text2{
        this,
        {.name = "Text2", .place = {150, 300, 1500, 400}, .parent = "Frame1", .tab = 1},
        {.font = 10}};
};

class FramedWindow : public forms::Form<FramedControls> {
public:
    using Form::Form;

private:
    forms::WindowDesign windowDesign() const override {
        forms::WindowDesign d;
        d.width = 3000;
        d.height = 2000;
        return d;
    }
};

} // namespace

class FormsTest : public QObject {
    Q_OBJECT

    std::optional<forms::Runtime> runtime;
    std::optional<SmallWindow> first, help;

    void press(QWidget* widget, Qt::Key key, bool autoRepeat = false) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(widget, &event);
    }

private slots:
    // A window whose place lies partly off the area moves just far enough to
    // lie on it, to its last pixel; one larger than the area keeps its top
    // left corner (and title bar) on it. A frameless window has no frame.
    void aWindowIsPlacedJustInsideTheArea_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("wanted");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QPoint>("placed");
        const QRect screen(0, 0, 1024, 600);
        const QRect belowPanel(0, 32, 1024, 568);
        const QSize frame(300, 200);
        QTest::newRow("inside") << screen << QPoint(10, 10) << frame << QPoint(10, 10);
        QTest::newRow("past the right edge")
            << screen << QPoint(900, 100) << frame << QPoint(724, 100);
        QTest::newRow("ends on the last pixel")
            << screen << QPoint(724, 400) << frame << QPoint(724, 400);
        QTest::newRow("past the bottom") << screen << QPoint(100, 500) << frame << QPoint(100, 400);
        QTest::newRow("before the top left") << screen << QPoint(-20, -5) << frame << QPoint(0, 0);
        QTest::newRow("under a panel") << belowPanel << QPoint(900, 0) << frame << QPoint(724, 32);
        QTest::newRow("past the bottom, below a panel")
            << belowPanel << QPoint(0, 590) << frame << QPoint(0, 400);
        QTest::newRow("larger than the area")
            << screen << QPoint(50, 50) << QSize(2000, 900) << QPoint(0, 0);
    }
    void aWindowIsPlacedJustInsideTheArea() {
        QFETCH(QRect, area);
        QFETCH(QPoint, wanted);
        QFETCH(QSize, frame);
        QFETCH(QPoint, placed);
        QCOMPARE(forms::placeInside(wanted, frame, area), placed);
    }
    void aFramelessWindowHasNoFrame() {
        QWidget frameless(nullptr, Qt::FramelessWindowHint);
        QCOMPARE(forms::frameOf(frameless), QMargins());
        QWidget framed;
        QVERIFY(!forms::frameOf(framed).isNull());
    }

    // A caption too wide for its control is drawn at the largest smaller
    // size at which it fits, down to three quarters of its own; one that
    // fits at no size is drawn at that smallest size. Against every size
    // tried in turn, in the fonts that stand in for the design's.
    void aCaptionTakesTheLargestSizeThatFits_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("own"); // pixels
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("roomAt");   // the room: the caption's width at this size, 0: none
        QTest::addColumn<int>("lessRoom"); // pixels taken from it
        const QString captions[] = {QStringLiteral(u"ΜΕΤΑΤΡΟΠΗ"),
                                    QStringLiteral(u"ΣΥΜΠΛΗΡΩΜΑ ΩΣ ΠΡΟΣ 1"),
                                    QStringLiteral(u"ΤΟ 1011 ΕΓΙΝΕ B")};
        for (const QString& family :
             {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}) {
            for (const QString& caption : captions) {
                const auto row = [&](const char* what) {
                    return &QTest::newRow(qPrintable(
                        QStringLiteral("%1, %2: %3").arg(family, caption, QLatin1String(what))));
                };
                *row("fits at its own size") << family << 13 << caption << 13 << 0;
                *row("a pixel too narrow") << family << 13 << caption << 13 << 1;
                *row("fits two sizes down") << family << 13 << caption << 11 << 0;
                *row("fits at three quarters") << family << 13 << caption << 10 << 0;
                *row("just too narrow at three quarters") << family << 13 << caption << 10 << 1;
                *row("fits at no size") << family << 13 << caption << 0 << 0;
                *row("large, a pixel too narrow") << family << 40 << caption << 40 << 1;
                *row("large, fits at no size") << family << 40 << caption << 0 << 0;
            }
        }
    }
    void aCaptionTakesTheLargestSizeThatFits() {
        QFETCH(QString, family);
        // A stand-in that the machine does not have (the Windows build
        // carries Liberation Sans alone) is not tried.
        if (!QFontDatabase::hasFamily(family))
            QSKIP("the family is not installed");
        QFETCH(int, own);
        QFETCH(QString, caption);
        QFETCH(int, roomAt);
        QFETCH(int, lessRoom);
        QFont font(family);
        font.setPixelSize(own);
        QCOMPARE(QFontInfo(font).family(), family);
        const auto at = [&](int size) {
            QFont f = font;
            f.setPixelSize(size);
            return QFontMetrics(f);
        };
        const int room = roomAt > 0 ? at(roomAt).horizontalAdvance(caption) - lessRoom : 1;
        const auto fits = [&](const QFontMetrics& m) {
            return m.horizontalAdvance(caption) <= room;
        };
        // Every size from its own down to three quarters of it, rounded up.
        const int smallest = int(std::ceil(own * 0.75));
        int expected = smallest;
        for (int size = own; size >= smallest; --size) {
            if (fits(at(size))) {
                expected = size;
                break;
            }
        }
        const QFont fitted = forms::fittedFont(font, fits);
        QCOMPARE(fitted.pixelSize(), expected);
        QCOMPARE(fitted.family(), font.family());
        QCOMPARE(fitted.bold(), font.bold());
    }

    // A frame's title runs along its top edge, clear of the corners on both
    // sides: as wide as the title and the corners, the frame keeps the
    // title's own size; a pixel narrower, the title takes the largest size
    // that leaves the corners clear.
    void aFrameTitleKeepsClearOfBothCorners_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("extra"); // pixels beyond the title and the corners
        for (const QString& family :
             {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}) {
            for (const QString& title :
                 {QStringLiteral(u"ΜΕΘΟΔΟΣ"), QStringLiteral(u"ΣΥΜΠΛΗΡΩΜΑ ΩΣ ΠΡΟΣ 2")}) {
                for (const int extra : {0, -1})
                    QTest::newRow(qPrintable(
                        QStringLiteral("%1, %2, %3 pixel").arg(family, title).arg(extra)))
                        << family << title << extra;
            }
        }
    }
    void aFrameTitleKeepsClearOfBothCorners() {
        QFETCH(QString, family);
        // A stand-in that the machine does not have (the Windows build
        // carries Liberation Sans alone) is not tried.
        if (!QFontDatabase::hasFamily(family))
            QSKIP("the family is not installed");
        QFETCH(QString, title);
        QFETCH(int, extra);
        QWidget window;
        QFont font(family);
        font.setPixelSize(13);
        font.setBold(true);
        QCOMPARE(QFontInfo(font).family(), family);
        const int corner = window.style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
        const int width = QFontMetrics(font).horizontalAdvance(title) + 2 * corner + extra;
        QWidget* frame = forms::makeFrame(&window, "Frame1", title,
                                          {0, 0, width * forms::kTwipsPerPixel, 900}, font);
        QCOMPARE(frame->width(), width);
        const int room = frame->width() - 2 * corner;
        const int drawn = frame->font().pixelSize();
        const auto advance = [&](int size) {
            QFont f = frame->font();
            f.setPixelSize(size);
            return QFontMetrics(f).horizontalAdvance(title);
        };
        if (extra >= 0) {
            QCOMPARE(drawn, 13);
        } else {
            QVERIFY2(drawn < 13 && advance(drawn) <= room && advance(drawn + 1) > room,
                     qPrintable(QStringLiteral("at %1 pixels the title takes %2 of %3")
                                    .arg(drawn)
                                    .arg(advance(drawn))
                                    .arg(room)));
        }
    }

    // Under a window manager, a framed window whose top is set keeps the
    // whole of its frame on the screen and moves no further than that: one
    // whose frame ends on the screen's last pixel stays there, one past the
    // right edge comes back to end on it. Run on X under a real window
    // manager by its own test (forms_framed_window_under_openbox).
    void aFramedWindowEndsOnTheScreensLastPixel() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a window manager's frame");
        FramedWindow framed(*runtime, QStringLiteral("Framed"));
        framed.show();
        QWidget* w = framed.widget();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTRY_VERIFY(w->frameGeometry().right() > w->geometry().right());
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        for (const int past : {0, 40}) {
            const int left = area.right() + 1 - w->frameGeometry().width() + past;
            w->move(left, area.top() + 100);
            QTRY_COMPARE(w->frameGeometry().left(), left);
            framed.setTop(float(150 * forms::kTwipsPerPixel));
            QTRY_COMPARE(w->frameGeometry().top(), area.top() + 150);
            QTRY_COMPARE(w->frameGeometry().right(), area.right());
        }
    }

    void init() {
        runtime.emplace(QStringLiteral("TITLE"));
        first.emplace(*runtime, QStringLiteral("First"));
        help.emplace(*runtime, QStringLiteral("Help"), QKeySequence(Qt::Key_F1));
        runtime->opensWith(first->description().openingKey, *first);
        runtime->opensWith(help->description().openingKey, *help);
        first->show();
    }
    void cleanup() {
        help.reset();
        first.reset();
        runtime.reset();
    }

    void theKeyOpensItsWindowFromTheFocusedControlOfAnother() {
        QVERIFY(!help->isLoaded());
        press(first->controls().Text1, Qt::Key_F1);
        QVERIFY(help->isLoaded());
        QVERIFY(help->isVisible());
        QCOMPARE(help->loads, 1);
        // Pressed again, from the open window itself, it stays the one window.
        help->hide();
        press(help->controls().Command1, Qt::Key_F1);
        QVERIFY(help->isVisible());
        QCOMPARE(help->loads, 1);
    }

    void otherKeysHeldKeysAndTypingGoOnAsBefore() {
        press(first->controls().Text1, Qt::Key_F2);
        press(first->controls().Text1, Qt::Key_F1, /*autoRepeat=*/true);
        QVERIFY(!help->isLoaded());
        QTest::keyClicks(first->controls().Text1, QStringLiteral("101"));
        QCOMPARE(first->controls().Text1->text(), QStringLiteral("101"));
    }

    void aMessageBoxKeepsTheKeyToItself() {
        testing_support::MessageBoxes boxes;
        boxes.expect(QStringLiteral("PROMPT"), [] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            QKeyEvent event(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
            QApplication::sendEvent(box, &event);
        });
        runtime->messageBox(QStringLiteral("PROMPT"));
        QVERIFY2(boxes.satisfied(), qPrintable(boxes.report()));
        QVERIFY(!help->isLoaded());
    }

    // Between two boxes of one conversion the window system may not have
    // given the keyboard back to the window yet: the box that had it is gone
    // and no window is active. The next box still belongs to the program's
    // window in front, as the window system sees it too (transient for it).
    void aBoxWhileNoWindowIsActiveBelongsToTheWindowInFront() {
        QWidget* form = first->controls().Text1->window();
        QVERIFY(QTest::qWaitForWindowActive(form));
        {
            QWidget gone;
            gone.show();
            gone.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&gone));
        }
        QCOMPARE(QApplication::activeWindow(), nullptr);
        testing_support::MessageBoxes boxes;
        QWidget* owner = nullptr;
        QWindow* transientFor = nullptr;
        boxes.expect(QStringLiteral("PROMPT"), [&] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            owner = box->parentWidget();
            transientFor = box->windowHandle()->transientParent();
        });
        runtime->messageBox(QStringLiteral("PROMPT"));
        QVERIFY2(boxes.satisfied(), qPrintable(boxes.report()));
        QCOMPARE(owner, form);
        QCOMPARE(transientFor, form->windowHandle());
    }

    // Enter answers a box as the key comes up, once however long it is held,
    // and only a key that went down in that box: the next box then opens
    // with the key up, and a key held from the box before answers nothing.
    void enterAnswersABoxAsTheKeyComesUp_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("wentDownInTheBox");
        QTest::addColumn<int>("repeats"); // auto-repeated while held
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << true << 0;
        QTest::newRow("keypad Enter, held")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true << 3;
        QTest::newRow("Return held from before the box")
            << int(Qt::Key_Return) << int(Qt::NoModifier) << false << 2;
    }
    void enterAnswersABoxAsTheKeyComesUp() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, wentDownInTheBox);
        QFETCH(int, repeats);
        const auto mods = Qt::KeyboardModifiers(modifiers);
        QPointer<QWidget> focus;
        const auto send = [&](QEvent::Type type, bool autoRepeat) {
            QKeyEvent event(type, key, mods, QString(), autoRepeat);
            if (focus)
                QApplication::sendEvent(focus, &event);
        };
        bool upWhileDown = false;
        bool upAfter = false;
        testing_support::MessageBoxes boxes;
        boxes.expect(QStringLiteral("PROMPT"), [&] {
            const QPointer<QWidget> box = QApplication::activeModalWidget();
            // The keys go to the OK button, where the box's focus is once the
            // window system has made the box active (under load it may not
            // have yet, and the box then has no focus of its own).
            auto* messageBox = qobject_cast<QMessageBox*>(box.data());
            focus = messageBox ? messageBox->button(QMessageBox::Ok) : nullptr;
            QVERIFY(box && focus);
            if (wentDownInTheBox)
                send(QEvent::KeyPress, false);
            for (int i = 0; i < repeats; ++i) {
                send(QEvent::KeyRelease, true);
                send(QEvent::KeyPress, true);
            }
            upWhileDown = box && box->isVisible();
            send(QEvent::KeyRelease, false);
            upAfter = box && box->isVisible();
        });
        runtime->messageBox(QStringLiteral("PROMPT"));
        QVERIFY2(boxes.satisfied(), qPrintable(boxes.report()));
        QVERIFY(upWhileDown);
        QCOMPARE(upAfter, !wentDownInTheBox);
    }

    // Where each character is, for a screen reader's mouse review and
    // magnifier: the character found at the middle of a character's place is
    // that character, for every character on view, and the character beside
    // the caret is on view, also when the box has scrolled a long text.
    void aBoxTellsWhereEachCharacterIsDrawn_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("caretAtEnd");
        QTest::newRow("short, caret at the end") << QStringLiteral("0101") << true;
        QTest::newRow("short, caret at the start") << QStringLiteral("0101") << false;
        QTest::newRow("scrolled to the end") << QString(300, QLatin1Char('1')) << true;
        QTest::newRow("long, at the start") << QString(300, QLatin1Char('1')) << false;
        QTest::newRow("beyond U+FFFF") << QStringLiteral(u"Α\U0001D7D9Β") << true;
        // Long enough to be measured piece by piece, with words of every
        // width, kerning pairs and pairs of UTF-16 units between them.
        const QString words =
            QStringLiteral(u"ΑΥΤΟ ΤΟ 1011 ΕΓΙΝΕ AV To fi \U0001D7D9 ").repeated(20);
        QTest::newRow("words, at the end") << words << true;
        QTest::newRow("words, at the start") << words << false;
        // Written from right to left throughout: long enough to be measured
        // piece by piece, the pieces set from the right. A right-to-left text
        // begins at the box's right.
        const QString hebrew = QStringLiteral(u"\u05D0\u05D1\u05D2 \u05D3\u05D4\u05D5 ");
        QTest::newRow("right to left") << hebrew.repeated(60) << true;
        QTest::newRow("right to left, at the start") << hebrew.repeated(60) << false;
    }
    void aBoxTellsWhereEachCharacterIsDrawn() {
        QFETCH(QString, text);
        QFETCH(bool, caretAtEnd);
        forms::TextBox* box = first->controls().Text1;
        box->setText(text);
        box->setCursorPosition(caretAtEnd ? int(text.size()) : 0);
        QAccessibleTextInterface* iface =
            QAccessible::queryAccessibleInterface(box)->textInterface();
        QVERIFY(iface);
        // Asked before the box is drawn (a screen reader asks as soon as the
        // text changes), then after: the box scrolls its text as it draws it.
        iface->characterRect(0);
        box->grab();
        const QRect onScreen(box->mapToGlobal(QPoint(0, 0)), box->size());
        int seen = 0;
        for (int i = 0; i < iface->characterCount(); ++i) {
            const QRect place = iface->characterRect(i);
            QVERIFY2(place.width() > 0, qPrintable(QString::number(i)));
            if (!onScreen.contains(place))
                continue;
            ++seen;
            QCOMPARE(iface->offsetAtPoint(place.center()), i);
            // Where the box itself puts its caret for a click there: before
            // the character, a quarter into it (after it, from the right).
            const int before = int(iface->text(0, i).size());
            const int after = int(iface->text(0, i + 1).size());
            const QPoint quarter = box->mapFromGlobal(place.center());
            const int clicked =
                box->cursorPositionAt(QPoint(quarter.x() - place.width() / 4, quarter.y()));
            QVERIFY2(clicked == before || clicked == after,
                     qPrintable(QStringLiteral("character %1 (units %2 to %3): the box's caret "
                                               "goes to %4")
                                    .arg(i)
                                    .arg(before)
                                    .arg(after)
                                    .arg(clicked)));
        }
        QVERIFY(seen > 0);
        // The character beside the caret is always on view; at the start the
        // text begins at the box's left, within its frame and margin.
        const int n = iface->characterCount();
        const QRect besideCaret = iface->characterRect(caretAtEnd ? n - 1 : 0);
        QVERIFY2(onScreen.contains(besideCaret),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 not in the box")
                                .arg(besideCaret.x())
                                .arg(besideCaret.y())
                                .arg(besideCaret.width())
                                .arg(besideCaret.height())));
        if (!caretAtEnd && text.isRightToLeft())
            QVERIFY(onScreen.right() - besideCaret.right() <= 8);
        else if (!caretAtEnd)
            QVERIFY(besideCaret.left() - onScreen.left() <= 8);
        QCOMPARE(iface->offsetAtPoint(onScreen.topLeft() - QPoint(5, 5)), -1);
    }

    // A text of both directions is placed, character by character, as the
    // one line the box draws: against the text laid out whole in the box's
    // font, each character (with the marks on it) where Qt draws its glyphs,
    // up to a shift; and the character found at the middle of its place is
    // that character. Where directions meet, the caret's place before a
    // character stands at the other run's edge, not at the character's.
    void aTextOfBothDirectionsIsPlacedAsOneLine_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family"); // empty: the box's own
        QTest::newRow("Greek, then Hebrew")
            << QStringLiteral(u"\u0391\u03A5\u03A4\u039F \u05E9\u05DC\u05D5\u05DD \u0395")
            << QString();
        QTest::newRow("Greek, then Hebrew, two spaces between")
            << QStringLiteral(u"\u0391\u03A5  \u05E9\u05DC\u05D5  \u0395\u0393") << QString();
        QTest::newRow("Hebrew, then digits and a full stop")
            << QStringLiteral(u"\u05E9\u05DC\u05D5\u05DD 1011 \u05D0\u05D1 0101.") << QString();
        QTest::newRow("Latin, then Arabic, then its digits")
            << QStringLiteral(u"AB \u0645\u0631\u062D\u0628\u0627 \u0661\u0662 CD") << QString();
        QTest::newRow("Arabic, then Latin")
            << QStringLiteral(u"\u0645\u0631\u062D\u0628\u0627 ABC \u0633\u0644\u0645")
            << QString();
        QTest::newRow("Greek with Hebrew words")
            << QStringLiteral(u"\u0391\u03A5\u03A4\u039F \u05E9\u05DC\u05D5\u05DD "
                              u"\u0395\u0393\u0399\u039D\u0395 12 ")
                   .repeated(30)
            << QString();
        QTest::newRow("Arabic with its digits and Latin words")
            << QStringLiteral(u"\u0645\u0631\u062D\u0628\u0627 \u0661\u0662\u0663 "
                              u"\u0633\u0644\u0645 ABC 10 ")
                   .repeated(30)
            << QString();
        const QString longRuns = QStringLiteral(u"\u0391\u0392 \u05E9\u05DC\u05D5 ") +
                                 QString(300, QChar(0x05D0)) + QStringLiteral(u" 1011 ");
        QTest::newRow("Hebrew runs longer than a piece") << longRuns.repeated(3) << QString();
        // Explicit directions: marks, embeddings, overrides and isolates,
        // closed and left open.
        QTest::newRow("Greek with marks, embeddings and isolates")
            << QStringLiteral(u"\u0391\u03A5 \u200F1011 \u202B\u05E9\u05DC 12\u202C \u0395 "
                              u"\u2067\u05D0\u05D1 AB\u2069 \u202Eabc\u202C \u2068\u05D2 x\u2069 ")
                   .repeated(20)
            << QString();
        QTest::newRow("Hebrew with marks, embeddings and isolates")
            << QStringLiteral(u"\u05E9\u05DC \u200E12 \u202AAB \u05D0\u202C \u05D1 "
                              u"\u2066\u0391\u0392 \u05D2\u2069 \u202Dabc\u202C ")
                   .repeated(20)
            << QString();
        QTest::newRow("Hebrew in an embedding never closed")
            << QStringLiteral(u"\u202B\u05E9\u05DC\u05D5\u05DD 1011 ") +
                   QStringLiteral(u"\u05D0\u05D1 AB ").repeated(60)
            << QString();
        QTest::newRow("isolates closed by a paragraph's end, then Greek")
            << (QStringLiteral(u"\u2067\u05E9\u05DC \u2066AB ").repeated(3) +
                QStringLiteral(u"\u2029") + QStringLiteral(u"\u0391\u0392 \u05D0 ").repeated(80))
            << QString();
        // Runs of the other direction longer than a piece, cut inside:
        // words with digits between them, joined Arabic letters, marks, and
        // a run that ends the text.
        QTest::newRow("Greek with a Hebrew word of 700 letters")
            << (QStringLiteral(u"\u0391\u03A5\u03A4\u039F ") + QString(700, QChar(0x05D0)) +
                QStringLiteral(u" \u0395\u0393\u0399\u039D\u0395 "))
                   .repeated(3)
            << QString();
        QTest::newRow("Greek with Hebrew words and numbers, 800 units long")
            << (QStringLiteral(u"\u0391\u0392 ") +
                QStringLiteral(u"\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD 12 ")
                    .repeated(60) +
                QStringLiteral(u"\u05D0\u05D1 \u0393\u0394 "))
                   .repeated(2)
            << QString();
        QTest::newRow("Hebrew with Latin words and numbers, 700 units long")
            << (QStringLiteral(u"\u05E9\u05DC\u05D5\u05DD ") +
                QStringLiteral(u"abc 12 def ").repeated(60) + QStringLiteral(u"xyz \u05D0\u05D1 "))
                   .repeated(2)
            << QString();
        QTest::newRow("Latin with joined Arabic words, 550 units long")
            << (QStringLiteral(u"AB ") +
                QStringLiteral(u"\u0645\u0631\u062D\u0628\u0627 \u0628\u0643\u0645 ").repeated(55) +
                QStringLiteral(u"CD "))
                   .repeated(2)
            << QString();
        QTest::newRow("Greek with a Hebrew word of marked letters, 900 units long")
            << (QStringLiteral(u"\u0391\u0392 ") +
                QStringLiteral(u"\u05E9\u05B8\u05C1\u05DC\u05D5\u05B9\u05DD").repeated(130) +
                QStringLiteral(u" \u0393\u0394 "))
                   .repeated(2)
            << QString();
        QTest::newRow("Greek, then Hebrew to the end, with spaces after")
            << (QStringLiteral(u"\u0391\u0392 ") + QString(600, QChar(0x05D1)) +
                QStringLiteral(u"   "))
            << QString();
        // A tab reaches to the next tab stop from the text's start.
        QTest::newRow("Greek and Hebrew with tabs")
            << QStringLiteral(u"\u0391\u03A5\u03A4\u039F\t1011 \u05E9\u05DC\u05D5\u05DD ")
                   .repeated(30)
            << QString();
        // Lines that end in a letter standing out past its advance: each
        // line begins where the one before it ends, not past that letter.
        QTest::newRow("Arabic ain, many pieces long") << QString(2000, QChar(0x0639)) << QString();
        // Marks, and DejaVu Sans, the last font to stand in.
        QTest::newRow("the same, with marks, in DejaVu Sans")
            << (QStringLiteral(u"\u0391\u0392 \u05E9\u05B8\u05C1\u05DC\u05D5\u05B9 ") +
                QString(300, QChar(0x05D0)) + QStringLiteral(u" 1011 "))
                   .repeated(3)
            << QStringLiteral("DejaVu Sans");
        QTest::newRow("Hebrew with long numbers")
            << QStringLiteral(u"\u05D0\u05D1 %1 ")
                   .arg(QStringLiteral("0123456789").repeated(4))
                   .repeated(20)
            << QString();
        QTest::newRow("Hebrew with Latin words, the pair beyond U+FFFF")
            << QStringLiteral(u"\u05E9\u05DC\u05D5\u05DD AV To \U0001D7D9 \u05D0\u05D1 ")
                   .repeated(40)
            << QString();
        // Ligatures, one glyph for two characters: each has its share.
        QTest::newRow("ligatures of Arabic and Latin")
            << QStringLiteral(u"\u0633\u0644\u0627\u0645 \u0644\u0627 office flow \u05D0")
            << QString();
        // Tabs where directions meet: the caret after a tab may stand at the
        // next run's edge, far from the tab stop.
        QTest::newRow("a tab inside an isolate never closed")
            << QStringLiteral(u"\u0391\u0645 \u2066\u2069\u0301\u202D\u05B8\u202C\u202E\u2067\u0391"
                              u"0 \t1 \u0645 \u202C\u0301\u0391 \u0645\u202B\u05E9"
                              "0\u05E9\u202B")
            << QString();
        QTest::newRow("a tab first in a right-to-left text")
            << QStringLiteral(u"\t\u200F0\u0661 0\u202C\u2066\u202C\u05E9\u0301\u03B3\u03B2")
            << QString();
        // A right-to-left line reaches to the far edge of a tab it begins
        // with, beside the spaces it ends in.
        QTest::newRow("tabs first and inside a right-to-left text ending in spaces")
            << QStringLiteral(u"\t\u05E9\u05DC\u05D5\u05DD 12\t\u05D0\u05D1  ") << QString();
        QTest::newRow("a tab before Arabic digits")
            << QStringLiteral(u"\t\u0661\u06610\u0301\u05E9\u2069\u05D0\u200F\u202A0\u05E9 ")
            << QString();
        // A mark on what is drawn as nothing shares the glyph beside it:
        // after an embedding's start and an isolate's end, after a digit.
        QTest::newRow("marks on what is drawn as nothing")
            << QStringLiteral(u"\u202A\u2069\u0301\u200F\u0631\u03B3\u0030\u2066\u03B3\u05DC\u202B"
                              u"\u200F\u200E\u0391\u0301\u03B2\u202B\u0030\u03B3\u2067")
            << QString();
        // Texts drawn at random, with a seed of their own, from a small
        // alphabet of every kind of character that sets a direction or takes
        // one: letters of three writings, digits of two, spaces, marks after
        // anything, the marks of direction, embeddings, overrides, isolates
        // and their closings.
        const std::array<char16_t, 27> alphabet{
            u'\u0391', u'\u03B2', u'\u03B3', u'\u05D0', u'\u05E9', u'\u05DC', u'\u0645',
            u'\u0631', u'\u062D', u'1',      u'0',      u'\u0661', u' ',      u' ',
            u'\u0301', u'\u05B8', u'\u064E', u'\u200E', u'\u200F', u'\u202A', u'\u202B',
            u'\u202D', u'\u202E', u'\u202C', u'\u2066', u'\u2067', u'\u2069'};
        std::mt19937 draw(20261226);
        for (int t = 0; t < 300; ++t) {
            QString random;
            const int length = std::uniform_int_distribution<int>(1, 60)(draw);
            for (int i = 0; i < length; ++i)
                random += QChar(alphabet[std::uniform_int_distribution<std::size_t>(
                    0, alphabet.size() - 1)(draw)]);
            QTest::newRow(qPrintable(QStringLiteral("drawn at random, %1").arg(t)))
                << random << QString();
        }
    }
    void aTextOfBothDirectionsIsPlacedAsOneLine() {
        QFETCH(QString, text);
        QFETCH(QString, family);
        if (!family.isEmpty() && !QFontDatabase::hasFamily(family))
            QSKIP("the family is not installed");
        forms::TextBox* box = first->controls().Text1;
        if (!family.isEmpty()) {
            QFont font = box->font();
            font.setFamilies({family});
            box->setFont(font);
            QCOMPARE(QFontInfo(font).family(), family);
        }
        box->setText(text);
        box->setCursorPosition(0);
        QTextLayout whole(text, box->font());
        QTextOption option;
        option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        option.setWrapMode(QTextOption::NoWrap);
        whole.setTextOption(option);
        whole.beginLayout();
        QTextLine line = whole.createLine();
        line.setNumColumns(std::numeric_limits<int>::max());
        whole.endLayout();
        QAccessibleTextInterface* iface =
            QAccessible::queryAccessibleInterface(box)->textInterface();
        QVERIFY(iface);
        std::optional<int> shift;
        QStringList wrong;
        int cluster = 0; // the first character of the cluster the last one is in
        for (int i = 0; i < iface->characterCount(); ++i) {
            const int from = int(iface->text(0, i).size());
            if (whole.isValidCursorPosition(from))
                cluster = i;
            // Where Qt draws the glyphs of the character's cluster: the
            // selection it paints over them.
            const int start = int(iface->text(0, cluster).size());
            const int end = whole.nextCursorPosition(start);
            qreal a = std::numeric_limits<qreal>::max();
            qreal b = std::numeric_limits<qreal>::lowest();
            for (const QGlyphRun& run : line.glyphRuns(start, end - start)) {
                a = std::min(a, run.boundingRect().left());
                b = std::max(b, run.boundingRect().right());
            }
            // A tab reaches from where it begins, in the text's direction,
            // to the next tab stop: as wide as at the end of the text up to
            // it, where the caret after it is its other edge (inside a line,
            // Qt's caret on either side of a tab stands at its start).
            if (text.at(start) == QLatin1Char('\t')) {
                QTextLayout upTo(text.left(start + 1), box->font());
                upTo.setTextOption(option);
                upTo.beginLayout();
                QTextLine upToLine = upTo.createLine();
                upToLine.setNumColumns(std::numeric_limits<int>::max());
                upTo.endLayout();
                const qreal width =
                    std::abs(upToLine.cursorToX(start + 1) - upToLine.cursorToX(start));
                const qreal begins = line.cursorToX(start);
                a = text.isRightToLeft() ? begins - width : begins;
                b = a + width;
            }
            const QRect place = iface->characterRect(i);
            // A character drawn as nothing (a direction's mark, an
            // embedding's start or end) has no width.
            if (a > b) {
                if (place.width() > 1)
                    wrong << QStringLiteral("%1: drawn as nothing, %2 wide")
                                 .arg(i)
                                 .arg(place.width());
                continue;
            }
            if (!shift)
                shift = place.left() - qRound(a);
            // Each edge is rounded, and so is the shift.
            const int left = place.left() - *shift;
            const int right = place.right() + 1 - *shift;
            if (std::abs(left - a) > 1.5 || std::abs(right - b) > 1.5)
                wrong << QStringLiteral("%1: %2 to %3, not %4 to %5")
                             .arg(i)
                             .arg(left)
                             .arg(right)
                             .arg(a)
                             .arg(b);
            // Where glyphs overlap (a mark drawn over the glyph before it,
            // characters that share a glyph), the middle names one of the
            // characters drawn there.
            else if (const int found = iface->offsetAtPoint(place.center());
                     b - a >= 1 && found != cluster &&
                     (found < 0 || !iface->characterRect(found).contains(place.center())))
                wrong << QStringLiteral("%1: the middle of its place is %2's").arg(i).arg(found);
        }
        // The text's characters, to make it again.
        QString units;
        for (const QChar u : text.left(80))
            units += QStringLiteral(" %1").arg(u.unicode(), 4, 16, QLatin1Char('0'));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 10).join(QLatin1Char('\n')) +
                                             QStringLiteral("\nin") + units));
    }

    // The characters a box shows in an area of the screen: those whose
    // place meets it, less those cut by the sides the clip types name (1 the
    // left or top, 2 the right or bottom, 3 both), as ranges of consecutive
    // offsets in the order of the text. Where directions meet, what lies
    // side by side on the screen may be several ranges. The area reaches
    // from the middle of one character's place to the middle of another's
    // (-1: the box's edge), over a band of rows: the text's own, its upper or
    // lower half and beyond the box, or rows above the box.
    void aBoxNamesTheCharactersDrawnInAnArea_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<uint>("clipX");
        QTest::addColumn<uint>("clipY");
        QTest::addColumn<QString>("ranges");
        const QString greek = QStringLiteral(u"\u0391\u03A5\u03A4\u039F \u03A4\u039F 1011");
        QTest::newRow("Greek, meeting the area") << greek << 2 << 6 << "band" << 0u << 0u << "2-7";
        QTest::newRow("Greek, wholly inside") << greek << 2 << 6 << "band" << 3u << 0u << "3-6";
        QTest::newRow("Greek, the whole box") << greek << -1 << -1 << "band" << 3u << 3u << "0-12";
        QTest::newRow("Greek, reversed sides") << greek << 6 << 2 << "band" << 0u << 0u << "2-7";
        // Α Υ Τ Ο, a space, ם ו ל ש, a space, Ε Γ from the left.
        const QString hebrewInGreek =
            QStringLiteral(u"\u0391\u03A5\u03A4\u039F \u05E9\u05DC\u05D5\u05DD \u0395\u0393");
        QTest::newRow("Hebrew in Greek")
            << hebrewInGreek << 2 << 7 << "band" << 0u << 0u << "2-5 7-9";
        QTest::newRow("Hebrew in Greek, not what the left side cuts")
            << hebrewInGreek << 2 << 7 << "band" << 1u << 0u << "3-5 7-9";
        QTest::newRow("Hebrew in Greek, not what the right side cuts")
            << hebrewInGreek << 2 << 7 << "band" << 2u << 0u << "2-5 8-9";
        QTest::newRow("Hebrew in Greek, wholly inside")
            << hebrewInGreek << 2 << 7 << "band" << 3u << 0u << "3-5 8-9";
        QTest::newRow("Hebrew in Greek, within the Hebrew")
            << hebrewInGreek << 8 << 6 << "band" << 0u << 0u << "6-9";
        QTest::newRow("Hebrew in Greek, the whole box")
            << hebrewInGreek << -1 << -1 << "band" << 0u << 0u << "0-12";
        // A B, a space, ا ب ح ر م, a space, C D from the left.
        QTest::newRow("Arabic in Latin") << QStringLiteral(u"AB \u0645\u0631\u062D\u0628\u0627 CD")
                                         << 1 << 5 << "band" << 0u << 0u << "1-3 5-8";
        // A B C, a space, ا ب ح ر م from the left.
        QTest::newRow("Arabic, then Latin") << QStringLiteral(u"\u0645\u0631\u062D\u0628\u0627 ABC")
                                            << 7 << 3 << "band" << 0u << 0u << "3-6 7-9";
        // A mark is drawn with its letter; a direction's mark, as nothing,
        // where the letters before and after it meet.
        const QString marked = QStringLiteral(u"\u03B1\u03B1\u0301\u03B2\u0301\u03B3");
        QTest::newRow("a letter with its mark") << marked << 2 << 2 << "band" << 0u << 0u << "1-3";
        QTest::newRow("letters with marks") << marked << 0 << 4 << "band" << 0u << 0u << "0-5";
        QTest::newRow("letters with marks, wholly inside")
            << marked << 0 << 5 << "band" << 3u << 0u << "1-5";
        const QString withMark = QStringLiteral(u"\u0391\u0392\u200F\u0393\u0394");
        QTest::newRow("a direction's mark between two letters")
            << withMark << 1 << 3 << "band" << 0u << 0u << "1-4";
        QTest::newRow("a direction's mark after the area")
            << withMark << 0 << 1 << "band" << 0u << 0u << "0-2";
        QTest::newRow("beyond U+FFFF")
            << QStringLiteral(u"\u0391\U0001D7D9\u0392") << 1 << 2 << "band" << 0u << 0u << "1-3";
        // An area that cuts a character: in its middle, or above or below
        // its middle row.
        QTest::newRow("a character's middle") << greek << 1 << 1 << "band" << 0u << 0u << "1-2";
        QTest::newRow("a character's middle, not what the left side cuts")
            << greek << 1 << 1 << "band" << 1u << 0u << "";
        QTest::newRow("a character's middle, not what the right side cuts")
            << greek << 1 << 1 << "band" << 2u << 0u << "";
        QTest::newRow("the upper half") << greek << 0 << 1 << "upper" << 0u << 0u << "0-2";
        QTest::newRow("the upper half, not what the top cuts")
            << greek << 0 << 1 << "upper" << 0u << 1u << "0-2";
        QTest::newRow("the upper half, not what the bottom cuts")
            << greek << 0 << 1 << "upper" << 0u << 2u << "";
        QTest::newRow("the lower half, not what the top cuts")
            << greek << 0 << 1 << "lower" << 0u << 1u << "";
        QTest::newRow("the lower half, not what the bottom cuts")
            << greek << 0 << 1 << "lower" << 0u << 2u << "0-2";
        // A text with a tab is laid out as one line: a long one is looked
        // at in pieces.
        const QString words = QStringLiteral(u" \u0395\u0393\u0399\u039D\u0395").repeated(100);
        QTest::newRow("Greek with a tab, long")
            << QStringLiteral(u"\u0391\u03A5\u03A4\u039F\t") + words << 1 << 7 << "band" << 0u << 0u
            << "1-8";
        QTest::newRow("Hebrew in Greek with a tab, long")
            << QStringLiteral(u"\u0391\u03A5\u03A4\u039F\t\u05E9\u05DC\u05D5\u05DD \u0395\u0393") +
                   words
            << 2 << 7 << "band" << 0u << 0u << "2-5 7-9";
        QTest::newRow("an empty box") << QString() << -1 << -1 << "band" << 0u << 0u << "";
        QTest::newRow("above the box") << greek << -1 << -1 << "above" << 0u << 0u << "";
    }
    void aBoxNamesTheCharactersDrawnInAnArea() {
        QFETCH(QString, text);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, rows);
        QFETCH(uint, clipX);
        QFETCH(uint, clipY);
        QFETCH(QString, ranges);
        forms::TextBox* box = first->controls().Text1;
        box->setText(text);
        box->setCursorPosition(0);
        box->grab();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
        const QRect onScreen(box->mapToGlobal(QPoint(0, 0)), box->size());
        const auto middle = [&](int i) {
            return i < 0 ? -1 : iface->textInterface()->characterRect(i).center().x();
        };
        const int a = from < 0 ? onScreen.left() : middle(from);
        const int b = to < 0 ? onScreen.right() : middle(to);
        const QRect band = text.isEmpty() ? onScreen : iface->textInterface()->characterRect(0);
        const int centre = band.center().y();
        const auto [top, bottom] =
            rows == QLatin1String("band")    ? std::pair{band.top(), band.bottom()}
            : rows == QLatin1String("upper") ? std::pair{onScreen.top() - 5, centre}
            : rows == QLatin1String("lower") ? std::pair{centre, onScreen.bottom() + 5}
                                             : std::pair{onScreen.top() - 4, onScreen.top() - 2};
        const QRect area(QPoint(std::min(a, b), top), QPoint(std::max(a, b), bottom));
        const auto found = accessibility::textBoxRangeWithin(iface, area, clipX, clipY);
        QVERIFY(found);
        QStringList named;
        for (const auto& [start, end] : *found)
            named << QStringLiteral("%1-%2").arg(start).arg(end);
        QCOMPARE(named.join(QLatin1Char(' ')), ranges);
    }

    // A box full to its bound answers at once: one layout of the text, not
    // one measure of every character before each.
    void aFullBoxFindsTheCharacterAtAPointAtOnce() {
        forms::TextBox* box = first->controls().Text1;
        box->setText(QString(forms::TextBox::kLongestText, QLatin1Char('1')));
        box->grab();
        QAccessibleTextInterface* iface =
            QAccessible::queryAccessibleInterface(box)->textInterface();
        QElapsedTimer clock;
        clock.start();
        // The caret is at the end, so the middle of the box shows one of the
        // last characters.
        const QPoint middle = box->mapToGlobal(box->rect().center());
        const int found = iface->offsetAtPoint(middle);
        QVERIFY2(found > iface->characterCount() - 100, qPrintable(QString::number(found)));
        QVERIFY(iface->characterRect(found).contains(middle));
        // Just above the box there is no character.
        QCOMPARE(iface->offsetAtPoint(box->mapToGlobal(QPoint(box->width() / 2, -3))), -1);
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    }

    // A long text keeps the caret of the focused box still, and only while
    // that box has the focus and the text stays long.
    void aLongTextStillsTheCaretOfTheFocusedBoxOnly() {
        QStyleHints* hints = QGuiApplication::styleHints();
        // A blinking of the test's own: the system's may be off (Windows
        // gives 0 where the user stopped the caret's blinking).
        const int blinking = 1200;
        hints->setCursorFlashTime(blinking);
        forms::TextBox* box = first->controls().Text1;
        first->widget()->activateWindow();
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        box->setText(QString(forms::TextBox::kSteadyCaretFrom - 1, QLatin1Char('1')));
        QCOMPARE(hints->cursorFlashTime(), blinking);
        box->insert(QStringLiteral("1"));
        QCOMPARE(hints->cursorFlashTime(), 0);
        // The focus goes to the button: its own blinking is back.
        first->controls().Command1->setFocus();
        QTRY_COMPARE(hints->cursorFlashTime(), blinking);
        box->setFocus();
        QTRY_COMPARE(hints->cursorFlashTime(), 0);
        box->empty();
        QCOMPARE(hints->cursorFlashTime(), blinking);
        // A box that goes with the window while still gives the blinking back.
        box->setText(QString(forms::TextBox::kSteadyCaretFrom, QLatin1Char('1')));
        QCOMPARE(hints->cursorFlashTime(), 0);
        // The box loses the focus, and goes, once the window system has
        // taken the window away: on Windows only after this call returns.
        first->unload();
        QTRY_COMPARE(hints->cursorFlashTime(), blinking);
    }

    // A button without a picture draws its caption on one line, where the
    // style puts a plain button's label; a caption too wide for that line at
    // the design's font gets a smaller one, and what is drawn stays inside
    // the caption's area.
    void theDeclaredControlsAreTheDesignAndAreMadeInTheirFrames() {
        FramedWindow framed(*runtime, QStringLiteral("Framed"));
        const forms::ControlDesigns designs = framed.description().controls;
        QCOMPARE(designs.size(), std::size_t(3));
        const std::array<std::pair<const char*, forms::Kind>, 3> expected{
            {{"Text1", forms::Kind::TextBox},
             {"Frame1", forms::Kind::Frame},
             {"Text2", forms::Kind::TextBox}}};
        for (std::size_t i = 0; i < expected.size(); ++i) {
            QCOMPARE(designs[i].name, expected[i].first);
            QCOMPARE(designs[i].kind, expected[i].second);
        }
        QCOMPARE(designs[2].parent, "Frame1");
        QVERIFY(!framed.isLoaded());

        // Made anew at every load, the box of the frame inside the frame, at
        // its place relative to it, first for the Tab key.
        for (int load = 0; load < 2; ++load) {
            framed.show();
            FramedControls& c = framed.controls();
            QCOMPARE(c.Text2->parentWidget(), c.Frame1.get());
            QCOMPARE(c.Frame1->parentWidget(), framed.widget());
            QCOMPARE(c.Text2->geometry(), forms::twipsRect(150, 300, 1500, 400));
            QCOMPARE(framed.widget()->findChild<forms::TextBox*>(QStringLiteral("Text2")),
                     c.Text2.get());
            QVERIFY(QTest::qWaitForWindowActive(framed.widget()));
            QCOMPARE(QApplication::focusWidget(), c.Text2.get());
            QTest::keyClick(c.Text2, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), c.Text1.get());
            framed.unload();
        }
    }

    void aPlainButtonFitsItsCaptionOnOneLine_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("widthShare"); // of the caption's width at the design's font
        QTest::addColumn<double>("lines");      // the caption's room, in lines of the design's font
        QTest::addColumn<bool>("shrinks");
        const QString words = QStringLiteral(u"ΜΕΤΑΤΡΟΠΗ ΣΕ ΔΕΚΑΕΞΑΔΙΚΟ");
        QTest::newRow("one word that fits") << QStringLiteral("OK") << 3.0 << 3.0 << false;
        QTest::newRow("words that fit") << words << 1.3 << 3.0 << false;
        QTest::newRow("words too wide for one line") << words << 0.85 << 3.0 << true;
        QTest::newRow("one word, too low for its line")
            << QStringLiteral("OK") << 3.0 << 0.9 << true;
        QTest::newRow("words wide enough, too low for their line") << words << 1.3 << 0.9 << true;
    }
    void aPlainButtonFitsItsCaptionOnOneLine() {
        QFETCH(QString, caption);
        QFETCH(double, widthShare);
        QFETCH(double, lines);
        QFETCH(bool, shrinks);
        const QFont font = forms::designFont(9.75);
        const QFontMetrics metrics(font);
        const int advance = metrics.horizontalAdvance(caption);
        QWidget form;
        form.resize(800, 200);
        const double width = (advance * widthShare + 24) * forms::kTwipsPerPixel;
        // What the style keeps around a plain button's label, top and bottom.
        const int edges = [&] {
            const forms::Button probe(&form, "Command1", caption, {0, 0, width, 900}, font);
            return probe.height() - probe.captionRect().height();
        }();
        const double height = (edges + lines * metrics.height()) * forms::kTwipsPerPixel;
        auto* button = new forms::Button(&form, "Command1", caption, {0, 0, width, height}, font);
        QVERIFY(!(button->textFlags() & Qt::TextWordWrap));
        QCOMPARE(button->font().pixelSize() < font.pixelSize(), shrinks);

        // What is drawn: the pixels the caption changes, inside its area and
        // no taller than one line.
        const QImage drawn = button->grab().toImage();
        button->setText(QString());
        const QImage bare = button->grab().toImage();
        QCOMPARE(drawn.size(), bare.size());
        QRect ink;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (drawn.pixel(x, y) != bare.pixel(x, y))
                    ink |= QRect(x, y, 1, 1);
        QVERIFY(!ink.isEmpty());
        const QRect area = button->captionRect();
        QVERIFY2(area.contains(ink),
                 qPrintable(QStringLiteral("drawn at %1,%2 %3x%4, outside %5,%6 %7x%8")
                                .arg(ink.x())
                                .arg(ink.y())
                                .arg(ink.width())
                                .arg(ink.height())
                                .arg(area.x())
                                .arg(area.y())
                                .arg(area.width())
                                .arg(area.height())));
        QVERIFY(ink.height() <= button->fontMetrics().height());
    }

    void aLabelKeepsOneWordOnOneLine_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("widthShare"); // of the caption's width at the design's font
        QTest::addColumn<double>("room");       // its height, in lines of the design's font
        QTest::addColumn<int>("lines");         // drawn
        QTest::addColumn<bool>("shrinks");
        const QString word = QStringLiteral(u"ΔΕΚΑΕΞΑΔΙΚΟΣ");
        const QString words = QStringLiteral(u"Ο ΑΝΤΙΣΤΟΙΧΟΣ ΔΕΚΑΕΞΑΔΙΚΟΣ");
        QTest::newRow("one word that fits") << word << 1.2 << 3.0 << 1 << false;
        QTest::newRow("one word a little too wide") << word << 0.9 << 3.0 << 1 << true;
        QTest::newRow("words too wide for one line") << words << 0.9 << 3.0 << 2 << false;
        // A line may break inside these words, and two lines would fit
        // at a size a little smaller, one line only smaller still.
        QTest::newRow("one word with a hyphen, too wide, two lines just too low")
            << QStringLiteral(u"ΔΥΑΔΙΚΟ-ΔΕΚΑΕΞΑΔΙΚΟ") << 0.82 << 1.9 << 1 << true;
        QTest::newRow("one word with a slash, too wide, two lines just too low")
            << QStringLiteral(u"ΔΥΑΔΙΚΟΣ/ΔΕΚΑΕΞΑΔΙΚΟΣ") << 0.82 << 1.9 << 1 << true;
    }
    void aLabelKeepsOneWordOnOneLine() {
        QFETCH(QString, caption);
        QFETCH(double, widthShare);
        QFETCH(double, room);
        QFETCH(int, lines);
        QFETCH(bool, shrinks);
        const QFont font = forms::designFont(9.75);
        const QFontMetrics metrics(font);
        QWidget form;
        form.resize(800, 200);
        const double width = metrics.horizontalAdvance(caption) * widthShare;
        auto* label = new forms::Label(
            &form, "Label1", caption,
            {0, 0, width * forms::kTwipsPerPixel, room * metrics.height() * forms::kTwipsPerPixel},
            font);
        QCOMPARE(label->font().pixelSize() < font.pixelSize(), shrinks);

        // The lines it is drawn on: the rows of pixels the caption changes.
        const QImage drawn = label->grab().toImage();
        label->setText(QString());
        const QImage bare = label->grab().toImage();
        QRect ink;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (drawn.pixel(x, y) != bare.pixel(x, y))
                    ink |= QRect(x, y, 1, 1);
        QVERIFY(!ink.isEmpty());
        QVERIFY2(label->captionRect().contains(ink),
                 qPrintable(QStringLiteral("drawn %1 px wide in %2")
                                .arg(ink.right() + 1)
                                .arg(label->captionRect().width())));
        const int line = label->fontMetrics().lineSpacing();
        QVERIFY2(ink.height() > (lines - 1) * line && ink.height() <= lines * line,
                 qPrintable(
                     QStringLiteral("drawn %1 px high, lines of %2").arg(ink.height()).arg(line)));
    }
};

QTEST_MAIN(FormsTest)
#include "forms_test.moc"
