// The bytes of a paste as another program sends them, held no further than
// a box's room can use: plain C++, so that any bytes can be tried on it.
#pragma once

#include <cstddef>
#include <string>

namespace forms {

class PasteBytes {
public:
    // `utf8`: the bytes are UTF-8, else Latin-1. `room`: the UTF-16 units
    // the box has room for.
    PasteBytes(bool utf8, std::size_t room);

    // Takes the next piece, as much of it as can still be used; false once
    // nothing more is worth reading.
    bool take(const char* data, std::size_t size);
    bool enough() const { return enough_; }
    // How many more bytes can still make a difference (0 once enough).
    std::size_t wanted() const { return enough_ ? 0 : budget_ - bytes_.size(); }

    // The bytes to turn into text. `complete`: the owner sent all it had, so
    // a NUL that ends the text goes, as Qt's own clipboard drops it; else the
    // text was cut and a character whose bytes were not all read goes.
    std::string bytes(bool complete) const;

private:
    bool utf8_;
    std::size_t room_;
    // However the bytes count (continuation bytes count no unit; invalid
    // bytes stand for a replacement character each), the room never takes
    // more than this many of them.
    std::size_t budget_;
    std::string bytes_;
    std::size_t units_ = 0;
    bool enough_ = false;
};

} // namespace forms
