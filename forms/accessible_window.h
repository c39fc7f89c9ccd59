// The windows of the program, their frames and their pictures as assistive
// technology finds them.
#pragma once

class QAccessibleInterface;
class QGroupBox;
class QWidget;

namespace accessibility {

// The interfaces, made anew: a window of the program (marked so by
// setWindowName()), a frame that holds boxes, a picture that says something.
QAccessibleInterface* windowInterface(QWidget* window);
QAccessibleInterface* frameInterface(QGroupBox* frame);
QAccessibleInterface* pictureInterface(QWidget* picture);

} // namespace accessibility
