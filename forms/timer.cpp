/*
 * Creates a window's timer as its child, with its name and interval set, but leaves it stopped.
 */
#include "forms/timer.h"

#include <QTimer>
#include <QWidget>

namespace forms {

QTimer* makeControl(QWidget& parent, const ControlDesign& design, const TimerLook& look) {
    auto* timer = new QTimer(&parent);
    timer->setObjectName(QLatin1String(design.name));
    timer->setInterval(look.intervalMs);
    timer->setTimerType(Qt::CoarseTimer);
    return timer;
}

} // namespace forms
