// A seeded random walk through the whole program on the offscreen platform.
// Each step is one thing a user can do at that moment: press an enabled
// button of a window on the screen, type or paste an entry into one of its
// boxes, close a window with its close box; the message boxes a press raises
// are answered while the press waits. After every step the windows are
// compared with a model of what they must show. Pressing the exit button
// ends the program, and the walk starts a fresh one.
//
//   random_walk [--steps N] [--seed S] [--longest CHARS] [--log FILE]
//
// A failure prints the seed and the steps of the program run that failed;
// the same seed and number of steps repeat it exactly.
#include "logic/conversions.h"

#include "forms/button.h"
#include "forms/description.h"
#include "forms/text_box.h"
#include "forms/window.h"
#include "screens/Form3.h"
#include "screens/program.h"
#include "tests/reliability/entries.h"
#include "tests/reliability/program_model.h"
#include "tests/support/gui_fixture.h"
#include "tests/support/pages/page.h"

#include <QApplication>
#include <QElapsedTimer>

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace reliability;
using testing_support::AnyPage;
using testing_support::Page;

namespace {

struct Options {
    long long steps = 3000;
    unsigned long long seed = 1;
    qsizetype longest = 100000;
    std::string logFile;
};

Options parse(const QStringList& args) {
    Options o;
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        const QString& key = args.at(i);
        const QString& value = args.at(i + 1);
        if (key == QLatin1String("--steps"))
            o.steps = value.toLongLong();
        else if (key == QLatin1String("--seed"))
            o.seed = value.toULongLong();
        else if (key == QLatin1String("--longest"))
            o.longest = value.toLongLong();
        else if (key == QLatin1String("--log"))
            o.logFile = value.toStdString();
    }
    return o;
}

// ---------------------------------------------------------------------------
// The log of the steps, which a failure or a hang prints.

class StepLog {
public:
    void newRun(long long step) {
        std::lock_guard lock(mutex_);
        lines_.clear();
        runStart_ = step;
    }
    void add(const QString& line) {
        std::lock_guard lock(mutex_);
        lines_.push_back(line.toStdString());
    }
    void print(FILE* out, const Options& o, long long failedStep, const char* what) {
        // From a crash the step may have stopped while adding a line: then
        // the log is printed as it stands.
        std::unique_lock lock(mutex_, std::try_to_lock);
        std::fprintf(out, "\nrandom walk %s at step %lld (seed %llu)\n", what, failedStep, o.seed);
        std::fprintf(out, "repeat it with: random_walk --seed %llu --steps %lld --longest %lld\n",
                     o.seed, failedStep, static_cast<long long>(o.longest));
        std::fprintf(out, "steps of this program run (it started at step %lld):\n", runStart_);
        const std::size_t shown = 400;
        const std::size_t from = lines_.size() > shown ? lines_.size() - shown : 0;
        if (from > 0)
            std::fprintf(out, "  ... %zu earlier steps left out\n", from);
        for (std::size_t i = from; i < lines_.size(); ++i)
            std::fprintf(out, "  %s\n", lines_[i].c_str());
        std::fflush(out);
        if (!o.logFile.empty()) {
            std::ofstream file(o.logFile);
            for (const std::string& l : lines_)
                file << l << '\n';
            std::fprintf(out, "all steps of the run are in %s\n", o.logFile.c_str());
        }
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
    long long runStart_ = 1;
};

// ---------------------------------------------------------------------------
// A step that does not come back in time is a hang: the watchdog prints the
// log and stops the walk, since the walk itself can no longer do it.

class Watchdog {
public:
    Watchdog(StepLog& log, const Options& options, std::chrono::seconds limit)
        : log_(log)
        , options_(options)
        , limit_(limit)
        , thread_([this] { watch(); }) {}
    ~Watchdog() {
        stop_ = true;
        thread_.join();
    }
    void stepStarts(long long step) {
        step_ = step;
        started_ = now();
    }

private:
    static long long now() {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    void watch() {
        while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            if (now() - started_ > std::chrono::milliseconds(limit_).count()) {
                std::fprintf(stderr, "step %lld has run for more than %lld s\n", step_.load(),
                             static_cast<long long>(limit_.count()));
                log_.print(stderr, options_, step_, "HUNG");
                std::_Exit(3);
            }
        }
    }
    StepLog& log_;
    const Options& options_;
    std::chrono::seconds limit_;
    std::atomic<long long> step_{0};
    std::atomic<long long> started_{now()};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// A crash is a failure too: print the steps before the program goes.
StepLog* crashLog = nullptr;
const Options* crashOptions = nullptr;
std::atomic<long long> crashStep{0};

extern "C" void onCrash(int signal) {
    std::signal(signal, SIG_DFL);
    if (crashLog)
        crashLog->print(stderr, *crashOptions, crashStep, "CRASHED");
    std::raise(signal);
}

// Qt's offscreen platform says on every show that it cannot raise windows;
// that is the platform, not the program. Anything else is kept for the end.
std::map<std::string, int> warnings;
void onQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    ++warnings[message.left(200).toStdString()];
}

// ---------------------------------------------------------------------------
// One run of the program: its runtime and windows, started as the program
// starts, with the shared state as a fresh process has it, and the answerer
// of its message boxes.

struct Run {
    Run() {
        put.program().start();
        testing_support::settle();
    }
    testing_support::ProgramUnderTest put;
    ProgramModel model{put.program()};
};

// What the user does in one step, on any window of the program: the model
// follows it, by the rules it has for the window (`modelled`) or else by the
// routes of the descriptions.
struct Action {
    enum Kind { Click, Enter, Key, Close } kind;
    forms::Window* window;
    std::optional<Win> modelled;
    QString control; // the button or the box
    int weight;
};

class Walk {
public:
    explicit Walk(const Options& o)
        : options_(o)
        , random_(o.seed)
        , watchdog_(log_, o, std::chrono::seconds(60)) {
        crashLog = &log_;
        crashOptions = &options_;
        for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
            std::signal(signal, onCrash);
    }
    ~Walk() { crashLog = nullptr; }

    int run() {
        auto run = std::make_unique<Run>();
        log_.newRun(1);
        for (step_ = 1; step_ <= options_.steps; ++step_) {
            watchdog_.stepStarts(step_);
            crashStep = step_;
            if (!oneStep(*run))
                return 1;
            if (run->model.ended()) {
                ++runs_;
                run.reset();
                run = std::make_unique<Run>();
                lastEntered_ = nullptr;
                log_.newRun(step_ + 1);
                log_.add(QStringLiteral("(a fresh program)"));
            }
            if (step_ % 10000 == 0)
                std::printf("  %lld steps, %d programs ended by the user\n", step_, runs_);
        }
        summary(run->put.program());
        return 0;
    }

private:
    int uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }

    std::vector<Action> possibleActions(testing_support::ProgramUnderTest& put) {
        std::vector<Action> actions;
        for (forms::Window* window : put.program().windows()) {
            if (!window->isVisible())
                continue;
            const std::optional<Win> w = modelled(window->designName());
            // Every button and box the description lists.
            const forms::ControlDesigns controls = window->description().controls;
            AnyPage page(put, *window);
            QWidget* form = window->widget();
            for (const QString& name : forms::namesOf(controls, forms::Kind::Button))
                if (forms::Button* b = page.button(name); b->isEnabled() && b->isVisibleTo(form)) {
                    // The exit button ends the whole run: pressed less often,
                    // so that the walk gets deep into the windows as well.
                    const bool exit = w == Win::Form3 && name == "Command2";
                    // Right after typing, the window's own buttons come first,
                    // as a student types a number and then presses a button.
                    const int weight = exit ? 1 : window == lastEntered_ ? 80 : 20;
                    actions.push_back({Action::Click, window, w, name, weight});
                }
            for (const QString& name : forms::namesOf(controls, forms::Kind::TextBox))
                if (forms::TextBox* t = page.box(name); t->isEnabled() && t->isVisibleTo(form)) {
                    // The boxes that the buttons read get most of the typing.
                    const bool read = (w == Win::sarvon && name == "Text1") ||
                                      (w == Win::dekadikosFrm && name == "dekadTxt");
                    actions.push_back({Action::Enter, window, w, name, read ? 60 : 10});
                    actions.push_back({Action::Key, window, w, name, 3});
                }
            actions.push_back({Action::Close, window, w, QString(), w == Win::Form3 ? 1 : 4});
        }
        return actions;
    }

    const Action& choose(const std::vector<Action>& actions) {
        int total = 0;
        for (const Action& a : actions)
            total += a.weight;
        int at = uniform(0, total - 1);
        for (const Action& a : actions) {
            if (at < a.weight)
                return a;
            at -= a.weight;
        }
        return actions.back();
    }

    bool oneStep(Run& run) {
        screens::Program& program = run.put.program();
        testing_support::MessageBoxes& boxes = run.put.boxes();
        const std::vector<Action> actions = possibleActions(run.put);
        if (actions.empty())
            return fail(QStringList{QStringLiteral("no window is on the screen")});
        const Action& action = choose(actions);
        lastEntered_ = action.kind == Action::Enter ? action.window : nullptr;
        forms::Window& window = *action.window;
        AnyPage page(run.put, window);
        const QString where = window.designName() + QLatin1Char('.') + action.control;

        QStringList problems;
        QStringList expectedBoxes;
        QElapsedTimer clock;
        clock.start();
        switch (action.kind) {
        case Action::Click: {
            log_.add(QStringLiteral("#%1 press %2").arg(step_).arg(where));
            clicked_ = action.modelled ? &window : nullptr;
            clickedRules_ = action.modelled ? &rules(*action.modelled) : nullptr;
            textsBefore_ = clicked_ ? texts(window, *clickedRules_) : Texts{};
            duringBoxes_.clear();
            if (action.modelled == Win::sarvon && action.control == QLatin1String("Command1"))
                ++conversions_[run.model.window(Win::sarvon).texts.at("Text1").isEmpty()];
            expectedBoxes = run.model.click(window.designName(), action.control);
            // The boxes the model foresees are armed; any other is answered too.
            for (const QString& prompt : expectedBoxes)
                boxes.expect(prompt, [this] { whileBoxIsUp(); });
            Page::click(page.button(action.control));
            clicked_ = nullptr;
            ++presses_[where.toStdString()];
            break;
        }
        case Action::Enter:
            enter(run, page, action, problems);
            break;
        case Action::Key: {
            // No button is the default or the cancel button: Enter and Esc
            // in a box press nothing.
            static const std::array<std::pair<Qt::Key, const char*>, 3> keys = {
                {{Qt::Key_Return, "Enter"},
                 {Qt::Key_Enter, "keypad Enter"},
                 {Qt::Key_Escape, "Esc"}}};
            const auto& [key, keyName] = keys[static_cast<std::size_t>(uniform(0, 2))];
            log_.add(QStringLiteral("#%1 press %2 in %3").arg(step_).arg(keyName, where));
            Page::key(page.box(action.control), key);
            break;
        }
        case Action::Close:
            log_.add(QStringLiteral("#%1 close box of %2").arg(step_).arg(window.designName()));
            expectedBoxes = run.model.closeBox(window.designName());
            page.closeBox();
            ++presses_["close box of " + window.designName().toStdString()];
            break;
        }
        testing_support::settle();
        const qint64 ms = clock.elapsed();
        if (ms > slowest_) {
            slowest_ = ms;
            slowestStep_ = QStringLiteral("step %1, %2").arg(step_).arg(where);
        }

        checkBoxes(boxes, expectedBoxes, problems);
        if (QApplication::activeModalWidget())
            problems << QStringLiteral("a modal window is still open after the step");
        problems << differences(program, run.model);
        if (run.model.ended()) {
            if (run.put.finishedCount() != 1)
                problems << QStringLiteral("the runtime said %1 times that the program stopped")
                                .arg(run.put.finishedCount());
            if (run.put.runtime().loadedWindows() != 0)
                problems << QStringLiteral("%1 windows are still loaded after the end")
                                .arg(run.put.runtime().loadedWindows());
        } else {
            if (run.put.finishedCount() != 0)
                problems << QStringLiteral("the program stopped without its exit");
            if (!program.window<screens::Form3>().isVisible())
                problems << QStringLiteral("the start screen is not on the screen");
        }
        return problems.isEmpty() || fail(problems);
    }

    void enter(Run& run, AnyPage& page, const Action& action, QStringList& problems) {
        const QString& window = page.window().designName();
        forms::TextBox* box = page.box(action.control);
        // Binary numbers most often, as on a student's screen; the others
        // are the mistakes and the mischief.
        static const std::array<int, kEntryKinds> shares = {35, 15, 20, 10, 20};
        const auto kind = static_cast<EntryKind>(
            std::discrete_distribution<int>(shares.begin(), shares.end())(random_));
        const QString entry = makeEntry(random_, kind, options_.longest);
        // Long texts are pasted; a keyboard would take all day.
        const bool paste = entry.size() > 200 || uniform(0, 1) == 1;
        const bool replace = uniform(0, 4) != 0;
        log_.add(QStringLiteral("#%1 %2 %3 %4 into %5.%6")
                     .arg(step_)
                     .arg(paste ? "paste" : "type")
                     .arg(QLatin1String(name(kind)), describe(entry))
                     .arg(window, action.control) +
                 (replace ? QStringLiteral(" over all its text")
                          : QStringLiteral(" at the end of its text")));
        const Page::Where where = replace ? Page::Where::OverAll : Page::Where::AtEnd;
        if (paste)
            Page::paste(box, entry, where);
        else
            Page::type(box, entry, where);
        // A box sets no limit of its own: a paste over all its text leaves
        // exactly what was pasted, however long.
        if (paste && replace && !box->isReadOnly() && box->text() != entry)
            problems << QStringLiteral("the paste into %1.%2 left %3")
                            .arg(window, action.control, describe(box->text()));
        run.model.typed(window, action.control, box->text());
        ++entries_[name(kind)];
        ++typedInto_[(window + QLatin1Char('.') + action.control).toStdString()];
    }

    // The texts of the boxes the model follows.
    using Texts = std::map<QString, QString>;
    static Texts texts(forms::Window& window, const Rules& r) {
        Texts t;
        if (!window.isLoaded())
            return t;
        for (const QString& b : r.boxes)
            if (auto* box = window.widget()->findChild<forms::TextBox*>(b))
                t[b] = box->text();
        return t;
    }

    // While the press waits on a box, the window's boxes still hold what they
    // held before the press: results and clearing come after the answer.
    void whileBoxIsUp() {
        if (clicked_ && clicked_->isLoaded())
            duringBoxes_.push_back(texts(*clicked_, *clickedRules_));
    }

    void checkBoxes(testing_support::MessageBoxes& boxes, const QStringList& expected,
                    QStringList& problems) {
        const QList<testing_support::SeenBox> shown = boxes.seen();
        const QStringList prompts = boxes.seenTexts();
        boxes.clear();
        for (const testing_support::SeenBox& b : shown) {
            if (b.title != screens::kApplicationTitle || b.icon != QMessageBox::NoIcon ||
                b.buttons != 1 || !b.okButton || !b.applicationModal)
                problems << QStringLiteral("the box %1 is not a plain modal OK box with the "
                                           "program's title")
                                .arg(describe(b.text));
        }
        if (prompts != expected)
            problems << QStringLiteral("message boxes [%1], expected [%2]")
                            .arg(describeAll(prompts), describeAll(expected));
        for (const auto& during : duringBoxes_)
            if (during != textsBefore_)
                problems << QStringLiteral("a box of the window changed while a message box "
                                           "was up");
        duringBoxes_.clear();
        for (const testing_support::SeenBox& b : shown)
            ++prompts_[b.text.left(24).toStdString()];
    }

    long long answered() const {
        long long n = 0;
        for (const auto& [prompt, count] : prompts_)
            n += count;
        return n;
    }

    static QString describeAll(const QStringList& texts) {
        QStringList out;
        for (const QString& t : texts)
            out << describe(t);
        return out.join(QStringLiteral(", "));
    }

    bool fail(const QStringList& problems) {
        std::fflush(stdout);
        std::fprintf(stderr, "\nthe program differs from the model after step %lld:\n", step_);
        for (const QString& p : problems)
            std::fprintf(stderr, "  - %s\n", qPrintable(p));
        log_.print(stderr, options_, step_, "FAILED");
        return false;
    }

    void summary(screens::Program& program) {
        std::printf("random walk passed: %lld steps, seed %llu, %d programs ended by the user, "
                    "%lld message boxes answered\n",
                    options_.steps, options_.seed, runs_, answered());
        std::printf("conversions on the main screen: %d of an empty entry, %d of a typed one\n",
                    conversions_[true], conversions_[false]);
        std::printf("slowest step: %lld ms (%s)\n", slowest_, qPrintable(slowestStep_));
        std::printf("entries:");
        for (const auto& [kind, count] : entries_)
            std::printf(" %s %d;", kind.c_str(), count);
        std::printf("\nmessage boxes, by the start of their text:");
        for (const auto& [prompt, count] : prompts_)
            std::printf(" \"%s…\" %lld;", prompt.c_str(), count);
        std::printf("\ntyped or pasted into:");
        for (const auto& [box, count] : typedInto_)
            std::printf(" %s %d;", box.c_str(), count);
        std::printf("\npresses:");
        for (const auto& [what, count] : presses_)
            std::printf(" %s %d;", what.c_str(), count);
        std::printf("\n");
        const QStringList unknown = unfollowed(program);
        if (!unknown.isEmpty())
            std::printf("pressed and typed into, with no rule of the model to check them: %s\n",
                        qPrintable(unknown.join(QStringLiteral(", "))));
        for (const auto& [message, count] : warnings)
            std::printf("Qt said %d times: %s\n", count, message.c_str());
    }

    const Options& options_;
    std::mt19937_64 random_;
    StepLog log_;
    Watchdog watchdog_;
    long long step_ = 0;
    int runs_ = 0;
    std::map<std::string, long long> prompts_;
    long long slowest_ = 0;
    QString slowestStep_;
    std::map<std::string, int> entries_;
    std::map<std::string, int> presses_;
    std::map<std::string, int> typedInto_;

    std::map<bool, int> conversions_; // by whether the entry was empty
    forms::Window* lastEntered_ = nullptr;
    forms::Window* clicked_ = nullptr;
    const Rules* clickedRules_ = nullptr;
    Texts textsBefore_;
    std::vector<Texts> duringBoxes_;
};

} // namespace

int main(int argc, char* argv[]) {
    qInstallMessageHandler(onQtMessage);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const Options options = parse(QApplication::arguments());
    std::printf("random walk: %lld steps, seed %llu, entries up to %lld characters\n",
                options.steps, options.seed, static_cast<long long>(options.longest));
    std::fflush(stdout);
    Walk walk(options);
    return walk.run();
}
