// What a paste brings into a text box, read no further than the box has room
// for: a paste of any size costs the program no more than the room it fills.
#pragma once

#include <QClipboard>
#include <QString>

namespace forms {

// The text of the clipboard (or of the X selection) when it has at most
// `room` UTF-16 code units, else its first `room` units (a surrogate pair is
// never cut in two). Nothing is read past that: on X11 the transfer from the
// owner stops there.
QString clipboardText(QClipboard::Mode mode, qsizetype room);

// The first `room` units of `text`, a pair never cut in two.
QString cutToRoom(const QString& text, qsizetype room);

} // namespace forms
