// The design's timer: no place, never seen. It ticks every interval while
// its window is loaded, once the window has said what a tick does
// (Window::onTick()).
#pragma once

#include "forms/declared.h"

class QTimer;

namespace forms {

struct TimerLook {
    static constexpr Kind kKind = Kind::Timer;
    int intervalMs = 0;
};
QTimer* makeControl(QWidget& parent, const ControlDesign& design, const TimerLook& look);
using TimerControl = Declared<QTimer, TimerLook>;

} // namespace forms
