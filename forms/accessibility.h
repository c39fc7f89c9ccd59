// What a screen reader finds in the windows, beyond what Qt offers on its
// own: every box answers each way of asking for its text with the whole text,
// windows are windows with names that say which window they are, pictures are
// images, drawings that only decorate
// stay out of the way, results are announced when they appear, and every
// name, description and announcement is in the listener's form of its text.
#pragma once

#include "forms/spoken_text.h"
#include "logic/spoken.h"

#include <QString>

class QLineEdit;
class QMessageBox;
class QWidget;

namespace accessibility {

// Installs the program's accessible interfaces and tells assistive technology
// that the program speaks Greek. Safe to call more than once.
void install();

// The window's name for a listener; its title on the screen stays as it is.
// Call it before the window's title is set: Qt keeps the first accessible
// interface made for an object for the object's whole life, and Qt 6.8
// makes the window's as soon as it has a title (Qt 6.4 only once it has an
// accessible name).
void setWindowName(QWidget* window, const QString& name);

// The box holds a number written in `numeral` (or the expansion of the
// second method): what a screen reader announces of it is read so, digit by
// digit where the number is binary or hexadecimal. What the box shows and
// its text for editing and braille stay as they are.
void holdsNumber(QLineEdit* box, logic::Numeral numeral);
void holdsExpansion(QLineEdit* box);

// The box's text as a listener hears it.
QString spokenValue(const QLineEdit* box);

// The program has written a result into `box` (the same result again, too):
// the screen reader says it and a braille display shows it, wherever the
// focus is. Several results written by one handler are said together, in the
// order they were written.
void announceResult(QLineEdit* box);

// Says `message`, already in the listener's form, from the window, and
// shows it on a braille display.
void announce(QWidget* window, const QString& message);

// A reading of the method the control shows, told after its description
// (empty: none). Assistive technology is told of a new description only.
void setReading(QWidget* control, const QString& reading);

// The names a listener hears for a message box: its prompt, its title and
// its button, each in the listener's form.
void nameMessageBox(QMessageBox& box, const QString& prompt);

} // namespace accessibility
