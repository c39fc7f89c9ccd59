// One run of the program: the runtime, the state that the windows share, and
// the windows. Each window is one object for the whole run and reaches the
// others through this.
//
// The windows are listed once, in screens/CMakeLists.txt (one
// arithmisi_window() line each, in the order of the design); the build writes
// that list as screens/window_list.h. This header needs only their names: a
// file that uses a window's controls includes that window's header.
#pragma once

#include "forms/runtime.h"
#include "forms/window.h"
#include "logic/shared.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace screens {

class Program;

// The windows of the program as a list of types.
template <class... W> struct WindowList {
    static constexpr std::size_t size = sizeof...(W);
    // The place of W in the list; the size of the list when it is not there.
    template <class X> static constexpr std::size_t indexOf() {
        constexpr bool same[] = {std::is_same_v<X, W>...};
        for (std::size_t i = 0; i < size; ++i)
            if (same[i])
                return i;
        return size;
    }
};

// Makes the window of class W for a program. The build writes it for every
// window of the list (screens/window_list.h declares it), each in a file of
// its own, so that making the windows needs none of their headers.
template <class W> std::unique_ptr<forms::Window> makeWindow(Program& program);

} // namespace screens

#include "screens/window_list.h"

namespace screens {

// The application's title, in every message box's title bar.
extern const QString kApplicationTitle;

class Program {
public:
    explicit Program(forms::Runtime& runtime);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Loads and shows the start screen.
    void start();

    forms::Runtime& runtime() { return runtime_; }
    // The five variables that every window shares, one set for the run.
    logic::Module1& state() { return state_; }

    // Every window, in the order of the design; the start screen first.
    const std::vector<forms::Window*>& windows() const { return windows_; }

    // The window of class W as a window of the program: to show, hide or
    // unload it. W need only be declared.
    template <class W> forms::Window& windowOf() const {
        constexpr std::size_t i = Windows::indexOf<W>();
        static_assert(i < Windows::size, "not a window of the program: see screens/CMakeLists.txt");
        return *windows_[i];
    }
    // The window of class W, with its controls: include W's header.
    template <class W> W& window() const { return static_cast<W&>(windowOf<W>()); }

    // What is wrong with the routes between the windows (forms::routeProblems):
    // the build and the design test stop on any.
    QStringList routeProblems() const;

private:
    forms::Runtime& runtime_;
    logic::Module1 state_;
    std::array<std::unique_ptr<forms::Window>, Windows::size> owned_;
    std::vector<forms::Window*> windows_;
};

} // namespace screens
