// Where a box's characters are drawn, as assistive technology asks it, for
// any text: letters of both directions, digits of three scripts, marks on
// anything, tabs, marks of direction, embeddings, overrides and isolates
// opened and never closed, pairs and lone halves. Only what holds for every
// layout is checked: a character lies in the box's one line, no narrower
// than nothing; the character at a point is one of the text's or none; a
// range lies in that line; the characters in an area come as runs in the
// order of the text, each read back as the units of its offsets, and a side
// that cuts takes characters away, never adds.
//
// The first bytes choose the box (its width, alignment and where the caret
// stands) and a seed for the points and ranges asked; every byte after them
// is a character of a table of such characters, or 0xFF and a unit of two
// bytes.
#include "forms/accessible_text_box.h"
#include "forms/fonts.h"
#include "forms/scale.h"
#include "forms/text_box.h"
#include "fuzz/fuzz_support.h"

#include <QAccessibleInterface>
#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// The characters a byte stands for (1 or 2 units each).
constexpr const char16_t* kAlphabet[] = {
    // Greek, with a final sigma and a letter carrying its accent.
    u"\u0391", u"\u0392", u"\u03A3", u"\u03B1", u"\u03C2", u"\u03AC", u"\u03C9",
    // Hebrew, and a point under a letter.
    u"\u05D0", u"\u05E9", u"\u05DC", u"\u05DD", u"\u05B0",
    // Arabic letters that join, its comma, its digits and the eastern ones.
    u"\u0627", u"\u0628", u"\u062D", u"\u0645", u"\u060C", u"\u0660", u"\u0663", u"\u06F1",
    // Latin letters and digits.
    u"0", u"1", u"9", u"A", u"f", u".",
    // Spaces and what breaks a line elsewhere.
    u" ", u" ", u"\t", u"\t", u"\u00A0", u"\u3000", u"B", u"\u03B4", u"\u05D2",
    // Combining marks: accents, an Arabic vowel, an enclosing circle.
    u"\u0301", u"\u0308", u"\u0345", u"\u064B", u"\u20DD",
    // Marks of direction, joiners.
    u"\u200E", u"\u200F", u"\u061C", u"\u200C", u"\u200D",
    // Embeddings, overrides, their end; isolates and their end.
    u"\u202A", u"\u202B", u"\u202C", u"\u202D", u"\u202E", u"\u2066", u"\u2067", u"\u2068",
    u"\u2069",
    // Beyond U+FFFF: a digit, a letter written right to left, a picture.
    u"\U0001D7D9", u"\U00010900", u"\U0001F600",
    // Lone halves of a pair, a replacement character, a control.
    u"\xD800", u"\xDBFF", u"\xDC00", u"\uFFFD", u"\u0001"};

constexpr int kMostUnits = 4096;
constexpr std::size_t kHeader = 4;

struct Box {
    QWidget window;
    forms::TextBox* box = nullptr;
    QAccessibleInterface* iface = nullptr;
};
Box* made = nullptr;

// The box's widths: the program's entries, narrow and wide.
constexpr std::array<double, 4> kWidths{1335, 2895, 3255, 7815};
constexpr std::array<Qt::Alignment, 3> kAlignments{Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};

QString textFrom(const std::uint8_t* data, std::size_t size) {
    QString text;
    for (std::size_t i = 0; i < size && text.size() < kMostUnits; ++i) {
        if (data[i] == 0xFF && i + 2 < size) {
            text += QChar(char16_t(data[i + 1] | (data[i + 2] << 8)));
            i += 2;
        } else {
            text += QString::fromUtf16(kAlphabet[data[i] % std::size(kAlphabet)]);
        }
    }
    return text.left(kMostUnits);
}

// The UTF-16 index at which each character starts, and the text's length
// at the end: a pair is one character, a lone half another.
std::vector<int> starts(const QString& text) {
    std::vector<int> at;
    for (int i = 0; i < text.size(); ++i) {
        at.push_back(i);
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    }
    at.push_back(int(text.size()));
    return at;
}

// Numbers drawn from the input's seed.
struct Draw {
    std::uint32_t state;
    std::uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    int below(int n) { return n <= 0 ? 0 : int(next() % std::uint32_t(n)); }
    int between(int a, int b) { return a + below(b - a + 1); }
};

} // namespace

// Fontconfig's patterns, which Qt's font database drops at exit without
// freeing: not this program's.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_box";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    made = new Box;
    made->window.resize(1200, 200);
    made->box =
        new forms::TextBox(&made->window, "Text1", {360, 1200, 2895, 495}, forms::designFont(12));
    made->window.show();
    made->iface = accessibility::textBoxInterface(made->box);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kHeader)
        return 0;
    forms::TextBox& box = *made->box;
    QAccessibleInterface* iface = made->iface;
    QAccessibleTextInterface& text = *iface->textInterface();

    box.setGeometry(forms::twipsRect({360, 1200, kWidths[data[0] % kWidths.size()], 495}));
    box.setAlignment(kAlignments[(data[0] / 4) % kAlignments.size()] | Qt::AlignVCenter);
    box.setText(textFrom(data + kHeader, size - kHeader));
    const QString units = box.text();
    box.setCursorPosition(int(units.size()) * data[1] / 255);
    // Drawing scrolls the text to keep the caret in view.
    box.grab();
    Draw draw{std::uint32_t(data[2] | (data[3] << 8)) * 2654435761u | 1u};

    const std::vector<int> at = starts(units);
    const int n = int(at.size()) - 1;
    FUZZ_CHECK(text.characterCount() == n);
    const QRect onScreen(box.mapToGlobal(QPoint(0, 0)), box.size());

    // Every character when the text is short, some when it is long.
    std::vector<int> offsets;
    if (n <= 96) {
        for (int i = 0; i < n; ++i)
            offsets.push_back(i);
    } else {
        offsets = {0, 1, n - 2, n - 1};
        for (int k = 0; k < 60; ++k)
            offsets.push_back(draw.below(n));
    }
    std::optional<QRect> line;
    for (const int i : offsets) {
        const QRect r = text.characterRect(i);
        FUZZ_CHECK(r.width() >= 0);
        if (r.isNull())
            continue;
        FUZZ_CHECK(r.top() >= onScreen.top() && r.bottom() <= onScreen.bottom());
        // One line: every character in the same band.
        if (!line)
            line = r;
        FUZZ_CHECK(r.top() == line->top() && r.height() == line->height());
    }
    // Outside the text there is no character.
    FUZZ_CHECK(text.characterRect(-1).isEmpty() && text.characterRect(n).isEmpty());

    // The character at points across the box and beyond it, on its middle
    // row, its edges and outside it.
    const std::array<int, 5> rows{onScreen.center().y(), onScreen.top(), onScreen.bottom(),
                                  onScreen.top() - 3, onScreen.bottom() + 3};
    for (int k = 0; k < 24; ++k) {
        const QPoint p(draw.between(onScreen.left() - 40, onScreen.right() + 40),
                       rows[std::size_t(draw.below(int(rows.size())))]);
        const int found = text.offsetAtPoint(p);
        FUZZ_CHECK(found == -1 || (found >= 0 && found < n));
    }

    // The place of a range: nothing for an empty one, else in the line.
    for (int k = 0; k < (n == 0 ? 1 : 12); ++k) {
        const int a = draw.below(n + 1);
        const int b = std::min(n, a + (k % 3 == 0 ? draw.below(n + 1) : draw.below(8)));
        const auto range = accessibility::textBoxRangeRect(iface, a, b);
        FUZZ_CHECK(range.has_value());
        FUZZ_CHECK(range->width() >= 0);
        if (a == b)
            FUZZ_CHECK(range->isEmpty());
        else if (line)
            FUZZ_CHECK(range->top() == line->top() && range->height() == line->height());
    }

    // The characters in areas across the box, for every clip type.
    for (int k = 0; k < 6; ++k) {
        const int x1 = draw.between(onScreen.left() - 20, onScreen.right() + 20);
        const int x2 = draw.between(onScreen.left() - 20, onScreen.right() + 20);
        const int y1 = draw.between(onScreen.top() - 6, onScreen.bottom() + 6);
        const int y2 = draw.between(onScreen.top() - 6, onScreen.bottom() + 6);
        const QRect area(QPoint(std::min(x1, x2), std::min(y1, y2)),
                         QPoint(std::max(x1, x2), std::max(y1, y2)));
        std::vector<bool> meets(std::size_t(n), false);
        for (unsigned clip = 0; clip < 16; ++clip) {
            const unsigned clipX = clip % 4;
            const unsigned clipY = clip / 4;
            const auto found = accessibility::textBoxRangeWithin(iface, area, clipX, clipY);
            FUZZ_CHECK(found.has_value());
            int end = 0;
            for (const auto& [from, to] : *found) {
                FUZZ_CHECK(from >= end && from < to && to <= n);
                end = to;
                FUZZ_CHECK(
                    text.text(from, to) ==
                    units.mid(at[std::size_t(from)], at[std::size_t(to)] - at[std::size_t(from)]));
                for (int i = from; i < to; ++i) {
                    // A side that cuts only leaves out what meets the area.
                    if (clip == 0)
                        meets[std::size_t(i)] = true;
                    FUZZ_CHECK(meets[std::size_t(i)]);
                }
            }
        }
    }
    return 0;
}
