// An owner of the X clipboard written to hurt whoever pastes from it.
//
//   hostile_owner KIND [TEXT]
//
//   silent        owns the clipboard and never answers a request, and says
//                 "asked N" after each with the requests of pastes so far
//   slow          answers TEXT as UTF8_STRING after seven seconds
//   nul           answers TEXT followed by a NUL, as UTF8_STRING
//   mime          offers TEXT only as text/plain;charset=utf-8
//   both          offers TEXT as UTF8_STRING and 0000 as STRING
//   continuation  sends bytes 0x80 in pieces (INCR) for as long as asked
//   property      sends 12 MB of bytes 0x80 in one property
//   stall         sends TEXT as the first piece (INCR), then nothing more
//   incr          sends TEXT and then a NUL in pieces (INCR), and ends
//   latin1        offers only STRING: TEXT (a number) bytes of ones, the last a
//                 NUL in their place
//   astral        sends U+1F600 (four bytes of UTF-8) in pieces (INCR) for as
//                 long as asked, each piece cutting a character in two, and
//                 says "sent N" after each with the bytes sent so far
//
// It says "ready" on standard output once it owns the clipboard, and runs
// until it is ended.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

xcb_connection_t* c;

xcb_atom_t atom(const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t a = r ? r->atom : XCB_NONE;
    std::free(r);
    return a;
}

void notify(const xcb_selection_request_event_t& req, xcb_atom_t property) {
    xcb_selection_notify_event_t n{};
    n.response_type = XCB_SELECTION_NOTIFY;
    n.time = req.time;
    n.requestor = req.requestor;
    n.selection = req.selection;
    n.target = req.target;
    n.property = property;
    xcb_send_event(c, 0, req.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<char*>(&n));
    xcb_flush(c);
}

void put(xcb_window_t w, xcb_atom_t property, xcb_atom_t type, const std::string& bytes) {
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, property, type, 8,
                        static_cast<uint32_t>(bytes.size()), bytes.data());
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    const std::string kind = argv[1];
    const std::string text = argc > 2 ? argv[2] : "1011";
    c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 1;
    // Requests beyond 256 KiB (the property of 12 MB) need the big ones.
    xcb_get_maximum_request_length(c);
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t w = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t clipboard = atom("CLIPBOARD");
    const xcb_atom_t targets = atom("TARGETS");
    const xcb_atom_t utf8 = atom("UTF8_STRING");
    const xcb_atom_t mime = atom("text/plain;charset=utf-8");
    const xcb_atom_t incr = atom("INCR");
    xcb_set_selection_owner(c, w, clipboard, XCB_CURRENT_TIME);
    xcb_flush(c);
    std::printf("ready\n");
    std::fflush(stdout);

    // The requestor of a transfer in pieces, and the property it reads.
    xcb_window_t requestor = XCB_NONE;
    xcb_atom_t property = XCB_NONE;
    const std::string junk(64 * 1024, '\x80');
    // Pieces of 16383 bytes, each ending inside a character, cut from an
    // unbroken run of them.
    std::string astral;
    while (astral.size() < 16383 + 4)
        astral += "\xF0\x9F\x98\x80";
    std::size_t sent = 0;
    std::size_t asked = 0;
    int pieces = 0;
    bool first = true;
    while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
        const int type = e->response_type & 0x7F;
        if (type == XCB_SELECTION_REQUEST) {
            const auto req = *reinterpret_cast<xcb_selection_request_event_t*>(e);
            const xcb_atom_t into = req.property ? req.property : req.target;
            if (kind == "silent") {
                // Never a word to the requestor. A request at the current
                // time is xclip's, which the test asks whether the program
                // has the clipboard back; a paste asks at a time of its own.
                if (req.time != XCB_CURRENT_TIME) {
                    std::printf("asked %zu\n", ++asked);
                    std::fflush(stdout);
                }
            } else if (kind == "both" && (req.target == utf8 || req.target == XCB_ATOM_STRING)) {
                put(req.requestor, into, req.target, req.target == utf8 ? text : "0000");
                notify(req, into);
            } else if (req.target == targets) {
                const xcb_atom_t offered[] = {targets, kind == "mime" ? mime
                                                       : kind == "latin1"
                                                           ? xcb_atom_t(XCB_ATOM_STRING)
                                                           : utf8};
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, req.requestor, into, XCB_ATOM_ATOM,
                                    32, 2, offered);
                notify(req, into);
            } else if (kind == "latin1" && req.target == XCB_ATOM_STRING) {
                std::string ones(std::stoul(text), '1');
                ones.back() = '\0';
                put(req.requestor, into, XCB_ATOM_STRING, ones);
                notify(req, into);
            } else if (kind == "latin1" ||
                       (kind == "mime" ? req.target != mime : req.target != utf8)) {
                notify(req, XCB_NONE);
            } else if (kind == "slow" || kind == "nul" || kind == "mime") {
                if (kind == "slow")
                    std::this_thread::sleep_for(std::chrono::seconds(7));
                put(req.requestor, into, req.target, kind == "nul" ? text + '\0' : text);
                notify(req, into);
            } else if (kind == "property") {
                put(req.requestor, into, utf8, std::string(12 << 20, '\x80'));
                notify(req, into);
            } else { // continuation, stall, astral: in pieces
                const uint32_t size = 1u << 30;
                const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
                xcb_change_window_attributes(c, req.requestor, XCB_CW_EVENT_MASK, &events);
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, req.requestor, into, incr, 32, 1,
                                    &size);
                requestor = req.requestor;
                property = into;
                first = true;
                notify(req, into);
            }
        } else if (type == XCB_PROPERTY_NOTIFY && requestor != XCB_NONE) {
            const auto* p = reinterpret_cast<xcb_property_notify_event_t*>(e);
            if (p->window == requestor && p->atom == property && p->state == XCB_PROPERTY_DELETE) {
                if (kind == "continuation") {
                    put(requestor, property, utf8, junk);
                } else if (kind == "astral") {
                    const std::string piece = astral.substr(sent % 4, 16383);
                    put(requestor, property, utf8, piece);
                    sent += piece.size();
                    std::printf("sent %zu\n", sent);
                    std::fflush(stdout);
                } else if (kind == "incr") {
                    // TEXT, a NUL, and the empty piece that ends it.
                    if (pieces < 3)
                        put(requestor, property, utf8,
                            pieces == 0 ? text : std::string(pieces == 1 ? 1 : 0, '\0'));
                    ++pieces;
                } else if (first) {
                    put(requestor, property, utf8, text);
                }
                first = false;
                xcb_flush(c);
            }
        }
        std::free(e);
    }
    return 0;
}
