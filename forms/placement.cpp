#include "forms/placement.h"

#include "forms/scale.h"
#include "forms/window_design.h"
#include "platform/desktop.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace forms {

namespace {
// Room that a window manager which places windows itself and announces no
// work area keeps for itself: a panel across the screen (24 to 48 pixels on
// common desktops, 32 on weston's) and, where a window with its frame does
// not fit in what is left, the shadows weston's frames carry (32 pixels each
// side), which it keeps inside the screen too.
constexpr QSize kUnannouncedRoom(64, 96);
std::optional<QMargins> frame_; // the window manager's, once asked
} // namespace

QMargins frameAllowance() {
    return frame_.value_or(QMargins(6, 40, 6, 6));
}

double fittingScale(const std::vector<QSizeF>& clients, QSize area, QMargins frame) {
    double scale = 1.0;
    for (const QSizeF& twips : clients) {
        const double width = twips.width() / kTwipsPerPixel;
        const double height = twips.height() / kTwipsPerPixel;
        const double roomX = area.width() - frame.left() - frame.right();
        const double roomY = area.height() - frame.top() - frame.bottom();
        if (width > 0 && roomX > 0)
            scale = std::min(scale, roomX / width);
        if (height > 0 && roomY > 0)
            scale = std::min(scale, roomY / height);
    }
    // Down to whole hundredths, so that the rounding of sizes cannot make
    // the largest window a pixel too large.
    return std::max(0.1, std::floor(scale * 100.0) / 100.0);
}

void fitToScreen(const std::vector<WindowDesign>& designs) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    frame_ = expectedFrame();
    std::vector<QSizeF> clients;
    bool framed = false;
    for (const WindowDesign& d : designs) {
        clients.emplace_back(d.width, d.height);
        framed = framed || d.border != Border::None;
    }
    QSize area = screen->availableGeometry().size();
    if (windowManagerPlacesWindows())
        area -= kUnannouncedRoom;
    setDesignScale(fittingScale(clients, area, framed ? frameAllowance() : QMargins()));
}

QPoint placeInside(QPoint wanted, QSize frame, const QRect& area) {
    const int x = std::max(area.left(), std::min(wanted.x(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(wanted.y(), area.bottom() + 1 - frame.height()));
    return {x, y};
}

QMargins frameOf(const QWidget& window) {
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    if (window.isVisible() && frame != inside)
        return {inside.left() - frame.left(), inside.top() - frame.top(),
                frame.right() - inside.right(), frame.bottom() - inside.bottom()};
    return frameAllowance();
}

} // namespace forms
