#include "platform/desktop.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <windows.h>

#include <shobjidl.h>

#include <cmath>

namespace forms {

std::optional<QMargins> expectedFrame() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    // The styles Qt gives a window with a title bar and a close button; the
    // frame as the system draws it at the screen's resolution, in the
    // screen's own pixels, then in Qt's.
    const qreal ratio = screen->devicePixelRatio();
    const UINT dpi = UINT(std::lround(USER_DEFAULT_SCREEN_DPI * ratio));
    RECT r{0, 0, 100, 100};
    if (!AdjustWindowRectExForDpi(&r, WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, FALSE, 0, dpi))
        return std::nullopt;
    auto logical = [ratio](LONG v) { return int(std::ceil(std::abs(v) / ratio)); };
    return QMargins(logical(r.left), logical(r.top), logical(r.right - 100),
                    logical(r.bottom - 100));
}

void leaveOutOfTaskbar(QWidget* window) {
    if (!window || QGuiApplication::platformName() != QLatin1String("windows"))
        return;
    const HWND hwnd = reinterpret_cast<HWND>(window->winId());
    // A tool window gets no task-bar button and no place in Alt+Tab; it is
    // still brought forward when clicked. The task bar reads the style when
    // the window is shown, so the button it has made already is taken away
    // as well.
    SetWindowLongPtrW(hwnd, GWL_EXSTYLE, GetWindowLongPtrW(hwnd, GWL_EXSTYLE) | WS_EX_TOOLWINDOW);
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    ITaskbarList* taskbar = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_ITaskbarList, reinterpret_cast<void**>(&taskbar)))) {
        if (SUCCEEDED(taskbar->HrInit()))
            taskbar->DeleteTab(hwnd);
        taskbar->Release();
    }
    if (SUCCEEDED(com))
        CoUninitialize();
}

bool windowManagerPlacesWindows() {
    // Windows takes the place a window asks for.
    return false;
}

void keepBehind(QWidget* window, bool behind) {
    if (!window || !behind || QGuiApplication::platformName() != QLatin1String("windows"))
        return;
    // Windows keeps no such state: the window goes to the bottom of the
    // stack now, and comes up again like any other when it is raised.
    SetWindowPos(reinterpret_cast<HWND>(window->winId()), HWND_BOTTOM, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

} // namespace forms
