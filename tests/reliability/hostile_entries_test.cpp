// Hostile entries through the real windows: ten million characters, NULs,
// unpaired surrogates, right-to-left marks, combining marks, emoji and
// full-width digits pasted into each box that takes typing, then a button of
// that window. Each row says what must come of it; every paste and press is
// time-boxed, and after each the event loop must answer a zero timer
// promptly, so a box or a check that chokes on an entry shows up as a failure
// rather than as a program that stops answering.
#include "tests/reliability/entries.h"

#include "forms/text_box.h"
#include "forms/window.h"
#include "tests/reliability/oracle.h"
#include "tests/support/gui_fixture.h"
#include "tests/support/pages/decimal_page.h"
#include "tests/support/pages/methods_pages.h"
#include "tests/support/prompts.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QtTest>

#include <optional>

using testing_support::AnyPage;
using testing_support::MainPage;
using testing_support::Page;
using testing_support::ProgramUnderTest;

namespace {

using testing_support::kNotBinary;
using testing_support::kNotDecimal;
using testing_support::kTooBig;
using testing_support::kTooLong;

constexpr qsizetype kTenMillion = 10'000'000;

#if defined(__SANITIZE_ADDRESS__)
constexpr int kSlowdown = 5; // the sanitizers make every step several times slower
#else
constexpr int kSlowdown = 1;
#endif
// No paste or press may take longer than this...
constexpr qint64 kActionLimitMs = 20'000 * kSlowdown;
// ...and after it the event loop must come round to a zero timer within this.
constexpr qint64 kResponseLimitMs = 5'000 * kSlowdown;

enum class Entry {
    TenMillionOnes,
    TenMillionNines,
    ALetterThenTenMillionDigits,
    TenMillionZerosThenFive,
    ZerosThenFiveFillingTheBox,
    Nul,
    UnpairedSurrogates,
    RightToLeftMarks,
    CombiningMarks,
    Emoji,
    FullWidthDigits,
};

QString entry(Entry kind) {
    namespace s = reliability::strange;
    switch (kind) {
    case Entry::TenMillionOnes:
        return QString(kTenMillion, QLatin1Char('1'));
    case Entry::TenMillionNines:
        return QString(kTenMillion, QLatin1Char('9'));
    case Entry::ALetterThenTenMillionDigits:
        // The checks run from the last character back: all of them are read.
        return QLatin1Char('a') + QString(kTenMillion - 1, QLatin1Char('1'));
    case Entry::TenMillionZerosThenFive:
        return QString(kTenMillion - 1, QLatin1Char('0')) + QLatin1Char('5');
    case Entry::ZerosThenFiveFillingTheBox:
        return QString(forms::TextBox::kLongestText - 1, QLatin1Char('0')) + QLatin1Char('5');
    case Entry::Nul:
        return QStringLiteral("1") + s::kNul + QStringLiteral("01");
    case Entry::UnpairedSurrogates:
        return QStringLiteral("1") + s::kLoneHigh + QStringLiteral("0") + s::kLoneLow;
    case Entry::RightToLeftMarks:
        return s::kRightToLeftMark + QStringLiteral("101") + s::kRightToLeftOverride;
    case Entry::CombiningMarks:
        return QStringLiteral("1") + s::kCombiningAcute + QStringLiteral("0") + s::kCombiningAcute;
    case Entry::Emoji:
        return s::kEmoji + QStringLiteral("10") + s::kFamily;
    case Entry::FullWidthDigits:
        return s::kFullWidthOne + s::kFullWidthZero + s::kFullWidthOne;
    }
    return {};
}

// How a row starts, reached through the real windows from the start screen.
enum class Start {
    MainScreen,        // the main screen, just opened
    MainAfter101,      // the main screen after converting 101 (methods enabled)
    DecimalScreen,     // the decimal screen, opened from the main screen
    ComplementOf0110,  // the complement screen for the entry 0110
    FirstMethodOf101,  // the first method screen after converting 101
    SecondMethodOf101, // the second method screen after converting 101
};

// The design name of the window a row starts on.
QString windowOf(Start start) {
    switch (start) {
    case Start::MainScreen:
    case Start::MainAfter101:
        return QStringLiteral("sarvon");
    case Start::DecimalScreen:
        return QStringLiteral("dekadikosFrm");
    case Start::ComplementOf0110:
        return QStringLiteral("sarvon3");
    case Start::FirstMethodOf101:
        return QStringLiteral("Form1");
    case Start::SecondMethodOf101:
        break;
    }
    return QStringLiteral("Form2");
}

} // namespace

Q_DECLARE_METATYPE(Entry)
Q_DECLARE_METATYPE(Start)

class HostileEntriesTest : public QObject {
    Q_OBJECT

private:
    std::optional<ProgramUnderTest> p;

    // The page of a window of the program by its design name.
    AnyPage page(const QString& window) { return AnyPage(*p, window); }

    void reach(Start start) {
        MainPage main = MainPage::opened(*p);
        const auto convert101 = [&] {
            main.convert(QStringLiteral("101"),
                         reliability::hexResult(QStringLiteral("101")).explanations);
        };
        switch (start) {
        case Start::MainScreen:
            break;
        case Start::MainAfter101:
            convert101();
            break;
        case Start::DecimalScreen:
            main.openDecimal();
            break;
        case Start::ComplementOf0110:
            main.complement(QStringLiteral("0110"));
            break;
        case Start::FirstMethodOf101:
        case Start::SecondMethodOf101:
            convert101();
            main.openMethods();
            if (start == Start::FirstMethodOf101)
                testing_support::MenuPage(*p).openFirst();
            else
                testing_support::MenuPage(*p).openSecond();
            break;
        }
        QVERIFY(page(windowOf(start)).window().isVisible());
    }

    // Runs an action with its time box, then checks that the event loop
    // answers a zero timer at once.
    void timed(const QString& what, const std::function<void()>& action) {
        QElapsedTimer clock;
        clock.start();
        action();
        const qint64 took = clock.elapsed();

        clock.restart();
        qint64 answered = -1;
        QTimer::singleShot(0, [&] { answered = clock.elapsed(); });
        while (answered < 0 && clock.elapsed() <= kResponseLimitMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        qInfo("%s: %lld ms, then the event loop answered in %lld ms", qPrintable(what), took,
              answered);
        QVERIFY2(took <= kActionLimitMs, qPrintable(what + QStringLiteral(" took too long")));
        QVERIFY2(answered >= 0 && answered <= kResponseLimitMs,
                 qPrintable(what + QStringLiteral(": the event loop did not answer in time")));
    }

private slots:
    void init() {
        p.emplace();
        QApplication::clipboard()->clear();
    }
    void cleanup() { p.reset(); }

    // Each row: where it starts, the box pasted into, the entry, the presses
    // ("Command1" on the row's window, "Form5.Command1" on another, "close"
    // for the close box), the message boxes, and what must be seen after:
    // "Box=text" on the row's window or "Window.Box=text" ({entry} stands for
    // the entry as far as a box takes it), "!Button" disabled, "Window@unloaded", "Window@hidden",
    // "Window@visible".
    void aHostileEntryEndsInTheRightMessageOrResult_data() {
        QTest::addColumn<Start>("start");
        QTest::addColumn<QString>("box");
        QTest::addColumn<Entry>("kind");
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("after");

        const QStringList refusedOnMain = {"Text1=", "Text2= "};
        const QStringList emptiedDecimal = {"dekadTxt=", "BinarTxt=", "hexaTxt="};
        using S = Start;
        using E = Entry;
        // The main screen's entry box.
        QTest::newRow("main entry: ten million ones, convert: too long")
            << S::MainScreen << "Text1" << E::TenMillionOnes << QStringList{"Command1"}
            << QStringList{kTooLong} << refusedOnMain + QStringList{"!Command2"};
        QTest::newRow("main entry: ten million ones, complement: too long, button disabled")
            << S::MainScreen << "Text1" << E::TenMillionOnes << QStringList{"Command4"}
            << QStringList{kTooLong}
            << refusedOnMain + QStringList{"!Command4", "sarvon3@unloaded"};
        QTest::newRow("main entry: a letter, then ten million ones, convert: not binary")
            << S::MainScreen << "Text1" << E::ALetterThenTenMillionDigits << QStringList{"Command1"}
            << QStringList{kNotBinary} << refusedOnMain;
        for (const auto& [kind, label, button] :
             {std::tuple{E::Nul, "NUL", "Command1"},
              {E::UnpairedSurrogates, "unpaired surrogates", "Command4"},
              {E::RightToLeftMarks, "right-to-left marks", "Command1"},
              {E::CombiningMarks, "combining marks", "Command4"},
              {E::Emoji, "emoji", "Command1"},
              {E::FullWidthDigits, "full-width digits", "Command4"}})
            QTest::addRow("main entry: %s, %s: not binary", label,
                          QByteArray(button) == "Command1" ? "convert" : "complement")
                << S::MainScreen << "Text1" << kind << QStringList{button}
                << QStringList{kNotBinary} << refusedOnMain;
        QTest::newRow("main entry: ten million ones, new data: all boxes cleared")
            << S::MainScreen << "Text1" << E::TenMillionOnes << QStringList{"Command3"}
            << QStringList{} << QStringList{"Text1=", "Text2= ", "Text3= "};
        QTest::newRow("main entry: ten million ones, OK: the main screen goes")
            << S::MainScreen << "Text1" << E::TenMillionOnes << QStringList{"Command5"}
            << QStringList{} << QStringList{"sarvon@unloaded"};
        QTest::newRow("main entry: ten million ones, decimal screen: the entry stays")
            << S::MainScreen << "Text1" << E::TenMillionOnes << QStringList{"Command6"}
            << QStringList{} << QStringList{"Text1={entry}", "dekadikosFrm@visible"};
        QTest::newRow("main entry: ten million ones, both methods copy it, the sum is empty")
            << S::MainAfter101 << "Text1" << E::TenMillionOnes
            << QStringList{"Command2", "Form5.Command2", "Form5.Command1"} << QStringList{}
            << QStringList{"Form2.Text4={entry}", "Form2.Text5=",        "Form2.Text6=5",
                           "Form2.Text7=5",       "Form1.Text1={entry}", "Form1.Text3=5",
                           "Form1@visible",       "Form2@visible"};
        // The main screen's result box takes typing too.
        QTest::newRow("main result: ten million ones, convert: replaced by the result")
            << S::MainScreen << "Text2" << E::TenMillionOnes << QStringList{"Command1"}
            << reliability::hexResult(QString()).explanations << QStringList{"Text2=0"};
        QTest::newRow("main result: ten million ones, first method copies it")
            << S::MainAfter101 << "Text2" << E::TenMillionOnes
            << QStringList{"Command2", "Form5.Command1"} << QStringList{}
            << QStringList{"Form1.Text3={entry}", "Form1.Text1=101"};

        // The decimal screen.
        QTest::newRow("decimal entry: ten million nines, convert: too big")
            << S::DecimalScreen << "dekadTxt" << E::TenMillionNines << QStringList{"transformCmd"}
            << QStringList{kTooBig} << emptiedDecimal;
        QTest::newRow("decimal entry: a letter, then ten million digits, convert: not decimal")
            << S::DecimalScreen << "dekadTxt" << E::ALetterThenTenMillionDigits
            << QStringList{"transformCmd"} << QStringList{kNotDecimal} << emptiedDecimal;
        QTest::newRow("decimal entry: zeros and a 5 that fill the box, convert: 101 and 5")
            << S::DecimalScreen << "dekadTxt" << E::ZerosThenFiveFillingTheBox
            << QStringList{"transformCmd"} << QStringList{}
            << QStringList{"dekadTxt={entry}", "BinarTxt=101", "hexaTxt=5"};
        // Past the box's bound the 5 is left behind: the box holds zeros only.
        QTest::newRow("decimal entry: ten million zeros and a 5, convert: the zeros, 0 and 0")
            << S::DecimalScreen << "dekadTxt" << E::TenMillionZerosThenFive
            << QStringList{"transformCmd"} << QStringList{}
            << QStringList{"dekadTxt={entry}", "BinarTxt=0", "hexaTxt=0"};
        for (const auto& [kind, label] : {std::pair{E::Nul, "NUL"},
                                          {E::UnpairedSurrogates, "unpaired surrogates"},
                                          {E::RightToLeftMarks, "right-to-left marks"},
                                          {E::CombiningMarks, "combining marks"},
                                          {E::Emoji, "emoji"},
                                          {E::FullWidthDigits, "full-width digits"}})
            QTest::addRow("decimal entry: %s, convert: not decimal", label)
                << S::DecimalScreen << "dekadTxt" << kind << QStringList{"transformCmd"}
                << QStringList{kNotDecimal} << emptiedDecimal;
        QTest::newRow("decimal entry: ten million nines, new data: all boxes cleared")
            << S::DecimalScreen << "dekadTxt" << E::TenMillionNines << QStringList{"Command1"}
            << QStringList{} << emptiedDecimal;
        QTest::newRow("decimal entry: ten million nines, OK: the window goes")
            << S::DecimalScreen << "dekadTxt" << E::TenMillionNines << QStringList{"Command2"}
            << QStringList{} << QStringList{"dekadikosFrm@unloaded"};
        QTest::newRow("decimal binary box: ten million ones, convert: replaced by the result")
            << S::DecimalScreen << "BinarTxt" << E::TenMillionOnes << QStringList{"transformCmd"}
            << QStringList{} << QStringList{"BinarTxt=0", "hexaTxt=0"};
        QTest::newRow("decimal hexadecimal box: emoji, convert: replaced by the result")
            << S::DecimalScreen << "hexaTxt" << E::Emoji << QStringList{"transformCmd"}
            << QStringList{} << QStringList{"BinarTxt=0", "hexaTxt=0"};

        // The complement screen: its first box takes typing, its second is locked.
        QTest::newRow("complement ones box: ten million ones, close box: the window goes")
            << S::ComplementOf0110 << "Text1" << E::TenMillionOnes << QStringList{"close"}
            << QStringList{} << QStringList{"sarvon3@unloaded"};
        QTest::newRow("complement twos box: ten million ones, locked: it keeps 1010")
            << S::ComplementOf0110 << "Text2" << E::TenMillionOnes << QStringList{} << QStringList{}
            << QStringList{"Text1=1001", "Text2=1010"};

        // The method screens: the first's boxes are locked, the second's
        // sum, value and hexadecimal boxes take typing.
        QTest::newRow("first method entry: ten million ones, locked, OK: hidden with 101")
            << S::FirstMethodOf101 << "Text1" << E::TenMillionOnes << QStringList{"Command1"}
            << QStringList{} << QStringList{"Text1=101", "Form1@hidden"};
        QTest::newRow("second method sum: ten million ones, OK: hidden, kept")
            << S::SecondMethodOf101 << "Text5" << E::TenMillionOnes << QStringList{"Command1"}
            << QStringList{} << QStringList{"Text5={entry}", "Text4=101", "Form2@hidden"};
        QTest::newRow("second method value: unpaired surrogates, OK: hidden, kept")
            << S::SecondMethodOf101 << "Text6" << E::UnpairedSurrogates << QStringList{"Command1"}
            << QStringList{} << QStringList{"Text6={entry}", "Text7=5", "Form2@hidden"};
        QTest::newRow("second method hexadecimal: right-to-left marks, OK: hidden, kept")
            << S::SecondMethodOf101 << "Text7" << E::RightToLeftMarks << QStringList{"Command1"}
            << QStringList{} << QStringList{"Text7={entry}", "Text6=5", "Form2@hidden"};
    }

    void aHostileEntryEndsInTheRightMessageOrResult() {
        QFETCH(Start, start);
        QFETCH(QString, box);
        QFETCH(Entry, kind);
        QFETCH(QStringList, presses);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, after);

        reach(start);
        if (QTest::currentTestFailed())
            return;
        AnyPage home = page(windowOf(start));
        const QString text = entry(kind);
        forms::TextBox* target = home.box(box);

        timed(QStringLiteral("paste %1 units into %2.%3")
                  .arg(text.size())
                  .arg(home.window().designName(), box),
              [&] { Page::paste(target, text); });
        if (QTest::currentTestFailed())
            return;
        // A box that takes typing takes the entry up to its bound, the same
        // for every box.
        const QString taken = text.left(forms::TextBox::kLongestText);
        if (!target->isReadOnly())
            QVERIFY2(target->text() == taken, qPrintable(reliability::describe(target->text())));

        p->boxes().expect(messages);
        for (const QString& press : presses) {
            const qsizetype dot = press.indexOf(QLatin1Char('.'));
            AnyPage on = dot < 0 ? home : page(press.left(dot));
            const QString button = press.mid(dot + 1);
            timed(QStringLiteral("press %1").arg(press), [&] {
                if (button == QLatin1String("close"))
                    on.closeBox();
                else
                    Page::click(on.button(button));
            });
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY2(p->boxes().satisfied(), qPrintable(p->boxes().report()));
        testing_support::settle();

        for (const QString& check : after) {
            if (check.startsWith(QLatin1Char('!'))) {
                QVERIFY2(!home.button(check.mid(1))->isEnabled(), qPrintable(check));
                continue;
            }
            const qsizetype at = check.indexOf(QLatin1Char('@'));
            if (at >= 0) {
                forms::Window& other = page(check.left(at)).window();
                const QString state = check.mid(at + 1);
                const bool loaded = other.isLoaded();
                if (state == QLatin1String("unloaded"))
                    QVERIFY2(!loaded, qPrintable(check));
                else
                    QVERIFY2(loaded && other.isVisible() == (state == QLatin1String("visible")),
                             qPrintable(check));
                continue;
            }
            const qsizetype eq = check.indexOf(QLatin1Char('='));
            const QString target2 = check.left(eq);
            const qsizetype dot = target2.indexOf(QLatin1Char('.'));
            AnyPage on = dot < 0 ? home : page(target2.left(dot));
            QVERIFY2(on.window().isLoaded(), qPrintable(check));
            const forms::TextBox* b = on.box(target2.mid(dot + 1));
            QString expected = check.mid(eq + 1);
            if (expected == QLatin1String("{entry}"))
                expected = taken;
            QVERIFY2(b->text() == expected,
                     qPrintable(QStringLiteral("%1 shows %2")
                                    .arg(check.left(eq), reliability::describe(b->text()))));
        }
        // Whatever was pasted, the program goes on, with its start screen up.
        QVERIFY(!p->runtime().ended());
        QVERIFY(p->program().window<screens::Form3>().isVisible());
    }
};

QTEST_MAIN(HostileEntriesTest)
#include "hostile_entries_test.moc"
