// The keys that press a control, as the program's buttons and message boxes
// read them.
#pragma once

#include <QKeyEvent>

namespace forms {

// Enter, on the main keys or the keypad, with no other modifier. It presses
// the focused button as Space does: when the key comes up, once however long
// it is held, and only when it went down on that button. Acting as the key
// goes down, a button that opens a window or a message box would have the
// key come up in the new one, where a screen reader takes it for a key
// pressed there and passes over the new window's opening in silence.
inline bool isEnter(const QKeyEvent& event) {
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    return enter && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace forms
