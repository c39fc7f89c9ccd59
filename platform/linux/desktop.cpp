/*
 * Asks the X11 window manager about itself and asks it to change window states, through EWMH
 * properties and client messages on the root window. expectedFrame opens its own connection and
 * measures the frame on a throwaway probe window. The other functions use Qt's connection and do
 * nothing, or answer false, when Qt is not running on xcb. The two state setters at the end differ
 * only in what they pass to askState, and they report no result, because the window manager is
 * free to ignore the request.
 */
#include "platform/desktop.h"

#include "platform/linux/x11.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>

namespace forms {

using x11::atom;
using x11::Owned;

std::optional<QMargins> expectedFrame() {
    const QByteArray display = x11::qtDisplay();
    if (display.isEmpty())
        return std::nullopt;
    // A connection of its own, so that the wait takes no event from Qt's.
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(display.constData(), &screenNumber);
    // Zeroed, so that rem stays 0 when the connection failed; the one test of rem below then
    // covers that case and a screen number past the last screen.
    xcb_screen_iterator_t it{};
    if (!xcb_connection_has_error(c)) {
        it = xcb_setup_roots_iterator(xcb_get_setup(c));
        // The iterator starts at screen 0, so a display ending in ".1" takes one step.
        for (int i = 0; i < screenNumber && it.rem; ++i)
            xcb_screen_next(&it);
    }
    if (!it.rem) {
        // xcb_connect returns an object even when it fails, and that object has to be released as
        // well.
        xcb_disconnect(c);
        return std::nullopt;
    }
    const xcb_window_t root = it.data->root;
    std::optional<QMargins> frame;
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    const Owned<xcb_get_property_reply_t> wm(xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    // With no window manager announced there is nobody to answer, so the wait is skipped and the
    // result stays empty.
    if (wm && xcb_get_property_value_length(wm.get()) > 0) {
        // An unmapped window of the ordinary kind, whose frame the window
        // manager writes into its _NET_FRAME_EXTENTS when asked.
        const xcb_window_t probe = xcb_generate_id(c);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, root, 0, 0, 100, 100, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &mask);
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = probe;
        message.type = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
        xcb_send_event(c, 0, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        // Requests sit in xcb's buffer until flushed; the time limit should start with them
        // already on their way.
        xcb_flush(c);
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        while (!frame && std::chrono::steady_clock::now() < until) {
            const Owned<xcb_get_property_reply_t> value(xcb_get_property_reply(
                c, xcb_get_property(c, 0, probe, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
            // Until the property is written the reply has length 0; a full answer is four 32-bit
            // values, 16 bytes.
            if (value && xcb_get_property_value_length(value.get()) == 16) {
                const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(value.get()));
                // The property lists left, right, top, bottom, while QMargins takes left, top,
                // right, bottom: 1, 2, 24, 3 becomes QMargins(1, 24, 2, 3).
                frame = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        xcb_destroy_window(c, probe);
    }
    xcb_disconnect(c);
    return frame;
}

namespace {

// Adds (1) or removes (0) up to two states of a shown window, as an ordinary
// application (source 1) asks the window manager for them: a client message
// to the root window (_NET_WM_STATE).
void askState(QWidget* window, std::uint32_t action, const char* first, const char* second) {
    if (!window || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    // winId() creates the native window if there is none yet.
    const xcb_window_t id = static_cast<xcb_window_t>(window->winId());
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = atom(connection, "_NET_WM_STATE");
    message.data.data32[0] = action;
    message.data.data32[1] = atom(connection, first);
    // A zero in the second slot means that only one state changes.
    message.data.data32[2] = second ? atom(connection, second) : xcb_atom_t(XCB_NONE);
    message.data.data32[3] = 1;
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

} // namespace

bool windowManagerPlacesWindows() {
    // Worked out on the first call and kept for the life of the process, so that call has to come
    // after the QGuiApplication exists: a false from an earlier one would stick.
    static const bool places = [] {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return false;
        auto* native = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* c = native ? native->connection() : nullptr;
        if (!c)
            return false;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const Owned<xcb_get_property_reply_t> wm(
            xcb_get_property_reply(c,
                                   xcb_get_property(c, 0, root, atom(c, "_NET_SUPPORTING_WM_CHECK"),
                                                    XCB_ATOM_WINDOW, 0, 1),
                                   nullptr));
        if (!wm || xcb_get_property_value_length(wm.get()) <= 0)
            return false; // no window manager, or one that speaks no EWMH: it moves nothing
        const Owned<xcb_get_property_reply_t> supported(xcb_get_property_reply(
            c, xcb_get_property(c, 0, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096),
            nullptr));
        if (!supported)
            return false;
        const xcb_atom_t workarea = atom(c, "_NET_WORKAREA");
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
        // The length is in bytes and each atom takes 4, so a reply of 240 bytes holds 60 atoms.
        const int count = xcb_get_property_value_length(supported.get()) / 4;
        // True when the window manager does not list _NET_WORKAREA among what it supports; an
        // empty list gives true too.
        return std::find(atoms, atoms + count, workarea) == atoms + count;
    }();
    return places;
}

void leaveOutOfTaskbar(QWidget* window) {
    askState(window, 1, "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER");
}

void keepBehind(QWidget* window, bool behind) {
    askState(window, behind ? 1 : 0, "_NET_WM_STATE_BELOW", nullptr);
}

} // namespace forms
