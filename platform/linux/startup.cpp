#include "platform/startup.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QLibraryInfo>
#include <QVersionNumber>

#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string_view>
#include <utility>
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
        if (!s.xauthorityProblem.empty())
            return "the X display " + std::string(s.displayByOption ? "-display " : "DISPLAY=") +
                   *s.display + " cannot be used: " + s.xauthorityProblem;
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

// How long a display or a bus may take to answer before the program goes
// on without it (or ends, when it is the display).
constexpr std::chrono::milliseconds kAnswerTime{3000};

// Runs `probe` in a child process and returns what it wrote, or nothing when
// it did not end within the time: a server that takes the connection and
// never answers (or an authority file that never ends) then holds up only
// the child, which is ended by its id.
std::optional<std::string> within(std::chrono::milliseconds limit,
                                  const std::function<std::string()>& probe) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return std::nullopt;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return std::nullopt;
    }
    if (child == 0) {
        close(pipeEnds[0]);
        const std::string said = probe();
        for (std::size_t done = 0; done < said.size();) {
            const ssize_t n = write(pipeEnds[1], said.data() + done, said.size() - done);
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        _exit(0);
    }
    close(pipeEnds[1]);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::string said;
    bool ended = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd fd{pipeEnds[0], POLLIN, 0};
        if (poll(&fd, 1, static_cast<int>(left.count()) + 1) <= 0)
            continue;
        char buffer[512];
        const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
        if (n <= 0) {
            ended = true;
            break;
        }
        said.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeEnds[0]);
    if (!ended)
        kill(child, SIGKILL);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    if (!ended)
        return std::nullopt;
    return said;
}

// A connected Unix socket to a path (or, starting with '@', to a name in the
// abstract namespace); -1 when nothing listens there.
int connectTo(const std::string& where) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (where.empty() || where.size() >= sizeof(address.sun_path))
        return -1;
    std::memcpy(address.sun_path, where.data(), where.size());
    socklen_t length = sizeof(address);
    if (where.front() == '@') {
        address.sun_path[0] = '\0';
        length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + where.size());
    }
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), length) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

bool sendAll(int fd, const std::string& bytes) {
    return send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size());
}

// What the X server holds in a property of the root window of the display's
// first screen, read on a connection that has just been made.
std::string rootProperty(xcb_connection_t* c, const char* name) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    const xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
    if (!it.rem)
        return {};
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 1, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    if (!atom)
        return {};
    const xcb_atom_t id = atom->atom;
    std::free(atom);
    if (id == XCB_NONE)
        return {};
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, it.data->root, id, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
    if (!reply)
        return {};
    std::string value(static_cast<const char*>(xcb_get_property_value(reply)),
                      static_cast<std::size_t>(xcb_get_property_value_length(reply)));
    std::free(reply);
    return value;
}

// Whether the X display answers; and the accessibility bus that its root
// window names, if any.
struct XAnswer {
    bool answers = false;
    std::string accessibilityBus;
};

XAnswer askX(const std::string& display) {
    const std::optional<std::string> said = within(kAnswerTime, [&display] {
        xcb_connection_t* c = xcb_connect(display.c_str(), nullptr);
        std::string out;
        if (xcb_connection_has_error(c) == 0)
            out = "yes\n" + rootProperty(c, "AT_SPI_BUS");
        xcb_disconnect(c);
        return out;
    });
    XAnswer answer;
    if (!said || said->substr(0, 4) != "yes\n")
        return answer;
    answer.answers = true;
    answer.accessibilityBus = said->substr(4);
    return answer;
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
    // The display's sync request (object 1, request 0, a new callback 2):
    // a compositor answers with the callback's done event.
    const std::optional<std::string> said = within(kAnswerTime, [&path] {
        const int fd = connectTo(path);
        if (fd < 0)
            return std::string();
        const std::uint32_t sync[3] = {1, (12u << 16) | 0u, 2};
        std::string answer;
        if (sendAll(fd, std::string(reinterpret_cast<const char*>(sync), sizeof sync))) {
            char header[8];
            if (recv(fd, header, sizeof header, MSG_WAITALL) == ssize_t(sizeof header))
                answer = "yes";
        }
        close(fd);
        return answer;
    });
    return said && *said == "yes";
}

// One address of a D-Bus address list, "unix:path=/run/user/1000/bus": its
// transport and its keys, their values unescaped.
struct BusAddress {
    std::string transport;
    std::vector<std::pair<std::string, std::string>> keys;
    std::string key(const char* name) const {
        for (const auto& [k, v] : keys)
            if (k == name)
                return v;
        return {};
    }
};

std::string unescaped(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '%' && i + 2 < value.size()) {
            out += static_cast<char>(std::stoi(std::string(value.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += value[i];
        }
    }
    return out;
}

std::vector<BusAddress> busAddresses(const std::string& list) {
    std::vector<BusAddress> out;
    for (const std::string& entry : platformsOf(list)) {
        const std::size_t colon = entry.find(':');
        if (colon == std::string::npos)
            continue;
        BusAddress a;
        a.transport = entry.substr(0, colon);
        std::size_t from = colon + 1;
        while (from < entry.size()) {
            std::size_t end = entry.find(',', from);
            if (end == std::string::npos)
                end = entry.size();
            const std::string pair = entry.substr(from, end - from);
            const std::size_t eq = pair.find('=');
            if (eq != std::string::npos) {
                try {
                    a.keys.emplace_back(pair.substr(0, eq), unescaped(pair.substr(eq + 1)));
                } catch (const std::exception&) {
                    a.keys.emplace_back(pair.substr(0, eq), std::string());
                }
            }
            from = end + 1;
        }
        out.push_back(a);
    }
    return out;
}

// Whether a bus at the address answers the start of a conversation: libdbus
// takes the first address it can connect to, and waits for it without end.
// A transport other than a Unix socket is taken on trust.
bool busAnswers(const std::string& list) {
    const std::optional<std::string> said = within(kAnswerTime, [&list] {
        for (const BusAddress& a : busAddresses(list)) {
            if (a.transport != "unix")
                return std::string("yes");
            const std::string path = a.key("path");
            const std::string abstract = a.key("abstract");
            const int fd = connectTo(!path.empty() ? path : abstract.empty() ? "" : "@" + abstract);
            if (fd < 0)
                continue;
            char uid[16];
            std::snprintf(uid, sizeof uid, "%u", static_cast<unsigned>(getuid()));
            std::string hex;
            for (const char* p = uid; *p; ++p) {
                char two[3];
                std::snprintf(two, sizeof two, "%02x", static_cast<unsigned char>(*p));
                hex += two;
            }
            std::string answer;
            if (sendAll(fd, std::string(1, '\0') + "AUTH EXTERNAL " + hex + "\r\n")) {
                char reply[64];
                if (recv(fd, reply, sizeof reply, 0) > 0)
                    answer = "yes";
            }
            close(fd);
            return answer;
        }
        // Nothing to connect to: libdbus gives up at once.
        return std::string("yes");
    });
    return said && *said == "yes";
}

// What whoever holds org.a11y.Bus on the session bus says: "none" when no
// one holds it (and the bus cannot start one), "off" when it says
// accessibility is off, else the address of the accessibility bus it hands
// out. Asked as Qt's bridge asks, which waits for every answer; nullopt when
// the answers do not come within the time. Where the session bus starts the
// accessibility bus on demand, it is started now, as the first screen reader
// would start it.
std::optional<std::string> accessibilityBusOfSession(const std::string& sessionBus, bool alwaysOn) {
    return within(kAnswerTime, [&sessionBus, alwaysOn] {
        // A child of its own, ended when it is done: Qt D-Bus wants an
        // application object.
        static int argc = 1;
        static char name[] = "arithmisi";
        static char* argv[] = {name, nullptr};
        QCoreApplication application(argc, argv);
        const QString service = QStringLiteral("org.a11y.Bus");
        const QString path = QStringLiteral("/org/a11y/bus");
        // Each call may wait longer than the whole time: the child is ended
        // first, and an owner that never answers is one that does not answer.
        const int wait = int(2 * kAnswerTime.count());
        QDBusConnection bus = QDBusConnection::connectToBus(QString::fromStdString(sessionBus),
                                                            QStringLiteral("probe"));
        if (!bus.isConnected())
            return std::string("none");
        QDBusConnectionInterface* daemon = bus.interface();
        const bool held = daemon->isServiceRegistered(service).value();
        if (!held && !daemon->activatableServiceNames().value().contains(service))
            return std::string("none");
        // A reply, or an error of the owner's own (it knows no such thing).
        const auto answered = [](const QDBusMessage& r) {
            if (r.type() == QDBusMessage::ReplyMessage)
                return true;
            const QString error = r.errorName();
            return r.type() == QDBusMessage::ErrorMessage &&
                   error != QLatin1String("org.freedesktop.DBus.Error.NoReply") &&
                   error != QLatin1String("org.freedesktop.DBus.Error.Timeout") &&
                   error != QLatin1String("org.freedesktop.DBus.Error.Disconnected");
        };
        const auto ask = [&](const QString& interface, const QString& member,
                             const QVariantList& arguments) {
            QDBusMessage m = QDBusMessage::createMethodCall(service, path, interface, member);
            m.setArguments(arguments);
            m.setAutoStartService(!held);
            return bus.call(m, QDBus::Block, wait);
        };
        if (!alwaysOn) {
            bool on = false;
            for (const char* property : {"ScreenReaderEnabled", "IsEnabled"}) {
                const QDBusMessage r =
                    ask(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                        {QStringLiteral("org.a11y.Status"), QLatin1String(property)});
                if (!answered(r))
                    return std::string();
                on = on || (r.type() == QDBusMessage::ReplyMessage && !r.arguments().isEmpty() &&
                            qvariant_cast<QDBusVariant>(r.arguments().first()).variant().toBool());
            }
            if (!on)
                return std::string("off");
        }
        const QDBusMessage r = ask(service, QStringLiteral("GetAddress"), {});
        if (!answered(r))
            return std::string();
        if (r.type() != QDBusMessage::ReplyMessage || r.arguments().isEmpty())
            return std::string("none");
        return "bus\n" + r.arguments().first().toString().toStdString();
    });
}

// Qt's bridge from 6.5 on hears when the owner of org.a11y.Bus says that
// accessibility was turned on; before, it asks as it starts, and again only
// when someone takes the name anew.
bool bridgeFollowsTheStatus() {
    return QLibraryInfo::version() >= QVersionNumber(6, 5);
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
    // An authority file that is not a file (a device, a pipe) would never
    // end, or never begin.
    if (const std::optional<std::string> authority = variable("XAUTHORITY"); set(authority)) {
        struct stat st {};
        if (stat(authority->c_str(), &st) == 0 && !S_ISREG(st.st_mode))
            s.xauthorityProblem = "XAUTHORITY=" + *authority + " is not a file";
    }
    s.xAnswers = [display = s.display.value_or("")] { return askX(display).answers; };
    s.waylandAnswers = [name = s.waylandDisplay.value_or("")] {
        return !name.empty() && waylandAnswers(name);
    };
    return s;
}

std::string withoutAutolaunch(const std::string& address) {
    std::string kept;
    for (const std::string& entry : platformsOf(address)) {
        if (entry.substr(0, entry.find(':')) == "autolaunch")
            continue;
        kept += (kept.empty() ? "" : ";") + entry;
    }
    return kept;
}

std::optional<int> prepare(int argc, char** argv, std::string& choice) {
    const Situation s = observe(argc, argv);
    const Decision d = decide(s);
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
    // from doing so; everything that would use the bus goes without it. An
    // address that would start one when the others fail loses that part.
    const std::string bus =
        d.refuseBusAutolaunch
            ? std::string()
            : withoutAutolaunch(variable("DBUS_SESSION_BUS_ADDRESS").value_or(""));
    // A bus that takes the connection and never answers would hold the
    // program up for good, and accessibility comes through it.
    bool accessibility = !bus.empty();
    if (!bus.empty() && !busAnswers(bus)) {
        std::fprintf(stderr,
                     "arithmisi: the session bus DBUS_SESSION_BUS_ADDRESS=%s does not answer; "
                     "starting without it, accessibility off\n",
                     bus.c_str());
        accessibility = false;
    }
    setenv("DBUS_SESSION_BUS_ADDRESS", accessibility ? bus.c_str() : "disabled:", 1);

    // The accessibility bus: the one the environment names; else the one
    // that whoever holds org.a11y.Bus on the session bus hands out (any
    // program of the session can hold that name), together with the one
    // the X display's root window names (any program on the display can set
    // that), both of which Qt's bridge joins.
    std::string where;
    const std::string named = variable("AT_SPI_BUS_ADDRESS").value_or("");
    bool silent = false;
    bool none = false;
    // The owner answered and says accessibility is off; the bridge is left
    // to hear from it when that changes.
    bool off = false;
    if (!named.empty()) {
        where = "AT_SPI_BUS_ADDRESS=" + named;
        silent = !busAnswers(named);
    } else if (accessibility) {
        std::optional<std::string> handed =
            accessibilityBusOfSession(bus, set(variable("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")));
        where = "org.a11y.Bus on the session bus";
        std::string root;
        if (handed && !handed->empty() &&
            kindOf(variable("QT_QPA_PLATFORM").value_or("")) == Kind::X && set(s.display))
            root = askX(*s.display).accessibilityBus;
        // Where the root window names the accessibility bus, a bridge that
        // follows the owner joins that bus at once, whatever the owner says.
        // An older bridge joins it too but stays off, and asks the owner
        // only as it starts: a screen reader turned on later would never
        // hear the program. It is told to join at once as well, on the bus
        // the owner hands out.
        if (handed && *handed == "off" && !root.empty() && !bridgeFollowsTheStatus())
            handed = accessibilityBusOfSession(bus, true);
        std::vector<std::pair<std::string, std::string>> joined; // where, address
        if (!handed || handed->empty())
            silent = true;
        else if (handed->substr(0, 4) == "bus\n")
            joined.emplace_back(where + ", " + handed->substr(4), handed->substr(4));
        else if (*handed == "off" && bridgeFollowsTheStatus())
            off = true;
        else
            none = true;
        if (!silent && !root.empty())
            joined.emplace_back("AT_SPI_BUS of the X display, " + root, root);
        for (const auto& [which, address] : joined) {
            if (!busAnswers(address)) {
                silent = true;
                where = which;
                break;
            }
        }
    }
    if (!accessibility || silent || none) {
        if (accessibility && silent)
            std::fprintf(stderr,
                         "arithmisi: the accessibility bus (%s) does not answer; starting with "
                         "accessibility off\n",
                         where.c_str());
        // An address libdbus refuses at once, which Qt takes before any
        // other; its bridge then asks no one on the session bus, now or when
        // someone takes org.a11y.Bus later.
        setenv("AT_SPI_BUS_ADDRESS", "disabled:", 1);
        return std::nullopt;
    }
    // The owner that has just answered says accessibility is off: the bridge
    // asks it again itself, and hears from it when a screen reader is turned
    // on (it then asks for the address without waiting, and joins that bus).
    // Whoever takes the name after that owner has gone is asked too, on the
    // event thread; while it holds the name, no one else can.
    if (off)
        return std::nullopt;
    // Accessibility is on, as the owner of org.a11y.Bus has just said: the
    // bridge takes it so and asks no one again. It would ask whoever takes
    // the name later, on the event thread and with no end to its wait.
    if (named.empty())
        setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1);
    return std::nullopt;
}

} // namespace startup
