// What every platform's paste shares.
#include "platform/clipboard.h"

namespace forms {

QString cutToRoom(const QString& text, qsizetype room) {
    if (room <= 0)
        return {};
    if (text.size() <= room)
        return text;
    qsizetype n = room;
    if (text.at(n - 1).isHighSurrogate() && text.at(n).isLowSurrogate())
        --n;
    return text.left(n);
}

} // namespace forms
