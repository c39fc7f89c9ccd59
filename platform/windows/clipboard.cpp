// A paste that reads only as much as the box has room for.
//
// Qt copies the whole of the clipboard into a string before a box sees any
// of it. Here the system's own copy of the text is read in place and only
// the box's room is copied out of it. When the program itself owns the
// clipboard, or it holds no text, Qt's clipboard is read and cut.
#include "platform/clipboard.h"

#include <QGuiApplication>

#include <windows.h>

#include <algorithm>
#include <optional>

namespace forms {

namespace {

// The clipboard, opened for as long as this lives; another program may hold
// it for a moment, so a few tries are made.
class ClipboardLock {
public:
    ClipboardLock() {
        for (int attempt = 0; attempt < 10 && !open_; ++attempt) {
            open_ = OpenClipboard(nullptr) != 0;
            if (!open_)
                Sleep(10);
        }
    }
    ~ClipboardLock() {
        if (open_)
            CloseClipboard();
    }
    ClipboardLock(const ClipboardLock&) = delete;
    ClipboardLock& operator=(const ClipboardLock&) = delete;
    bool open() const { return open_; }

private:
    bool open_ = false;
};

std::optional<QString> readFromSystem(qsizetype room) {
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return std::nullopt;
    if (QGuiApplication::clipboard()->ownsClipboard())
        return std::nullopt;
    const ClipboardLock clipboard;
    if (!clipboard.open())
        return std::nullopt;
    const HANDLE data = GetClipboardData(CF_UNICODETEXT);
    if (!data)
        return QString();
    const auto* units = static_cast<const wchar_t*>(GlobalLock(data));
    if (!units)
        return std::nullopt;
    // The text ends at its first null or at the end of its memory, whichever
    // comes first; no further than the room and one unit beyond is looked at.
    const qsizetype capacity = qsizetype(GlobalSize(data) / sizeof(wchar_t));
    const qsizetype look = std::min(capacity, room + 1);
    const qsizetype length = qsizetype(std::find(units, units + look, L'\0') - units);
    const QString text =
        cutToRoom(QString::fromWCharArray(units, std::min(length, room + 1)), room);
    GlobalUnlock(data);
    return text;
}

} // namespace

QString clipboardText(QClipboard::Mode mode, qsizetype room) {
    if (room <= 0)
        return {};
    if (mode == QClipboard::Clipboard)
        if (std::optional<QString> text = readFromSystem(room))
            return *text;
    return cutToRoom(QGuiApplication::clipboard()->text(mode), room);
}

} // namespace forms
