// A paste that reads only as much as the box has room for.
//
// Qt reads the whole of the clipboard before a box sees any of it: fifty
// million characters pasted from another program cost some 150 MB in
// transfer buffers alone, however little the box can take. On X11 the
// transfer is therefore done here, on a connection of its own, and stopped
// as soon as the box's room is filled (counted in bytes too, so that bytes
// that make no character cannot run on without end), and within one wait for
// the whole paste. Elsewhere (Wayland, the offscreen platform), or when the
// program itself owns the clipboard, Qt's clipboard is read and cut.
#include "platform/clipboard.h"

#include "platform/linux/x11.h"
#include "platform/paste_bytes.h"

#include <QGuiApplication>
#include <QInputEvent>

#include <poll.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>

namespace forms {

namespace {

using Clock = std::chrono::steady_clock;

// How long an owner may take to answer a paste, all its requests together,
// as Qt gives one request. An owner that has not answered by then is not
// asked again.
constexpr auto kAnswerTime = std::chrono::seconds(5);
// The piece of a property read at a time when the owner sends it whole.
constexpr std::uint32_t kPieceBytes = 256 * 1024;

using x11::Owned;

// The forms of text asked for, the best first: UTF-8 in both its names,
// then Latin-1 in both of its. A NUL that ends the text goes, as in Qt,
// except from the MIME form.
struct Form {
    const char* target;
    bool utf8;
    bool dropsEndingNul;
};
constexpr Form kForms[] = {{"UTF8_STRING", true, true},
                           {"text/plain;charset=utf-8", true, false},
                           {"STRING", false, true},
                           {"TEXT", false, true}};

// The X server's time of the latest paste's end: the keys and buttons
// pressed before it came while the program waited for the owner, and go
// unheard (or five presses of Ctrl+V at a silent owner would be five waits).
class PressesDuringPaste : public QObject {
public:
    static void droppedUpTo(xcb_timestamp_t time) {
        static PressesDuringPaste* filter = [] {
            auto* f = new PressesDuringPaste();
            qApp->installEventFilter(f);
            return f;
        }();
        filter->until_ = time;
        filter->armed_ = true;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (!armed_)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            break;
        default:
            return false;
        }
        const auto time =
            static_cast<xcb_timestamp_t>(static_cast<QInputEvent*>(event)->timestamp());
        // The server's clock wraps after 49 days.
        if (static_cast<std::int32_t>(time - until_) <= 0)
            return true;
        armed_ = false;
        return false;
    }

private:
    xcb_timestamp_t until_ = 0;
    bool armed_ = false;
};

class SelectionReader {
public:
    explicit SelectionReader(const char* display) {
        int screenNumber = 0;
        c_ = xcb_connect(display, &screenNumber);
        if (xcb_connection_has_error(c_))
            return;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c_));
        for (int i = 0; i < screenNumber && it.rem; ++i)
            xcb_screen_next(&it);
        if (!it.rem)
            return;
        window_ = xcb_generate_id(c_);
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, it.data->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &mask);
        property_ = atom("ARITHMISI_PASTE");
        incr_ = atom("INCR");
        clipboard_ = atom("CLIPBOARD");
    }
    ~SelectionReader() {
        if (window_)
            xcb_destroy_window(c_, window_);
        xcb_disconnect(c_);
    }
    SelectionReader(const SelectionReader&) = delete;
    SelectionReader& operator=(const SelectionReader&) = delete;

    bool usable() const { return window_ && property_ && incr_ && clipboard_; }

    // What the owner gave, cut to the room: empty when it has nothing, or
    // did not answer in time.
    QString text(QClipboard::Mode mode, qsizetype room) {
        deadline_ = Clock::now() + kAnswerTime;
        const QString text = ask(mode, room);
        // Whatever was pressed meanwhile waited in the queue.
        if (const std::optional<xcb_timestamp_t> end = timestamp(false))
            PressesDuringPaste::droppedUpTo(*end);
        return text;
    }

private:
    xcb_atom_t atom(const char* name) { return x11::atom(c_, name); }

    QString ask(QClipboard::Mode mode, qsizetype room) {
        const xcb_atom_t selection =
            mode == QClipboard::Selection ? xcb_atom_t(XCB_ATOM_PRIMARY) : clipboard_;
        Owned<xcb_get_selection_owner_reply_t> owner(
            xcb_get_selection_owner_reply(c_, xcb_get_selection_owner(c_, selection), nullptr));
        if (!owner || owner->owner == XCB_NONE)
            return {};
        const std::optional<xcb_timestamp_t> time = timestamp(true);
        if (!time)
            return {};
        for (const Form& form : kForms) {
            const xcb_atom_t target = atom(form.target);
            if (!target)
                continue;
            PasteBytes bytes(form.utf8, static_cast<std::size_t>(room));
            const std::optional<bool> complete = read(selection, target, *time, bytes);
            if (!complete)
                continue; // not offered in this form
            const std::string kept = bytes.bytes(*complete && form.dropsEndingNul);
            const QString text = form.utf8
                                     ? QString::fromUtf8(kept.data(), qsizetype(kept.size()))
                                     : QString::fromLatin1(kept.data(), qsizetype(kept.size()));
            return cutToRoom(text, room);
            // An owner that did not answer is asked nothing more.
        }
        return {};
    }

    // The next event that `match` takes, or null once the paste's time is up.
    template <class Match> Owned<xcb_generic_event_t> waitFor(Match match) {
        for (;;) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
                Owned<xcb_generic_event_t> event(e);
                if (match(event.get()))
                    return event;
            }
            if (xcb_connection_has_error(c_))
                return nullptr;
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
            if (left.count() <= 0)
                return nullptr;
            pollfd fd{xcb_get_file_descriptor(c_), POLLIN, 0};
            ::poll(&fd, 1, static_cast<int>(left.count()) + 1);
        }
    }

    Owned<xcb_generic_event_t> waitForProperty(std::uint8_t state) {
        return waitFor([&](xcb_generic_event_t* e) {
            if ((e->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
                return false;
            auto* p = reinterpret_cast<xcb_property_notify_event_t*>(e);
            return p->window == window_ && p->atom == property_ && p->state == state;
        });
    }

    // A time from the server, as the request for a selection must carry.
    // Asked once more at the end of a paste, even when its time is up.
    std::optional<xcb_timestamp_t> timestamp(bool first) {
        if (!first)
            deadline_ = std::max(deadline_, Clock::now() + std::chrono::milliseconds(500));
        xcb_change_property(c_, XCB_PROP_MODE_APPEND, window_, property_, XCB_ATOM_STRING, 8, 0,
                            nullptr);
        xcb_flush(c_);
        Owned<xcb_generic_event_t> e = waitForProperty(XCB_PROPERTY_NEW_VALUE);
        if (!e)
            return std::nullopt;
        const xcb_timestamp_t time = reinterpret_cast<xcb_property_notify_event_t*>(e.get())->time;
        xcb_delete_property(c_, window_, property_);
        xcb_flush(c_);
        return time;
    }

    // Reads the selection in the form `target` into `bytes`, no more than
    // they can use. nullopt: the owner does not offer that form; true: the
    // owner sent all it had; false: the read stopped before (the room is
    // filled, or the owner stopped answering).
    std::optional<bool> read(xcb_atom_t selection, xcb_atom_t target, xcb_timestamp_t time,
                             PasteBytes& bytes) {
        xcb_convert_selection(c_, window_, selection, target, property_, time);
        xcb_flush(c_);
        Owned<xcb_generic_event_t> e = waitFor([&](xcb_generic_event_t* ev) {
            if ((ev->response_type & 0x7F) != XCB_SELECTION_NOTIFY)
                return false;
            auto* n = reinterpret_cast<xcb_selection_notify_event_t*>(ev);
            return n->requestor == window_ && n->selection == selection;
        });
        if (!e)
            return false; // no answer: an empty paste, and nothing more asked
        if (reinterpret_cast<xcb_selection_notify_event_t*>(e.get())->property == XCB_NONE)
            return std::nullopt;

        // A piece of the property, never longer than the bytes can use.
        auto piece = [&](std::uint32_t offset) {
            const std::uint32_t words = static_cast<std::uint32_t>(
                std::min<std::size_t>(bytes.wanted(), kPieceBytes) / 4 + 1);
            return Owned<xcb_get_property_reply_t>(xcb_get_property_reply(
                c_,
                xcb_get_property(c_, 0, window_, property_, XCB_GET_PROPERTY_TYPE_ANY, offset / 4,
                                 words),
                nullptr));
        };
        auto take = [&](xcb_get_property_reply_t* reply) {
            return bytes.take(static_cast<const char*>(xcb_get_property_value(reply)),
                              static_cast<std::size_t>(xcb_get_property_value_length(reply)));
        };

        Owned<xcb_get_property_reply_t> head = piece(0);
        if (!head)
            return false;
        if (head->type == incr_) {
            // In pieces: deleting the property asks the owner for the next.
            // Once the room is filled the rest is left unasked for.
            xcb_delete_property(c_, window_, property_);
            xcb_flush(c_);
            for (;;) {
                if (!waitForProperty(XCB_PROPERTY_NEW_VALUE))
                    return false; // what came before the owner stalled stays
                std::uint32_t length = 0;
                const std::optional<bool> more = readProperty(piece, take, length);
                xcb_delete_property(c_, window_, property_);
                xcb_flush(c_);
                if (!more)
                    return false;
                if (length == 0)
                    return true;
                if (!*more)
                    return false;
            }
        }
        std::uint32_t length = 0;
        const std::optional<bool> more = readProperty(piece, take, length, std::move(head));
        xcb_delete_property(c_, window_, property_);
        xcb_flush(c_);
        return more && *more;
    }

    // The property in pieces from its start, as long as the bytes want more:
    // whether they still do once it is all read (nullopt: the server did not
    // answer); `length` how long it was. `first`: its first piece, already
    // read.
    template <class Piece, class Take>
    std::optional<bool> readProperty(Piece& piece, Take& take, std::uint32_t& length,
                                     Owned<xcb_get_property_reply_t> first = nullptr) {
        std::uint32_t offset = 0;
        for (;;) {
            Owned<xcb_get_property_reply_t> next = first ? std::move(first) : piece(offset);
            if (!next)
                return std::nullopt;
            const auto got = static_cast<std::uint32_t>(xcb_get_property_value_length(next.get()));
            length = offset + got + next->bytes_after;
            if (!take(next.get()))
                return false;
            offset += got;
            if (next->bytes_after == 0 || got == 0)
                return true;
        }
    }

    xcb_connection_t* c_ = nullptr;
    xcb_window_t window_ = XCB_NONE;
    xcb_atom_t property_ = XCB_NONE;
    xcb_atom_t incr_ = XCB_NONE;
    xcb_atom_t clipboard_ = XCB_NONE;
    Clock::time_point deadline_;
};

std::optional<QString> readFromX11(QClipboard::Mode mode, qsizetype room) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return std::nullopt;
    // The program's own copy is served by Qt on this very thread.
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (mode == QClipboard::Selection ? clipboard->ownsSelection() : clipboard->ownsClipboard())
        return std::nullopt;
    const QByteArray display = x11::qtDisplay();
    if (display.isEmpty())
        return std::nullopt;
    SelectionReader reader(display.constData());
    if (!reader.usable())
        return std::nullopt;
    return reader.text(mode, room);
}

} // namespace

QString clipboardText(QClipboard::Mode mode, qsizetype room) {
    if (room <= 0)
        return {};
    if (std::optional<QString> text = readFromX11(mode, room))
        return *text;
    return cutToRoom(QGuiApplication::clipboard()->text(mode), room);
}

} // namespace forms
