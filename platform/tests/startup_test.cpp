// The start-up decision: which platform, whether there is a display at all,
// and whether a session bus may be started for the program.
#include "platform/startup.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace startup {
namespace {

using Text = std::optional<std::string>;
const Text unset = std::nullopt;

struct Case {
    const char* name;
    Text option;   // -platform
    Text variable; // QT_QPA_PLATFORM
    Text display;
    bool xAnswers;
    Text wayland;
    bool waylandAnswers;
    const char* platform; // set by the program; "" leaves it
    const char* problem;  // "" when the program goes on
};

const Case kCases[] = {
    // Nobody chose: X wherever it answers, then Wayland.
    {"x_session", unset, unset, ":0", true, unset, false, "xcb", ""},
    {"wayland_session_with_xwayland", unset, unset, ":1", true, "wayland-0", true, "xcb", ""},
    {"empty_variable_is_no_choice", unset, "", ":1", true, "wayland-0", true, "xcb", ""},
    {"wayland_session_without_x", unset, unset, unset, false, "wayland-0", true, "wayland", ""},
    {"x_that_does_not_answer", unset, unset, ":7", false, "wayland-0", true, "wayland", ""},
    {"no_display_at_all", unset, unset, unset, false, unset, false, "",
     "arithmisi: no display to open the windows on: DISPLAY is not set, and WAYLAND_DISPLAY is "
     "not set"},
    {"neither_answers", unset, unset, ":7", false, "wayland-9", false, "",
     "arithmisi: no display to open the windows on: the X display DISPLAY=:7 does not answer, and "
     "the Wayland display WAYLAND_DISPLAY=wayland-9 does not answer"},
    // The user's choice stands, when there is something to run it on.
    {"variable_wayland_beside_x", unset, "wayland", ":1", true, "wayland-0", true, "", ""},
    {"option_xcb_beside_wayland", "xcb", unset, ":1", true, "wayland-0", true, "", ""},
    {"option_needs_no_display", "offscreen", unset, unset, false, unset, false, "", ""},
    {"list_falls_back_to_x", unset, "wayland;xcb", ":1", true, unset, false, "", ""},
    {"platform_with_arguments", unset, "xcb:nograb", ":1", true, unset, false, "", ""},
    {"option_over_variable", "xcb", "offscreen", unset, false, unset, false, "",
     "arithmisi: no display for the platform xcb chosen with -platform: DISPLAY is not set"},
    {"variable_xcb_without_x", unset, "xcb", unset, false, "wayland-0", true, "",
     "arithmisi: no display for the platform xcb chosen with QT_QPA_PLATFORM: DISPLAY is not set"},
    {"variable_wayland_not_answering", unset, "wayland", ":1", true, "wayland-3", false, "",
     "arithmisi: no display for the platform wayland chosen with QT_QPA_PLATFORM: the Wayland "
     "display WAYLAND_DISPLAY=wayland-3 does not answer"},
    // A platform's arguments after its name (-platform xcb:nograb) leave its
    // kind and what it needs.
    {"option_with_arguments_without_x", "xcb:nograb", unset, unset, false, "wayland-0", true, "",
     "arithmisi: no display for the platform xcb:nograb chosen with -platform: DISPLAY is not "
     "set"},
    {"variable_with_arguments_without_wayland", unset, "wayland:decorations", ":1", true, unset,
     false, "",
     "arithmisi: no display for the platform wayland:decorations chosen with QT_QPA_PLATFORM: "
     "WAYLAND_DISPLAY is not set"},
    {"list_with_nothing_to_run_on", unset, "wayland-egl;xcb", unset, false, unset, false, "",
     "arithmisi: no display for the platform wayland-egl;xcb chosen with QT_QPA_PLATFORM: "
     "WAYLAND_DISPLAY is not set, and DISPLAY is not set"},
};

class Decide : public testing::TestWithParam<Case> {};

TEST_P(Decide, PlatformAndProblem) {
    const Case& c = GetParam();
    for (const bool bus : {false, true}) {
        Situation s;
        s.platformOption = c.option;
        s.platformVariable = c.variable;
        s.display = c.display;
        s.waylandDisplay = c.wayland;
        s.sessionBus = bus;
        s.xAnswers = [&c] { return c.xAnswers; };
        s.waylandAnswers = [&c] { return c.waylandAnswers; };
        const Decision d = decide(s);
        EXPECT_EQ(d.platform, c.platform);
        EXPECT_EQ(d.problem, c.problem);
        // Without a bus of the session none is started; with one, it is used.
        EXPECT_EQ(d.refuseBusAutolaunch, !bus);
    }
}

INSTANTIATE_TEST_SUITE_P(Situations, Decide, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& p) { return p.param.name; });

TEST(Decide, NamesTheDisplayGivenOnTheCommandLine) {
    Situation s;
    s.display = ":5";
    s.displayByOption = true;
    EXPECT_EQ(decide(s).problem, "arithmisi: no display to open the windows on: the X display "
                                 "-display :5 does not answer, and WAYLAND_DISPLAY is not set");
}

// An authority file that is not a file is named, even where X would answer
// and Wayland is there; the Wayland session still goes on.
TEST(Decide, NamesAnAuthorityThatIsNoFile) {
    Situation s;
    s.display = ":0";
    s.xauthorityProblem = "XAUTHORITY=/dev/zero is not a file";
    s.xAnswers = [] { return true; };
    EXPECT_EQ(decide(s).problem,
              "arithmisi: no display to open the windows on: the X display DISPLAY=:0 cannot be "
              "used: XAUTHORITY=/dev/zero is not a file, and WAYLAND_DISPLAY is not set");
    s.waylandDisplay = "wayland-0";
    s.waylandAnswers = [] { return true; };
    EXPECT_EQ(decide(s).platform, "wayland");
}

// A session bus address keeps every entry but those that would start a bus.
TEST(WithoutAutolaunch, DropsOnlyTheAutolaunchingEntries) {
    const std::pair<const char*, const char*> cases[] = {
        {"autolaunch:", ""},
        {"unix:path=/run/bus;autolaunch:", "unix:path=/run/bus"},
        {"autolaunch:scope=*user;unix:abstract=/tmp/dbus-x,guid=1",
         "unix:abstract=/tmp/dbus-x,guid=1"},
        {"unix:path=/run/bus", "unix:path=/run/bus"},
        {"disabled:", "disabled:"},
    };
    for (const auto& [given, kept] : cases)
        EXPECT_EQ(withoutAutolaunch(given), kept) << given;
}

// The decision of a real command line: Qt's own options with one dash or two.
TEST(Observe, ReadsPlatformAndDisplayOptions) {
    const char* args[] = {"arithmisi", "--platform", "offscreen", "-display", ":42"};
    const Situation s = observe(5, const_cast<char**>(args));
    EXPECT_EQ(s.platformOption, "offscreen");
    EXPECT_EQ(s.display, ":42");
    EXPECT_TRUE(s.displayByOption);
    const char* last[] = {"arithmisi", "-platform"};
    EXPECT_EQ(observe(2, const_cast<char**>(last)).platformOption, std::nullopt);
}

} // namespace
} // namespace startup
