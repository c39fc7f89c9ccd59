// A ten-million-character entry on the main screen: how long the entry box
// itself takes to take the text (setText, setText with its paint, paste),
// beside how long the convert button takes from its press until the refusal
// box is up, and the program's own steps inside that press (the text to code
// points, the reading and its checks). Each figure is the median of several
// runs, in milliseconds.
//
//   entry_bench [CHARACTERS] [RUNS]      (defaults: 10000000 and 5)
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
// Exits 1 if a press did not end in the expected refusal.
#include "logic/conversions.h"

#include "forms/runtime.h"
#include "forms/text.h"
#include "screens/program.h"
#include "screens/sarvon.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Figure {
    double median = 0, min = 0, max = 0;
};

Figure summarise(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    const double median = n % 2 == 1 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2.0;
    return {median, samples.front(), samples.back()};
}

void print(const char* what, const Figure& f) {
    std::printf("  %-46s %10.2f %10.2f %10.2f\n", what, f.median, f.min, f.max);
}

double msSince(const QElapsedTimer& clock) {
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// Watches for the refusal box: notes when it is shown and first painted, and
// answers it from a timer once it has been drawn.
class BoxWatcher : public QObject {
public:
    explicit BoxWatcher(const QElapsedTimer& clock)
        : clock_(clock) {
        qApp->installEventFilter(this);
    }
    ~BoxWatcher() override { qApp->removeEventFilter(this); }

    void arm() {
        shownMs = paintedMs = -1;
        text.clear();
    }

    double shownMs = -1;
    double paintedMs = -1;
    QString text;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box == nullptr)
            return false;
        if (event->type() == QEvent::Show && shownMs < 0) {
            shownMs = msSince(clock_);
            text = box->text();
            // A box that never paints is still answered.
            QTimer::singleShot(1000, box, [box] { box->accept(); });
        } else if (event->type() == QEvent::Paint && paintedMs < 0) {
            paintedMs = msSince(clock_);
            QTimer::singleShot(0, box, [box] { box->accept(); });
        }
        return false;
    }

private:
    const QElapsedTimer& clock_;
};

// Resident memory of this process, in kilobytes.
long vmRssKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

template <class T> T* find(QWidget* form, const char* name) {
    T* child = form->findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr) {
        std::fprintf(stderr, "entry_bench: no control %s on the main screen\n", name);
        std::exit(2);
    }
    return child;
}

// Runs `once` `runs` times after `prepare` each time, timing `once` only.
Figure timeIt(int runs, const std::function<void()>& prepare, const std::function<void()>& once) {
    std::vector<double> samples;
    for (int i = 0; i < runs; ++i) {
        prepare();
        QElapsedTimer clock;
        clock.start();
        once();
        samples.push_back(msSince(clock));
    }
    return summarise(samples);
}

struct Entry {
    const char* name;
    QChar character;
    logic::ReadOutcome outcome;
};

bool benchEntry(screens::Program& program, const Entry& e, qsizetype characters, int runs) {
    QWidget* form = program.window<screens::sarvon>().widget();
    auto* text1 = find<QLineEdit>(form, "Text1");
    auto* text2 = find<QLineEdit>(form, "Text2");
    auto* command1 = find<QAbstractButton>(form, "Command1");
    const QString entry(characters, e.character);
    double pressOnButton = 0;
    double pressAfterPaste = 0;
    // An empty box with no undo history: setText() starts the history
    // afresh, where clear() would add to it.
    const auto clear = [&] {
        text1->setText(QString());
        QCoreApplication::processEvents();
    };

    std::printf("\nentry: %lld x \"%s\" (%s)\n", static_cast<long long>(characters), e.name,
                e.outcome == logic::ReadOutcome::TooLong ? "refused: too long"
                                                         : "refused: not binary");
    std::printf("  %-46s %10s %10s %10s\n", "ms", "median", "min", "max");

    // The box alone.
    const auto pasteIntoBox = [&] {
        text1->setFocus();
        text1->paste();
    };
    QApplication::clipboard()->setText(entry);
    const Figure setText = timeIt(runs, clear, [&] { text1->setText(entry); });
    const Figure setTextPaint = timeIt(runs, clear, [&] {
        text1->setText(entry);
        text1->repaint();
    });
    const Figure paste = timeIt(runs, clear, pasteIntoBox);
    const Figure pastePaint = timeIt(runs, clear, [&] {
        pasteIntoBox();
        text1->repaint();
    });
    const auto emptyThenPaste = [&] {
        clear();
        pasteIntoBox();
    };
    const Figure clearBox = timeIt(runs, emptyThenPaste, [&] { text1->clear(); });
    const Figure emptyBox = timeIt(runs, emptyThenPaste, [&] { text1->setText(QString()); });
    print("text box: setText", setText);
    print("text box: setText + paint", setTextPaint);
    print("text box: paste", paste);
    print("text box: paste + paint", pastePaint);
    print("text box: clear() after a paste", clearBox);
    print("text box: setText(empty) after a paste", emptyBox);

    // The program's own steps inside the press, one by one, on state that
    // lives from one press to the next as the window's does.
    const Figure readText = timeIt(
        runs, [&] { text1->setText(entry); }, [&] { (void)forms::fromQString(text1->text()); });
    const logic::Text points = forms::fromQString(entry);
    logic::ReadOutcome outcome = logic::ReadOutcome::Accepted;
    logic::Module1 state;
    logic::BinaryReading work;
    const Figure reading = timeIt(
        runs, [] {},
        [&] {
            outcome = logic::ReadBinaryEntry(state, work, points, logic::ReadMode::Conversion);
        });
    // The same on new state, as at the first press of a run.
    std::optional<logic::Module1> freshState;
    std::optional<logic::BinaryReading> freshWork;
    const Figure firstReading = timeIt(
        runs,
        [&] {
            freshState.emplace();
            freshWork.emplace();
        },
        [&] {
            (void)logic::ReadBinaryEntry(*freshState, *freshWork, points,
                                         logic::ReadMode::Conversion);
        });
    freshState.reset();
    freshWork.reset();
    print("program: text to code points", readText);
    print("program: ReadBinaryEntry (conversion mode)", reading);
    print("program: ReadBinaryEntry on new state", firstReading);

    // The press, from outside: right after a paste, the focus still in the
    // entry box, as a student would do it; and with the text set and the
    // focus already on the button, which leaves the box alone.
    QElapsedTimer clock;
    BoxWatcher watcher(clock);
    const QString expected = forms::toQString(logic::RefusalMessage(e.outcome));
    bool ok = outcome == e.outcome;
    for (const bool focusInBox : {true, false}) {
        std::vector<double> shown, whole, pasted, pressed;
        for (int i = 0; i < runs; ++i) {
            form->activateWindow();
            if (!QTest::qWaitForWindowActive(form))
                ok = false;
            clear();
            const long emptyKb = vmRssKb();
            if (focusInBox) {
                pasteIntoBox();
            } else {
                command1->setFocus();
                text1->setText(entry);
            }
            QCoreApplication::processEvents();
            if (QApplication::focusWidget() !=
                (focusInBox ? static_cast<QWidget*>(text1) : command1))
                ok = false;
            const long filledKb = vmRssKb();
            watcher.arm();
            clock.start();
            QTest::mouseClick(command1, Qt::LeftButton);
            whole.push_back(msSince(clock));
            shown.push_back(watcher.shownMs);
            pasted.push_back(static_cast<double>(filledKb - emptyKb) / 1024.0);
            pressed.push_back(static_cast<double>(vmRssKb() - emptyKb) / 1024.0);
            // The refusal came, and the handler emptied the entry and reset
            // the result after it.
            if (watcher.shownMs < 0 || watcher.text != expected || !text1->text().isEmpty() ||
                text2->text() != QStringLiteral(" "))
                ok = false;
        }
        const Figure up = summarise(shown);
        print(focusInBox ? "press -> refusal box up (after a paste)"
                         : "press -> refusal box up (focus on the button)",
              up);
        print("press -> handler returned (box answered)", summarise(whole));
        print("  MB resident: text in the box, over empty", summarise(pasted));
        print("  MB resident: after the press, over empty", summarise(pressed));
        (focusInBox ? pressAfterPaste : pressOnButton) = up.median;
    }

    const double own = readText.median + reading.median;
    std::printf("  program's own steps / setText: %.2f / %.2f = %.3f\n", own, setText.median,
                own / setText.median);
    std::printf("  program's own steps / (press -> box up, after a paste): %.2f / %.2f = %.3f\n",
                own, pressAfterPaste, own / pressAfterPaste);
    std::printf("  program's own steps / (press -> box up, focus on the button): %.2f / %.2f = "
                "%.3f\n",
                own, pressOnButton, own / pressOnButton);
    if (!ok)
        std::printf("  FAILED: the press did not end in the expected refusal\n");
    return ok;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qsizetype characters = argc > 1 ? std::atoll(argv[1]) : 10'000'000;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    QApplication::setQuitOnLastWindowClosed(false);
    forms::Runtime runtime(screens::kApplicationTitle);
    screens::Program program(runtime);
    program.start();
    program.window<screens::sarvon>().show();
    if (!QTest::qWaitForWindowExposed(program.window<screens::sarvon>().widget())) {
        std::fprintf(stderr, "entry_bench: the main screen was never exposed\n");
        return 2;
    }
    std::printf("platform: %s, runs: %d, figures in ms (median, min, max)\n",
                qPrintable(QGuiApplication::platformName()), runs);

    bool ok = true;
    for (const Entry& e :
         {Entry{"1", QLatin1Char('1'), logic::ReadOutcome::TooLong},
          Entry{"\u0391 (Greek capital alpha)", QChar(0x0391), logic::ReadOutcome::NotBinary}})
        ok = benchEntry(program, e, characters, runs) && ok;
    runtime.end();
    return ok ? 0 : 1;
}
