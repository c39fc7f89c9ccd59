// Starts the program on its title screen; it ends from the exit button, or
// when no window is loaded any more.
#include "app/command_line.h"

#include "app/language.h"
#include "forms/placement.h"
#include "forms/runtime.h"
#include "forms/window.h"
#include "forms/window_design.h"
#include "pictures/pictures.h"
#include "platform/startup.h"
#include "screens/program.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// While Qt starts its platform, its messages wait: if it cannot start (a
// platform plugin missing or failing), Qt's own advice is about reinstalling,
// so the program says in one line what could not start, and ends with 1.
// Where the plugin is missing, the line says so; Qt's Wayland plugin is a
// package of its own, which the line names.
class PlatformStartWatch {
public:
    explicit PlatformStartWatch(std::string choice) {
        choice_ = std::move(choice);
        previous_ = qInstallMessageHandler(&PlatformStartWatch::handle);
    }
    ~PlatformStartWatch() {
        qInstallMessageHandler(previous_);
        for (const Held& m : held_)
            qt_message_output(m.type, QMessageLogContext(), m.text);
        held_.clear();
    }
    // What Qt said while it started goes unsaid.
    void forget() { held_.clear(); }
    PlatformStartWatch(const PlatformStartWatch&) = delete;
    PlatformStartWatch& operator=(const PlatformStartWatch&) = delete;

private:
    struct Held {
        QtMsgType type;
        QString text;
    };
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtFatalMsg) {
            held_.push_back({type, text});
            return;
        }
        const std::string platform = choice_.empty() ? std::string("chosen by Qt") : choice_;
        bool noPlugin = false;
        for (const Held& m : held_)
            noPlugin = noPlugin ||
                       m.text.startsWith(QLatin1String("Could not find the Qt platform plugin"));
        const char* why = !noPlugin ? ""
                          : choice_.rfind("wayland", 0) == 0
                              ? ": Qt's Wayland plugin is not installed (package qt6-wayland)"
                              : ": Qt has no plugin of that name";
        std::fprintf(stderr, "arithmisi: the window system platform (%s) could not be started%s\n",
                     platform.c_str(), why);
        std::_Exit(1);
    }

    static inline std::string choice_;
    static inline QtMessageHandler previous_ = nullptr;
    static inline std::vector<Held> held_;
};

} // namespace

int main(int argc, char* argv[]) {
    language::quietLocaleSwitch();
    if (const std::optional<int> status = command_line::answer(argc, argv))
        return *status;
    std::string platform;
    if (const std::optional<int> status = startup::prepare(argc, argv, platform))
        return *status;

    auto watch = std::make_unique<PlatformStartWatch>(platform);
    QApplication app(argc, argv);
    // A platform that started without a screen (a frame buffer that is not
    // there) has nothing to show the windows on either.
    if (!QGuiApplication::primaryScreen()) {
        watch->forget();
        watch.reset();
        const std::string name =
            platform.empty() ? QGuiApplication::platformName().toStdString() : platform;
        std::fprintf(stderr, "arithmisi: no display for the platform %s: it has no screen\n",
                     name.c_str());
        // At once, as when the platform cannot start: what the platform set
        // up for a screen that is not there is not worth taking down.
        std::_Exit(1);
    }
    watch.reset();
    language::keepCharactersUtf8();
    language::install(QLocale::system());
    if (const std::optional<int> status = command_line::refuseTheRest(QApplication::arguments()))
        return *status;

    QApplication::setApplicationName(QStringLiteral("arithmisi"));
    QApplication::setDesktopFileName(QStringLiteral("gr.arithmisi.Arithmisi"));
    // Hidden windows count as open ones, so the runtime decides when to stop.
    QApplication::setQuitOnLastWindowClosed(false);

    forms::Runtime runtime(screens::kApplicationTitle);
    screens::Program program(runtime);
    QObject::connect(&runtime, &forms::Runtime::finished, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    // Every window drawn at one scale at which the largest fits the screen.
    std::vector<forms::WindowDesign> designs;
    for (const forms::Window* window : program.windows())
        designs.push_back(window->description());
    forms::fitToScreen(designs);
    program.start();
    // The icon is drawn from its SVG at every size the window system keeps,
    // once for each window as it is created. Set after the start screen is on
    // its way (it shows no icon: no title bar, no task-bar entry), the drawing
    // no longer holds that window back; the start screen still gets the icon,
    // and every later window gets it when it is created.
    QApplication::setWindowIcon(pictures::icon(QStringLiteral("app-icon")));
    return QApplication::exec();
}
