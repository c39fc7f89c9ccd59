// A model of the seven windows: what each must show after every action of
// the user, kept beside the real program by the random walk. The model reads
// only its own state and the oracle; it never looks at the windows, so a
// difference between the two is a fault of the program (or of the model).
// It follows the windows, boxes and buttons it has rules for, named here on
// its own terms; a control the windows' descriptions list beyond those is
// still pressed and typed into by the walk, and only named in its summary.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace screens {
class Program;
}

namespace reliability {

enum class Win { Form3, sarvon, Form5, Form1, Form2, sarvon3, dekadikosFrm };
inline constexpr std::array kWindows = {Win::Form3, Win::sarvon,  Win::Form5,       Win::Form1,
                                        Win::Form2, Win::sarvon3, Win::dekadikosFrm};

const char* name(Win window);
// The model's window of that design name; none for a window it has no rules for.
std::optional<Win> modelled(const QString& designName);

// The controls of a window that the model has rules for, and which of those
// boxes are locked or never seen.
struct Rules {
    std::vector<QString> boxes = {};
    std::vector<QString> buttons = {};
    std::vector<QString> lockedBoxes = {}; // read-only: typing changes nothing
    std::vector<QString> hiddenBoxes = {}; // never visible
};
const Rules& rules(Win window);

struct WindowModel {
    bool loaded = false;
    bool visible = false;
    std::map<QString, QString> texts; // box -> text
    std::map<QString, bool> enabled;  // button or box -> enabled
};

class ProgramModel {
public:
    // A program just started: the start screen loaded and shown.
    ProgramModel();

    // The user presses a button (or a window's close box); the result is the
    // prompts of the message boxes the press must raise, in order. A button
    // the model has no rule for changes nothing it follows.
    QStringList click(Win window, const QString& button);
    QStringList closeBox(Win window);
    // The user has changed the text of a box; the model takes what it shows.
    void typed(Win window, const QString& box, const QString& text);

    bool ended() const { return ended_; }
    const WindowModel& window(Win w) const { return windows_.at(static_cast<std::size_t>(w)); }

private:
    WindowModel& at(Win w) { return windows_.at(static_cast<std::size_t>(w)); }
    void fresh(Win w);
    void loadMain();
    void showMain();
    void loadFirstMethod();
    void loadSecondMethod();
    void unload(Win w) { at(w) = WindowModel{}; }

    QStringList mainClick(const QString& button);
    QStringList decimalClick(const QString& button);

    std::array<WindowModel, kWindows.size()> windows_;
    bool ended_ = false;
    // The last accepted conversion of the main screen, which the second
    // method shows.
    double value_ = 0;
    QString hex_;
};

// Every way in which the program differs from the model, one line each;
// empty when they agree. Every loaded window must have exactly the boxes and
// buttons its description lists; of those, the ones the model follows must
// show what it says.
QStringList differences(screens::Program& program, const ProgramModel& model);

// The windows, boxes and buttons of the program's descriptions that the model
// has no rules for ("Window" or "Window.Control").
QStringList unfollowed(screens::Program& program);

} // namespace reliability
