// Asks the window manager what a desktop's task bar or keys would ask, for
// tests of the real program from outside:
//   ask_wm show-desktop 1|0     _NET_SHOWING_DESKTOP
//   ask_wm activate WINDOW      _NET_ACTIVE_WINDOW, from a task bar (source 2)
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    // Waits for the server's answer, one round trip a name. The 0 has the server create an atom it
    // does not know yet, and a failed request gives no reply, hence XCB_ATOM_NONE.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    // The reply is the caller's to free, and free takes the null of a failed request too.
    std::free(reply);
    return value;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: ask_wm show-desktop 1|0 | activate WINDOW\n");
        return 2;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    // xcb_connect gives a connection object even when it fails, so the error is asked for here and
    // not read from a null pointer.
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "ask_wm: no X display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    const std::string what = argv[1];
    if (what == "show-desktop") {
        message.window = root;
        message.type = atom(c, "_NET_SHOWING_DESKTOP");
        message.data.data32[0] = std::strtoul(argv[2], nullptr, 0) ? 1 : 0;
    } else if (what == "activate") {
        // Base 0 takes a window number in decimal or, with 0x in front, in hexadecimal.
        message.window = static_cast<xcb_window_t>(std::strtoul(argv[2], nullptr, 0));
        message.type = atom(c, "_NET_ACTIVE_WINDOW");
        message.data.data32[0] = 2;
        message.data.data32[1] = XCB_CURRENT_TIME;
    } else {
        std::fprintf(stderr, "ask_wm: nothing called %s\n", argv[1]);
        return 2;
    }
    // The event goes to the root window, where the window manager listens with these two masks;
    // message.window tells it which window is meant.
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    // Sending only queues the event, so it must be flushed before the connection closes.
    xcb_flush(c);
    xcb_disconnect(c);
    return 0;
}
