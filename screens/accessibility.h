// What a screen reader finds in the windows, beyond what Qt offers on its
// own: every box answers each way of asking for its text with the whole text,
// windows are windows with names that say which window they are, pictures are
// images, the table of 4-bit groups is a table, drawings that only decorate
// stay out of the way, and results are announced when they appear.
#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace accessibility {

// The language of every text of the program, for assistive technology.
inline constexpr const char* kLanguage = "el";

// Installs the program's accessible interfaces and tells assistive technology
// that the program speaks Greek. Safe to call more than once.
void install();

// The window's name for a listener; its title on the screen stays as it is.
// Call it before the window's title is set: Qt keeps the first accessible
// interface made for an object for the object's whole life, and Qt 6.8
// makes the window's as soon as it has a title (Qt 6.4 only once it has an
// accessible name).
void setWindowName(QWidget* window, const QString& name);

// When the program writes a result into `box` (not the student typing), the
// screen reader says it, wherever the focus is. Several results written by
// one handler are said together, in the order they were written.
void announceResults(QLineEdit* box);

// The box shows binary digits: its description spells them one by one, so
// that a screen reader that reads descriptions says each digit and every
// leading zero. What the box shows and its text stay as they are.
void spellBinary(QLineEdit* box);

// The digits of a binary number one by one ("1011" -> "1 0 1 1"), so that a
// voice says digits and not a thousand and eleven; other text as it is.
QString digitByDigit(const QString& text);

} // namespace accessibility
