// What the program settles before Qt starts: which window system it runs on,
// whether there is a display to run on at all, and what happens to the
// session bus when there is none.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace startup {

// What the decision looks at.
struct Situation {
    std::optional<std::string> platformOption;   // -platform NAME on the command line
    std::optional<std::string> platformVariable; // QT_QPA_PLATFORM
    std::optional<std::string> display;          // DISPLAY, or -display NAME
    bool displayByOption = false;                // it came from -display
    std::optional<std::string> waylandDisplay;   // WAYLAND_DISPLAY
    bool sessionBus = false;                     // DBUS_SESSION_BUS_ADDRESS is set
    // Not empty: why the X display cannot be used whether it answers or not
    // (an XAUTHORITY that names no file).
    std::string xauthorityProblem;
    // Whether the X display and the Wayland display answer a connection;
    // asked only when the decision needs to know.
    std::function<bool()> xAnswers = [] { return false; };
    std::function<bool()> waylandAnswers = [] { return false; };
};

struct Decision {
    // The platform to run on when the user chose none; empty: Qt's choice,
    // or the user's, stands.
    std::string platform;
    // Not empty: there is nothing to show the windows on; this one line says
    // what is missing, and the program ends with status 1.
    std::string problem;
    // No session bus: none may be started on the program's behalf.
    bool refuseBusAutolaunch = false;
    // The platform Qt is to start, as the user would recognise it: "xcb",
    // or "foo chosen with -platform".
    std::string choice;
};

Decision decide(const Situation& situation);

// The situation of this process: its environment, its command line, and
// connections tried to the displays it names (each given a few seconds: a
// display that takes the connection and never answers does not answer).
Situation observe(int argc, char** argv);

// The address list of a session bus without the entries that would start a
// bus of their own ("autolaunch:"); empty when nothing else is left.
std::string withoutAutolaunch(const std::string& address);

// Decides for this process and acts on it: sets its environment, or prints
// the problem. Returns the exit status when the program must not go on;
// otherwise the decision's choice, for a message if Qt still cannot start.
std::optional<int> prepare(int argc, char** argv, std::string& choice);

} // namespace startup
