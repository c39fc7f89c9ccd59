// The few pieces of the X protocol the forms layer speaks itself, beside
// Qt: replies freed when they go, atoms by name, and the display Qt uses.
#pragma once

#include <QByteArray>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace forms::x11 {

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
// A reply or an event of libxcb, which the caller frees.
template <class T> using Owned = std::unique_ptr<T, FreeDeleter>;

// The atom of that name, made if the server has none yet; XCB_NONE when the
// server does not answer.
xcb_atom_t atom(xcb_connection_t* connection, const char* name);

// The name of the X display Qt is connected to (its -display option, or
// DISPLAY); empty when Qt does not run on X11.
QByteArray qtDisplay();

} // namespace forms::x11
