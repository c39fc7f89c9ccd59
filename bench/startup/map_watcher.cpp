// Times a windowed program from outside, the same way whatever toolkit it
// uses: starts the command, waits on the X root window for the first
// top-level window of that process to be mapped, and prints the time from
// just before the start to the map, the processor time the process had used
// by then, and the time to the first drawing into that window. It can then let the program settle
// and read its resident memory, and watch it idle: processor time, context switches and drawing on
// its window (through the DAMAGE extension, where the server has it) over a sampling period. The
// program is then ended.
//
//   map_watcher [--settle-ms N] [--sample-ms N] [--timeout-ms N] -- COMMAND [ARG...]
//
// One line of key=value pairs goes to standard output; the exit status is 0
// when a window was seen and 1 when the command ended or the time ran out
// first.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#ifdef MAP_WATCHER_HAVE_XDAMAGE
#include <X11/extensions/Xdamage.h>
#endif

#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <dirent.h>

namespace {

double nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

struct Options {
    double settleMs = 0;
    double sampleMs = 0;
    double timeoutMs = 30000;
    std::vector<char*> command;
};

[[noreturn]] void usage() {
    std::fprintf(stderr, "usage: map_watcher [--settle-ms N] [--sample-ms N] [--timeout-ms N] "
                         "-- COMMAND [ARG...]\n");
    std::exit(2);
}

Options parse(int argc, char* argv[]) {
    Options o;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (i + 1 >= argc)
            usage();
        const double value = std::atof(argv[++i]);
        if (arg == "--settle-ms")
            o.settleMs = value;
        else if (arg == "--sample-ms")
            o.sampleMs = value;
        else if (arg == "--timeout-ms")
            o.timeoutMs = value;
        else
            usage();
    }
    for (; i < argc; ++i)
        o.command.push_back(argv[i]);
    if (o.command.empty())
        usage();
    o.command.push_back(nullptr);
    return o;
}

// The process that owns a window, from the _NET_WM_PID property its toolkit
// sets; nothing when the property is absent.
std::optional<pid_t> windowPid(Display* display, Window window) {
    const Atom property = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::optional<pid_t> pid;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format,
                           &items, &after, &data) == Success &&
        data != nullptr && format == 32 && items == 1) {
        pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
    }
    if (data != nullptr)
        XFree(data);
    return pid;
}

// A field of /proc/PID/status in kilobytes or as a count ("VmRSS",
// "voluntary_ctxt_switches"); -1 when it cannot be read.
long statusField(pid_t pid, const std::string& name) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, name.size() + 1, name + ":") == 0)
            return std::atol(line.c_str() + name.size() + 1);
    }
    return -1;
}

// utime + stime of the whole process, in clock ticks, from /proc/PID/stat.
long long cpuTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos)
        return -1;
    // After the command name: state is field 3, utime field 14, stime 15.
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    long long utime = 0;
    long long stime = 0;
    for (int n = 3; n <= 15 && fields >> field; ++n) {
        if (n == 14)
            utime = std::atoll(field.c_str());
        if (n == 15)
            stime = std::atoll(field.c_str());
    }
    return utime + stime;
}

// Time on the processor of all threads of the process, in nanoseconds, from
// /proc/PID/task/*/schedstat: finer than the clock ticks of /proc/PID/stat.
long long cpuNanoseconds(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (dir == nullptr)
        return -1;
    long long total = 0;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
        long long ns = 0;
        if (schedstat >> ns)
            total += ns;
    }
    closedir(dir);
    return total;
}

struct Watch {
    Display* display = nullptr;
    pid_t child = -1;
    Window window = 0;
    double mappedMs = -1;
    double drawnMs = -1; // the first drawing into the window after its map
    int width = 0;
    int height = 0;
    bool overrideRedirect = false;
    int damageEventBase = -1;
    long damageEvents = 0;
    bool childGone = false;
};

void handle(Watch& w, XEvent& event) {
    const Window root = DefaultRootWindow(w.display);
#ifdef MAP_WATCHER_HAVE_XDAMAGE
    // Every top-level window is watched for drawing from its creation on, so
    // that the first drawing after the map cannot slip past.
    if (event.type == CreateNotify && event.xcreatewindow.parent == root &&
        w.damageEventBase >= 0) {
        XDamageCreate(w.display, event.xcreatewindow.window, XDamageReportRawRectangles);
        XFlush(w.display);
        return;
    }
    if (w.damageEventBase >= 0 && event.type == w.damageEventBase + XDamageNotify) {
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        if (w.window != 0 && damage.drawable == w.window) {
            ++w.damageEvents;
            if (w.drawnMs < 0)
                w.drawnMs = nowMs();
        }
        return;
    }
#endif
    if (event.type == MapNotify && w.window == 0 && event.xmap.event == root) {
        const Window candidate = event.xmap.window;
        const std::optional<pid_t> owner = windowPid(w.display, candidate);
        // Without the property the window can only be the command's: nothing
        // else runs on the watcher's private display.
        if (owner && *owner != w.child)
            return;
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(w.display, candidate, &attributes) == 0)
            return;
        // A window of one pixel is no window anyone sees: Wine maps such a
        // helper of its own before the program's first window.
        if (attributes.width <= 1 && attributes.height <= 1)
            return;
        w.mappedMs = nowMs();
        w.window = candidate;
        w.width = attributes.width;
        w.height = attributes.height;
        w.overrideRedirect = event.xmap.override_redirect != 0;
    }
}

// Handles events until `until` (a time of nowMs()) or until `done` holds.
template <class Done> void pump(Watch& w, double until, Done done) {
    const int fd = ConnectionNumber(w.display);
    for (;;) {
        while (XPending(w.display) > 0) {
            XEvent event;
            XNextEvent(w.display, &event);
            handle(w, event);
            if (done())
                return;
        }
        if (!w.childGone) {
            int status = 0;
            if (waitpid(w.child, &status, WNOHANG) == w.child)
                w.childGone = true;
        }
        if (w.childGone || done())
            return;
        const double left = until - nowMs();
        if (left <= 0)
            return;
        pollfd p{fd, POLLIN, 0};
        // Wake at least every 50 ms to notice a command that died.
        poll(&p, 1, static_cast<int>(std::min(left, 50.0)) + 1);
    }
}

// The watched window can go at any moment (the command ends, or is ended
// here): a request about it that fails then is no fault of the watcher's.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const Options options = parse(argc, argv);

    Watch w;
    w.display = XOpenDisplay(nullptr);
    if (w.display == nullptr) {
        std::fprintf(stderr, "map_watcher: cannot open display %s\n", XDisplayName(nullptr));
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(w.display);
    XSelectInput(w.display, root, SubstructureNotifyMask);
#ifdef MAP_WATCHER_HAVE_XDAMAGE
    int damageError = 0;
    if (XDamageQueryExtension(w.display, &w.damageEventBase, &damageError) == 0)
        w.damageEventBase = -1;
#endif
    XSync(w.display, False);

    const double start = nowMs();
    w.child = fork();
    if (w.child < 0) {
        std::perror("map_watcher: fork");
        return 2;
    }
    if (w.child == 0) {
        close(ConnectionNumber(w.display));
        execvp(options.command[0], options.command.data());
        std::fprintf(stderr, "map_watcher: cannot run %s: %s\n", options.command[0],
                     std::strerror(errno));
        _exit(127);
    }

    pump(w, start + options.timeoutMs, [&] { return w.window != 0; });
    const long long mapCpuNs = w.window != 0 ? cpuNanoseconds(w.child) : -1;
    if (w.window == 0) {
        std::fprintf(stderr, "map_watcher: %s\n",
                     w.childGone ? "the command ended before a window was mapped"
                                 : "no window was mapped in time");
        if (!w.childGone) {
            kill(w.child, SIGKILL);
            waitpid(w.child, nullptr, 0);
        }
        return 1;
    }
    if (w.damageEventBase >= 0)
        pump(w, start + options.timeoutMs, [&] { return w.drawnMs >= 0; });
    std::printf("map_ms=%.2f map_cpu_ms=%.2f", w.mappedMs - start,
                static_cast<double>(mapCpuNs) / 1e6);
    if (w.drawnMs >= 0)
        std::printf(" drawn_ms=%.2f", w.drawnMs - start);
    else
        std::printf(" drawn_ms=unavailable");
    std::printf(" window=0x%lx size=%dx%d override_redirect=%d", w.window, w.width, w.height,
                w.overrideRedirect ? 1 : 0);

    if (options.settleMs > 0 || options.sampleMs > 0) {
        pump(w, w.mappedMs + options.settleMs, [] { return false; });
        std::printf(" rss_kb=%ld", statusField(w.child, "VmRSS"));
    }
    if (options.sampleMs > 0) {
        const long long ticks0 = cpuTicks(w.child);
        const long long ns0 = cpuNanoseconds(w.child);
        const long switches0 = statusField(w.child, "voluntary_ctxt_switches");
        const long damage0 = w.damageEvents;
        const double t0 = nowMs();
        pump(w, t0 + options.sampleMs, [] { return false; });
        const double t1 = nowMs();
        const long long ticks1 = cpuTicks(w.child);
        const long long ns1 = cpuNanoseconds(w.child);
        const long switches1 = statusField(w.child, "voluntary_ctxt_switches");
        const double tickMs = 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
        const double cpuMs = static_cast<double>(ticks1 - ticks0) * tickMs;
        std::printf(" sample_ms=%.0f cpu_ms=%.0f cpu_pct=%.3f sched_cpu_ms=%.2f"
                    " sched_cpu_pct=%.4f wakeups=%ld",
                    t1 - t0, cpuMs, 100.0 * cpuMs / (t1 - t0), static_cast<double>(ns1 - ns0) / 1e6,
                    100.0 * static_cast<double>(ns1 - ns0) / 1e6 / (t1 - t0),
                    switches1 - switches0);
        if (w.damageEventBase >= 0)
            std::printf(" damage_events=%ld", w.damageEvents - damage0);
        else
            std::printf(" damage_events=unavailable");
    }
    std::printf("\n");
    std::fflush(stdout);

    if (!w.childGone) {
        kill(w.child, SIGTERM);
        waitpid(w.child, nullptr, 0);
    }
    XCloseDisplay(w.display);
    return 0;
}
