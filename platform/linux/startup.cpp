#include "platform/startup.h"

#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace startup {

namespace {

enum class Kind { X, Wayland, Other };

// A platform as Qt names it: "xcb", "wayland", "wayland-egl", each perhaps
// with options after a colon.
Kind kindOf(std::string_view platform) {
    platform = platform.substr(0, platform.find(':'));
    if (platform == "xcb")
        return Kind::X;
    if (platform.substr(0, 7) == "wayland")
        return Kind::Wayland;
    return Kind::Other;
}

// Qt tries the platforms of a list separated by semicolons in turn.
std::vector<std::string> platformsOf(const std::string& list) {
    std::vector<std::string> names;
    std::size_t from = 0;
    while (from <= list.size()) {
        std::size_t end = list.find(';', from);
        if (end == std::string::npos)
            end = list.size();
        if (end > from)
            names.push_back(list.substr(from, end - from));
        from = end + 1;
    }
    return names;
}

bool set(const std::optional<std::string>& value) {
    return value && !value->empty();
}

// Why the display of one kind cannot be used; empty when it answers.
std::string missing(Kind kind, const Situation& s) {
    if (kind == Kind::X) {
        if (!set(s.display))
            return "DISPLAY is not set";
        if (!s.xAnswers())
            return "the X display " + std::string(s.displayByOption ? "-display " : "DISPLAY=") +
                   *s.display + " does not answer";
        return {};
    }
    if (!set(s.waylandDisplay))
        return "WAYLAND_DISPLAY is not set";
    if (!s.waylandAnswers())
        return "the Wayland display WAYLAND_DISPLAY=" + *s.waylandDisplay + " does not answer";
    return {};
}

std::optional<std::string> variable(const char* name) {
    if (const char* value = std::getenv(name))
        return std::string(value);
    return std::nullopt;
}

bool xAnswers(const std::string& display) {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

bool waylandAnswers(const std::string& name) {
    // A socket handed over by whoever started the program is taken on trust.
    if (std::getenv("WAYLAND_SOCKET"))
        return true;
    std::string path = name;
    if (path.front() != '/') {
        const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
        if (!runtimeDir || !*runtimeDir)
            return false;
        path = std::string(runtimeDir) + "/" + name;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool answers = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    close(fd);
    return answers;
}

} // namespace

Decision decide(const Situation& s) {
    Decision d;
    d.refuseBusAutolaunch = !s.sessionBus;

    const bool byOption = set(s.platformOption);
    if (byOption || set(s.platformVariable)) {
        // The user's choice stands; it only has to have something to run on.
        const std::string& chosen = byOption ? *s.platformOption : *s.platformVariable;
        d.choice = chosen + " chosen with " + (byOption ? "-platform" : "QT_QPA_PLATFORM");
        std::string reasons;
        for (const std::string& platform : platformsOf(chosen)) {
            const Kind kind = kindOf(platform);
            if (kind == Kind::Other)
                return d;
            const std::string why = missing(kind, s);
            if (why.empty())
                return d;
            reasons += (reasons.empty() ? "" : ", and ") + why;
        }
        if (reasons.empty())
            return d; // an empty list: Qt's own choice
        d.problem = "arithmisi: no display for the platform " + d.choice + ": " + reasons;
        return d;
    }

    // Where an X display answers, even in a Wayland session, the windows go
    // there: on X each window takes the place its design gives it.
    const std::string noX = missing(Kind::X, s);
    if (noX.empty()) {
        d.platform = d.choice = "xcb";
        return d;
    }
    const std::string noWayland = missing(Kind::Wayland, s);
    if (noWayland.empty()) {
        d.platform = d.choice = "wayland";
        return d;
    }
    d.problem = "arithmisi: no display to open the windows on: " + noX + ", and " + noWayland;
    return d;
}

Situation observe(int argc, char** argv) {
    Situation s;
    s.platformVariable = variable("QT_QPA_PLATFORM");
    s.display = variable("DISPLAY");
    s.waylandDisplay = variable("WAYLAND_DISPLAY");
    const std::optional<std::string> bus = variable("DBUS_SESSION_BUS_ADDRESS");
    s.sessionBus = set(bus);
    // Qt reads its own options with one dash or two; the X platform takes
    // its display from -display as well.
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view option = argv[i];
        if (option.substr(0, 2) == "--")
            option.remove_prefix(1);
        if (option == "-platform")
            s.platformOption = argv[i + 1];
        else if (option == "-display") {
            s.display = argv[i + 1];
            s.displayByOption = true;
        }
    }
    s.xAnswers = [display = s.display.value_or("")] { return xAnswers(display); };
    s.waylandAnswers = [name = s.waylandDisplay.value_or("")] {
        return !name.empty() && waylandAnswers(name);
    };
    return s;
}

std::optional<int> prepare(int argc, char** argv, std::string& choice) {
    const Decision d = decide(observe(argc, argv));
    choice = d.choice;
    if (!d.problem.empty()) {
        std::fprintf(stderr, "%s\n", d.problem.c_str());
        return 1;
    }
    if (!d.platform.empty())
        setenv("QT_QPA_PLATFORM", d.platform.c_str(), 1);
    // Without a session bus libdbus would start one of its own (dbus-launch,
    // and a daemon that outlives the program) and note its address in a file
    // in the home folder. An address that libdbus refuses at once keeps it
    // from doing so; everything that would use the bus goes without it.
    if (d.refuseBusAutolaunch)
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    return std::nullopt;
}

} // namespace startup
