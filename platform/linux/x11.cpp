/*
 * Interns atoms over the caller's xcb connection and reads the display name from Qt's own Xlib
 * connection.
 */
#include "platform/linux/x11.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xlib.h>

#include <cstring>

namespace forms::x11 {

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    // Blocks for a round trip; with no error pointer, failure shows only as a null reply.
    const Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_NONE);
}

QByteArray qtDisplay() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display())
        return {};
    // Copies the string, which belongs to Xlib's display.
    return QByteArray(DisplayString(x11->display()));
}

} // namespace forms::x11
