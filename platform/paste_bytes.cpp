#include "platform/paste_bytes.h"

#include <algorithm>

namespace forms {

PasteBytes::PasteBytes(bool utf8, std::size_t room)
    : utf8_(utf8)
    , room_(room)
    // Three bytes at most for each unit of UTF-8 (four for a pair of
    // them), one of Latin-1; and a character more, so that a cut is seen.
    , budget_(utf8 ? 3 * room + 4 : room + 1) {}

bool PasteBytes::take(const char* data, std::size_t size) {
    if (enough_)
        return false;
    // Up to the budget, and up to the first byte that starts a unit beyond
    // the room: where it stops does not depend on how the pieces came.
    const std::size_t most = std::min(size, budget_ - bytes_.size());
    std::size_t kept = 0;
    while (kept < most && !enough_) {
        const auto b = static_cast<unsigned char>(data[kept++]);
        if (!utf8_)
            ++units_;
        else if ((b & 0xC0) != 0x80)
            units_ += b >= 0xF0 ? 2 : 1; // four bytes make a surrogate pair
        enough_ = units_ > room_;
    }
    bytes_.append(data, kept);
    enough_ = enough_ || bytes_.size() >= budget_;
    return !enough_;
}

std::string PasteBytes::bytes(bool complete) const {
    std::string out = bytes_;
    if (complete && !enough_) {
        if (!out.empty() && out.back() == '\0')
            out.pop_back();
        return out;
    }
    if (!utf8_)
        return out;
    // A character whose bytes were not all read.
    std::size_t lead = out.size();
    for (int back = 0; back < 4 && lead > 0; ++back) {
        --lead;
        if ((static_cast<unsigned char>(out[lead]) & 0xC0) != 0x80)
            break;
    }
    if (lead >= out.size())
        return out;
    const auto b = static_cast<unsigned char>(out[lead]);
    const std::size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    if (out.size() - lead < length)
        out.resize(lead);
    return out;
}

} // namespace forms
