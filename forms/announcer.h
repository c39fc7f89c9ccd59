// Announcements: a notification of its own in each window that appears, drawn
// nowhere and never taking the focus, with one line of text in it, through
// which a screen reader says what the program announces.
#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;
class QWidget;

namespace accessibility {

// Says `message`, already in the listener's form, from `window` (a
// top-level widget), and shows it on a braille display.
void announceFrom(QWidget* window, const QString& message);

// The object is a window's announcer, one of the window's children that a
// listener finds.
bool isAnnouncer(const QObject* object);

// The interface of an announcer or of its line, made anew; none for any
// other object.
QAccessibleInterface* announcementInterface(QObject* object);

} // namespace accessibility
