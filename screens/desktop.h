// What a window asks of the desktop beyond what Qt's window flags say.
#pragma once

class QWidget;

namespace forms {

// Asks the window manager to leave a shown window out of the task bar and
// the pager (_NET_WM_STATE_SKIP_TASKBAR, _NET_WM_STATE_SKIP_PAGER on X11).
// Asked once the window is mapped: some window managers take these states
// only from a window they already manage. Nothing elsewhere.
void leaveOutOfTaskbar(QWidget* window);

} // namespace forms
