// A model of the seven windows: what each must show after every action of
// the user, kept beside the real program by the random walk. The model reads
// only its own state and the oracle; it never looks at the windows, so a
// difference between the two is a fault of the program (or of the model).
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <vector>

namespace screens {
class Program;
}
namespace forms {
class Window;
}

namespace reliability {

enum class Win { Form3, sarvon, Form5, Form1, Form2, sarvon3, dekadikosFrm };
inline constexpr std::array kWindows = {Win::Form3, Win::sarvon,  Win::Form5,       Win::Form1,
                                        Win::Form2, Win::sarvon3, Win::dekadikosFrm};

const char* name(Win window);
forms::Window& windowOf(screens::Program& program, Win window);

// The controls of a window's design that the model follows: the boxes and
// buttons from the window's description, and which boxes are locked or never
// seen from the model's own knowledge of the windows' rules.
struct Design {
    std::vector<QString> boxes;
    std::vector<QString> buttons;
    std::vector<QString> lockedBoxes; // read-only: typing changes nothing
    std::vector<QString> hiddenBoxes; // never visible
};
const Design& design(Win window);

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
    // prompts of the message boxes the press must raise, in order.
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
// empty when they agree.
QStringList differences(screens::Program& program, const ProgramModel& model);

} // namespace reliability
