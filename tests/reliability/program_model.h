// A model of the program's windows: what each must show after every action
// of the user, kept beside the real program by the random walk. The windows
// and the routes between them (which button opens which window) are the
// program's descriptions; beyond those the model reads only its own state and
// the oracle and never looks at the windows, so a difference between the two
// is a fault of the program (or of the model). It follows the boxes and
// buttons it has rules for, named here on its own terms; of every other
// window it follows whether it is loaded and shown, by the routes. A control
// the descriptions list beyond its rules is still pressed and typed into by
// the walk, and only named in its summary.
#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace screens {
class Program;
}

namespace reliability {

// The windows the model has rules for.
enum class Win { Form3, sarvon, Form5, Form1, Form2, sarvon3, dekadikosFrm };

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
    // The program just started: its windows and routes from its
    // descriptions, the start screen loaded and shown.
    explicit ProgramModel(screens::Program& program);

    // The user presses a button (or a window's close box) of a window, by
    // their design names; the result is the prompts of the message boxes the
    // press must raise, in order. A button the model has no rule for shows
    // the window its route names, if it has one, and changes nothing else.
    QStringList click(const QString& window, const QString& button);
    QStringList closeBox(const QString& window);
    // The user has changed the text of a box; the model takes what it shows.
    void typed(const QString& window, const QString& box, const QString& text);

    bool ended() const { return ended_; }
    const WindowModel& window(const QString& w) const { return windows_.at(w); }
    const WindowModel& window(Win w) const { return window(QLatin1String(name(w))); }

private:
    WindowModel& at(Win w) { return windows_.at(QLatin1String(name(w))); }
    void fresh(const QString& w);
    void fresh(Win w) { fresh(QLatin1String(name(w))); }
    // Shown by a route: loaded first, as its Load handler would, if need be.
    void open(const QString& w);
    void loadMain();
    void showMain();
    void loadFirstMethod();
    void loadSecondMethod();
    void unload(Win w) { at(w) = WindowModel{}; }

    QStringList mainClick(const QString& button);
    QStringList decimalClick(const QString& button);

    std::map<QString, WindowModel> windows_; // every window, by design name
    std::map<QString, QString> routes_;      // "Window.Button" -> the window it opens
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
