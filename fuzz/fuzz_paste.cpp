// The bytes of a paste, as a clipboard owner sends them in pieces of any
// size: held no further than the room can use, the same however they were
// cut into pieces, a prefix of what was sent that cuts no character in two
// once cut, and everything (less an ending NUL) when all of it fits.
#include "fuzz/fuzz_support.h"
#include "platform/paste_bytes.h"

#include <string>

namespace {

// How many bytes the UTF-8 character led by `b` takes.
std::size_t LengthOf(unsigned char b) {
    return b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4)
        return 0;
    const std::size_t room = data[0] | (data[1] & 0x0F) << 8; // up to 4095 units
    const bool utf8 = data[2] & 1;
    const std::size_t piece = 1 + data[3];
    const std::string sent(reinterpret_cast<const char*>(data + 4), size - 4);

    forms::PasteBytes inPieces(utf8, room);
    for (std::size_t at = 0;
         at < sent.size() && inPieces.take(sent.data() + at, std::min(piece, sent.size() - at));
         at += piece) {
    }
    forms::PasteBytes whole(utf8, room);
    whole.take(sent.data(), sent.size());
    FUZZ_CHECK(inPieces.enough() == whole.enough());

    for (const bool complete : {false, true}) {
        const std::string kept = inPieces.bytes(complete);
        FUZZ_CHECK(kept == whole.bytes(complete));
        FUZZ_CHECK(kept.size() <= (utf8 ? 3 * room + 4 : room + 1));
        FUZZ_CHECK(sent.compare(0, kept.size(), kept) == 0);
        if (!inPieces.enough() && complete) {
            const bool nul = !sent.empty() && sent.back() == '\0';
            FUZZ_CHECK(kept.size() == sent.size() - (nul ? 1 : 0));
        }
        if (inPieces.enough() && utf8 && !kept.empty()) {
            // No character whose bytes were not all kept.
            std::size_t lead = kept.size() - 1;
            while (lead > 0 && kept.size() - lead < 4 &&
                   (static_cast<unsigned char>(kept[lead]) & 0xC0) == 0x80)
                --lead;
            const auto b = static_cast<unsigned char>(kept[lead]);
            const std::size_t length = LengthOf(b);
            if (b >= 0xC0 && kept.size() - lead < length) {
                // Bytes that could never make a character anyway may stay.
                bool completed = lead + length <= sent.size();
                for (std::size_t i = kept.size(); completed && i < lead + length; ++i)
                    completed = (static_cast<unsigned char>(sent[i]) & 0xC0) == 0x80;
                FUZZ_CHECK(!completed);
            }
        }
    }
    // Once it has enough, it wants nothing more.
    FUZZ_CHECK(!inPieces.enough() || inPieces.wanted() == 0);
    return 0;
}
