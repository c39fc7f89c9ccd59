// What a window asks of the desktop beyond what Qt's window flags say.
#pragma once

#include <QMargins>

#include <optional>

class QWidget;

namespace forms {

// Asks the window manager to leave a shown window out of the task bar and
// the pager (_NET_WM_STATE_SKIP_TASKBAR, _NET_WM_STATE_SKIP_PAGER on X11).
// Asked once the window is mapped: some window managers take these states
// only from a window they already manage. Nothing elsewhere.
void leaveOutOfTaskbar(QWidget* window);

// Keeps a shown window under the other windows (behind), or lets it stand
// among them again like any other window, in front when it is raised
// (_NET_WM_STATE_BELOW on X11). Nothing elsewhere.
void keepBehind(QWidget* window, bool behind);

// The window manager puts windows where it sees fit and announces no work
// area: it honours no place asked after a window is shown, and the program
// cannot know what its panels cover, so windows are left for it to place
// (on X11: a window manager that announces no _NET_WORKAREA, as weston's
// own does under XWayland). False elsewhere.
bool windowManagerPlacesWindows();

// The frame the window manager will draw around a window with a title bar,
// asked before any window is shown (_NET_REQUEST_FRAME_EXTENTS on X11);
// nothing when there is no window manager, it does not answer within a
// moment, or the platform is not X11.
std::optional<QMargins> expectedFrame();

} // namespace forms
