// A paste that reads only as much as the box has room for.
//
// Qt reads the whole of the clipboard before a box sees any of it: fifty
// million characters pasted from another program cost some 150 MB in
// transfer buffers alone, however little the box can take. On X11 the
// transfer is therefore done here, on a connection of its own, and stopped
// as soon as the box's room is filled. Elsewhere (Wayland, the offscreen
// platform), when the program itself owns the clipboard, or when the owner
// offers no plain text, Qt's clipboard is read and cut.
#include "platform/clipboard.h"

#include "platform/linux/x11.h"

#include <QGuiApplication>

#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <optional>

namespace forms {

namespace {

using Clock = std::chrono::steady_clock;

// How long an owner may take to answer one request, as Qt gives it.
constexpr auto kAnswerTime = std::chrono::seconds(5);
// The piece of a property read at a time when the owner sends it whole.
constexpr std::uint32_t kPieceBytes = 256 * 1024;

using x11::Owned;

// The UTF-16 units that bytes of UTF-8 (or of Latin-1) stand for.
class UnitCounter {
public:
    explicit UnitCounter(bool utf8)
        : utf8_(utf8) {}
    void add(const char* bytes, std::size_t size) {
        if (!utf8_) {
            units_ += static_cast<qsizetype>(size);
            return;
        }
        for (std::size_t i = 0; i < size; ++i) {
            const auto b = static_cast<unsigned char>(bytes[i]);
            if ((b & 0xC0) != 0x80)
                units_ += b >= 0xF0 ? 2 : 1; // four bytes make a surrogate pair
        }
    }
    qsizetype units() const { return units_; }

private:
    bool utf8_;
    qsizetype units_ = 0;
};

// Drops a character whose bytes were not all read.
void dropPartialCharacter(QByteArray& utf8) {
    qsizetype lead = utf8.size();
    for (int back = 0; back < 4 && lead > 0; ++back) {
        --lead;
        if ((static_cast<unsigned char>(utf8.at(lead)) & 0xC0) != 0x80)
            break;
    }
    if (lead >= utf8.size())
        return;
    const auto b = static_cast<unsigned char>(utf8.at(lead));
    const qsizetype length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    if (utf8.size() - lead < length)
        utf8.truncate(lead);
}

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
        utf8String_ = atom("UTF8_STRING");
        clipboard_ = atom("CLIPBOARD");
    }
    ~SelectionReader() {
        if (window_)
            xcb_destroy_window(c_, window_);
        xcb_disconnect(c_);
    }
    SelectionReader(const SelectionReader&) = delete;
    SelectionReader& operator=(const SelectionReader&) = delete;

    bool usable() const { return window_ && property_ && incr_ && utf8String_ && clipboard_; }

    // nullopt: this could not be read here (Qt's clipboard is asked instead).
    std::optional<QString> text(QClipboard::Mode mode, qsizetype room) {
        const xcb_atom_t selection =
            mode == QClipboard::Selection ? xcb_atom_t(XCB_ATOM_PRIMARY) : clipboard_;
        Owned<xcb_get_selection_owner_reply_t> owner(
            xcb_get_selection_owner_reply(c_, xcb_get_selection_owner(c_, selection), nullptr));
        if (!owner)
            return std::nullopt;
        if (owner->owner == XCB_NONE)
            return QString();
        const std::optional<xcb_timestamp_t> time = timestamp();
        if (!time)
            return std::nullopt;
        for (const xcb_atom_t target : {utf8String_, xcb_atom_t(XCB_ATOM_STRING)}) {
            const bool utf8 = target == utf8String_;
            std::optional<QByteArray> bytes = read(selection, target, *time, room, utf8);
            if (!bytes)
                return std::nullopt;
            if (bytes->isNull())
                continue; // not offered in this form
            const QString text = utf8 ? QString::fromUtf8(*bytes) : QString::fromLatin1(*bytes);
            return cutToRoom(text, room);
        }
        return std::nullopt;
    }

private:
    xcb_atom_t atom(const char* name) { return x11::atom(c_, name); }

    // The next event that `match` takes, or null once the time is up.
    template <class Match> Owned<xcb_generic_event_t> waitFor(Match match) {
        const Clock::time_point deadline = Clock::now() + kAnswerTime;
        for (;;) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
                Owned<xcb_generic_event_t> event(e);
                if (match(event.get()))
                    return event;
            }
            if (xcb_connection_has_error(c_))
                return nullptr;
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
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
    std::optional<xcb_timestamp_t> timestamp() {
        xcb_change_property(c_, XCB_PROP_MODE_APPEND, window_, property_, XCB_ATOM_STRING, 8, 0,
                            nullptr);
        xcb_flush(c_);
        Owned<xcb_generic_event_t> e = waitForProperty(XCB_PROPERTY_NEW_VALUE);
        if (!e)
            return std::nullopt;
        const xcb_timestamp_t time = reinterpret_cast<xcb_property_notify_event_t*>(e.get())->time;
        xcb_delete_property(c_, window_, property_);
        return time;
    }

    // The bytes of the selection in the form `target`, no more than `room`
    // units of them and a piece beyond; a null array when the owner does not
    // offer that form; nullopt when the owner does not answer.
    std::optional<QByteArray> read(xcb_atom_t selection, xcb_atom_t target, xcb_timestamp_t time,
                                   qsizetype room, bool utf8) {
        xcb_convert_selection(c_, window_, selection, target, property_, time);
        xcb_flush(c_);
        Owned<xcb_generic_event_t> e = waitFor([&](xcb_generic_event_t* ev) {
            if ((ev->response_type & 0x7F) != XCB_SELECTION_NOTIFY)
                return false;
            auto* n = reinterpret_cast<xcb_selection_notify_event_t*>(ev);
            return n->requestor == window_ && n->selection == selection;
        });
        if (!e)
            return std::nullopt;
        if (reinterpret_cast<xcb_selection_notify_event_t*>(e.get())->property == XCB_NONE)
            return QByteArray();

        QByteArray bytes("");
        UnitCounter counter(utf8);
        bool cut = false;
        auto take = [&](xcb_get_property_reply_t* reply) {
            const auto* data = static_cast<const char*>(xcb_get_property_value(reply));
            const int size = xcb_get_property_value_length(reply);
            bytes.append(data, size);
            counter.add(data, static_cast<std::size_t>(size));
            cut = counter.units() > room;
        };

        Owned<xcb_get_property_reply_t> head(
            xcb_get_property_reply(c_,
                                   xcb_get_property(c_, 0, window_, property_,
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, kPieceBytes / 4),
                                   nullptr));
        if (!head)
            return std::nullopt;
        if (head->type == incr_) {
            // In pieces: deleting the property asks the owner for the next.
            // Once the room is filled the rest is left unasked for.
            xcb_delete_property(c_, window_, property_);
            xcb_flush(c_);
            while (!cut) {
                if (!waitForProperty(XCB_PROPERTY_NEW_VALUE))
                    return std::nullopt;
                Owned<xcb_get_property_reply_t> piece(xcb_get_property_reply(
                    c_,
                    xcb_get_property(c_, 1, window_, property_, XCB_GET_PROPERTY_TYPE_ANY, 0,
                                     UINT32_MAX / 4),
                    nullptr));
                if (!piece)
                    return std::nullopt;
                xcb_flush(c_);
                if (xcb_get_property_value_length(piece.get()) == 0)
                    break;
                take(piece.get());
            }
        } else {
            take(head.get());
            std::uint32_t offset = static_cast<std::uint32_t>(bytes.size());
            std::uint32_t after = head->bytes_after;
            head.reset();
            while (!cut && after > 0) {
                Owned<xcb_get_property_reply_t> piece(xcb_get_property_reply(
                    c_,
                    xcb_get_property(c_, 0, window_, property_, XCB_GET_PROPERTY_TYPE_ANY,
                                     offset / 4, kPieceBytes / 4),
                    nullptr));
                if (!piece)
                    return std::nullopt;
                take(piece.get());
                offset += static_cast<std::uint32_t>(xcb_get_property_value_length(piece.get()));
                after = piece->bytes_after;
            }
            xcb_delete_property(c_, window_, property_);
            xcb_flush(c_);
        }
        if (cut && utf8)
            dropPartialCharacter(bytes);
        return bytes;
    }

    xcb_connection_t* c_ = nullptr;
    xcb_window_t window_ = XCB_NONE;
    xcb_atom_t property_ = XCB_NONE;
    xcb_atom_t incr_ = XCB_NONE;
    xcb_atom_t utf8String_ = XCB_NONE;
    xcb_atom_t clipboard_ = XCB_NONE;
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
