#include "forms/accessible_text_box.h"

#include "forms/accessibility_marks.h"
#include "forms/character_text.h"
#include "forms/spoken_text.h"
#include "forms/text.h"
#include "forms/text_box.h"
#include "platform/accessibility_bus.h"
#include "platform/clipboard.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGlyphRun>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace accessibility {

namespace {

bool isSpace(char32_t c) {
    return QChar::isSpace(c);
}

// The direction a character has on its own, as far as where a text may be
// cut goes: left to right, right to left, or neither (digits, spaces,
// punctuation and marks take theirs from what stands around them).
enum class Strong : char { Neither, Left, Right, Explicit };

Strong strongOf(char32_t c) {
    switch (QChar::direction(c)) {
    case QChar::DirL:
        return Strong::Left;
    case QChar::DirR:
    case QChar::DirAL:
        return Strong::Right;
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return Strong::Explicit;
    default:
        return Strong::Neither;
    }
}

// The explicit embeddings, overrides and isolates open at a place in a
// text, counted as the bidirectional algorithm counts them: an opening too
// deep for its levels is only counted, a closing of an embedding closes
// none across an isolate, a closing of an isolate closes the embeddings
// inside it, and a paragraph separator closes all.
class Embeddings {
public:
    explicit Embeddings(bool rightToLeft)
        : levels_{{rightToLeft ? 1 : 0, false}} {}
    bool outside() const {
        return levels_.size() == 1 && overflowIsolates_ == 0 && overflowEmbeddings_ == 0;
    }
    void take(char32_t c) {
        switch (QChar::direction(c)) {
        case QChar::DirLRE:
        case QChar::DirLRO:
            open(false, false);
            break;
        case QChar::DirRLE:
        case QChar::DirRLO:
            open(true, false);
            break;
        case QChar::DirLRI:
            open(false, true);
            break;
        case QChar::DirRLI:
        case QChar::DirFSI:
            // Whichever way the first letter inside sets it, it is open
            // until its closing, counted or too deep.
            open(true, true);
            break;
        case QChar::DirPDF:
            if (overflowIsolates_ > 0)
                break;
            if (overflowEmbeddings_ > 0)
                --overflowEmbeddings_;
            else if (!levels_.back().isolate && levels_.size() >= 2)
                levels_.pop_back();
            break;
        case QChar::DirPDI:
            if (overflowIsolates_ > 0) {
                --overflowIsolates_;
            } else if (isolates_ > 0) {
                overflowEmbeddings_ = 0;
                while (!levels_.back().isolate)
                    levels_.pop_back();
                levels_.pop_back();
                --isolates_;
            }
            break;
        default:
            if (c == QChar::ParagraphSeparator) {
                levels_.resize(1);
                isolates_ = overflowIsolates_ = overflowEmbeddings_ = 0;
            }
            break;
        }
    }

private:
    static constexpr int kDeepest = 125;
    struct Level {
        int level;
        bool isolate;
    };
    void open(bool rightToLeft, bool isolate) {
        const int top = levels_.back().level;
        const int level = rightToLeft ? (top + 1) | 1 : (top + 2) & ~1;
        if (level <= kDeepest && overflowIsolates_ == 0 && overflowEmbeddings_ == 0) {
            levels_.push_back({level, isolate});
            isolates_ += isolate ? 1 : 0;
        } else if (isolate) {
            ++overflowIsolates_;
        } else if (overflowIsolates_ == 0) {
            ++overflowEmbeddings_;
        }
    }
    std::vector<Level> levels_;
    int isolates_ = 0;
    int overflowIsolates_ = 0;
    int overflowEmbeddings_ = 0;
};

// Where a text may be cut into lines that, set side by side, stand as the
// one line would: the places between two characters, by the UTF-16 index of
// the second.
//
// A text with no right-to-left letter, no Arabic digit and no explicit
// direction lies wholly at the base level of a left-to-right line and may be
// cut anywhere: its pieces follow each other from the left. Otherwise a line
// is set in the order of the bidirectional algorithm, and a cut stands
// where the level is the line's own: after a letter of the line's own
// direction, or before one after a letter of the other direction (the
// spaces between take the line's direction), so that no run that is turned
// round crosses the cut, and the pieces follow each other in the line's
// direction. A line takes the spaces after it along: a cut falls after them,
// never before a space or a mark, nor between the halves of a pair.
// Explicit embeddings, overrides and isolates raise the level of what they
// hold: a cut stands only outside all of them, as the bidirectional
// algorithm keeps count of them (and of those too deep to count).
//
// A run of the other direction longer than a line, between a cut before its
// first letter and a cut after its last, is cut between two of its letters
// too: all of it stands one level up, so its pieces follow each other the
// other way, and the spaces after it come after them all. Such a run holds
// nothing that takes the line's level: no letter of the line's direction,
// no tab, no separator of paragraphs, no embedding or isolate; in a
// right-to-left line, no Arabic digit either (a neutral between it and a
// Latin letter would take the line's level).
class Cuts {
public:
    enum Kind : char { None, Base, Inner };
    struct Run {
        int start;   // the index of its first letter
        int end;     // of the cut after it
        int letters; // after its last letter
    };

    Cuts(const QString& text, bool rightToLeft)
        : kinds_(std::size_t(text.size()) + 1, None) {
        const qsizetype n = text.size();
        if (n == 0)
            return; // nowhere to cut, and no characters between the ends
        std::vector<Strong> strong(std::size_t(n), Strong::Neither);
        std::vector<bool> mark(std::size_t(n), false); // a mark, or a pair's second half
        std::vector<bool> space(std::size_t(n), false);
        std::vector<bool> breaking(std::size_t(n), false);  // a space a line may end in
        std::vector<bool> outside(std::size_t(n), true);    // of every embedding and isolate
        std::vector<bool> levelling(std::size_t(n), false); // ends a run of the other direction
        Embeddings embeddings(rightToLeft);
        bool anyOther = false;
        for (qsizetype i = 0; i < n; ++i) {
            char32_t c = text.at(i).unicode();
            qsizetype units = 1;
            if (text.at(i).isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
                c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
                units = 2;
            }
            const QChar::Direction d = QChar::direction(c);
            Strong s = strongOf(c);
            const bool out = embeddings.outside();
            embeddings.take(c);
            if (s == Strong::Right || d == QChar::DirAN || s == Strong::Explicit)
                anyOther = true;
            const QChar::Category category = QChar::category(c);
            const bool isMark = category == QChar::Mark_NonSpacing ||
                                category == QChar::Mark_SpacingCombining ||
                                category == QChar::Mark_Enclosing;
            const bool own = s == (rightToLeft ? Strong::Right : Strong::Left);
            for (qsizetype u = 0; u < units; ++u) {
                const std::size_t at = std::size_t(i + u);
                strong[at] = s;
                mark[at] = isMark || u > 0;
                space[at] = QChar::isSpace(c);
                breaking[at] = space[at] && QChar::decompositionTag(c) != QChar::NoBreak;
                outside[at] = out;
                levelling[at] = own || s == Strong::Explicit || !out || d == QChar::DirS ||
                                d == QChar::DirB || (rightToLeft && d == QChar::DirAN);
            }
            i += units - 1;
        }
        // A tab reaches to the next tab stop from its line's start, which a
        // piece of the line does not know: a text with one is not cut.
        if (text.contains(QLatin1Char('\t')))
            return;
        if (!anyOther && !rightToLeft) {
            std::fill(kinds_.begin() + 1, kinds_.end() - 1, Base);
            return;
        }
        const Strong own = rightToLeft ? Strong::Right : Strong::Left;
        const Strong other = rightToLeft ? Strong::Left : Strong::Right;
        const auto letter = [&](qsizetype i, Strong of) {
            return strong[std::size_t(i)] == of && !mark[std::size_t(i)] && outside[std::size_t(i)];
        };
        // The last character but spaces is a letter of the line's direction,
        // or one of the other direction with only spaces a line ends in
        // after it.
        bool afterOwn = false;
        bool afterOther = false;
        for (qsizetype j = 1; j < n; ++j) {
            const std::size_t before = std::size_t(j - 1);
            if (!space[before])
                afterOwn = letter(j - 1, own);
            if (!breaking[before])
                afterOther = letter(j - 1, other);
            if (mark[std::size_t(j)] || space[std::size_t(j)])
                continue;
            if (afterOwn || (afterOther && letter(j, own)))
                kinds_[std::size_t(j)] = Base;
        }
        // Runs of the other direction longer than a line: from a cut before
        // a letter of theirs to a cut before a letter of the line's (or the
        // end), with nothing between that takes the line's level, and a
        // letter of theirs and spaces a line ends in last.
        for (qsizetype s = 1; s < n; ++s) {
            if (kinds_[std::size_t(s)] != Base || !letter(s, other))
                continue;
            qsizetype e = s;
            while (e < n && !levelling[std::size_t(e)])
                ++e;
            if (e < n && !(kinds_[std::size_t(e)] == Base && letter(e, own)))
                continue;
            qsizetype last = e;
            while (last > s && breaking[std::size_t(last - 1)])
                --last;
            if (!letter(last - 1, other) || e - s <= kLongRun)
                continue;
            for (qsizetype j = s + 1; j < last; ++j)
                if (letter(j, other) && letter(j - 1, other))
                    kinds_[std::size_t(j)] = Inner;
            // At the text's end Qt keeps the spaces after a line it did not
            // have to end with its glyphs: the run's last line ends at its
            // last letter, and the spaces follow as that line's.
            runs_.push_back({int(s), int(e < n ? e : last), int(last)});
            s = e - 1;
        }
    }
    const std::vector<Run>& runs() const { return runs_; }
    // The last cut after `from` and at most at `to`; else the first after
    // `to`; else the end. Inside a long run of the other direction, one of
    // its own, up to its end; outside, none of them.
    int before(int from, int to) const {
        int n = int(kinds_.size()) - 1;
        Kind inside = Base;
        const auto after = std::upper_bound(runs_.begin(), runs_.end(), from,
                                            [](int i, const Run& r) { return i < r.start; });
        if (after != runs_.begin() && from < std::prev(after)->end) {
            n = std::prev(after)->end;
            inside = Inner;
        }
        to = std::min(to, n);
        for (int j = to; j > from; --j)
            if (kinds_[std::size_t(j)] == Base || kinds_[std::size_t(j)] == inside)
                return j;
        for (int j = to + 1; j < n; ++j)
            if (kinds_[std::size_t(j)] == Base || kinds_[std::size_t(j)] == inside)
                return j;
        return n;
    }

    // Longer than this, a run of the other direction is cut inside.
    static constexpr int kLongRun = 256;

private:
    std::vector<Kind> kinds_;
    std::vector<Run> runs_;
};

// A box's text laid out in the box's font, as the box lays it out, once for
// each text. Qt measures a place on a line by adding up every glyph before
// it, so the text is laid out as lines of a few hundred characters each, cut
// where the pieces set side by side stand as the one line would (Cuts): the
// glyphs are shaped for the whole text at once as before, and a place costs
// a short line's measure. What an embedding or an isolate holds stays on
// one line, which costs in proportion to its length.
//
// Each line is its glyphs and the spaces it ends in, which Qt sets apart:
// the glyphs are drawn from the line's left edge without them, and a caret
// among them stands at the line's end in its direction. The glyphs and the
// spaces of every line are placed from the left in the line's direction;
// the lines of a long run of the the other direction the other way, the
// spaces after the run after them all.
class BoxLayout {
public:
    BoxLayout(const QString& text, const QFont& font)
        : layout_(text, font)
        , rightToLeft_(text.isRightToLeft()) {
        QTextOption option;
        option.setTextDirection(rightToLeft_ ? Qt::RightToLeft : Qt::LeftToRight);
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        measureTabs(text, font, option);
        const Cuts cuts(text, rightToLeft_);
        std::vector<int> group; // the long run of the other direction each line is in
        if (!layOutInPieces(option, cuts) || !grouped(cuts, group)) {
            layOutAsOneLine(option);
            measure();
            group.assign(lines_.size(), -1);
        }
        const int count = int(lines_.size());
        // From the left: the lines from the first from left to right, from
        // the last from right to left; a group's lines the other way.
        for (int i = 0; i < count;) {
            int k = rightToLeft_ ? count - 1 - i : i;
            int j = i + 1; // past the group
            while (j < count && group[std::size_t(k)] >= 0 &&
                   group[std::size_t(rightToLeft_ ? count - 1 - j : j)] == group[std::size_t(k)])
                ++j;
            const int lastOfGroup = rightToLeft_ ? count - 1 - i : j - 1;
            if (rightToLeft_)
                place(lastOfGroup, true);
            for (int m = j - 1; m >= i; --m)
                place(rightToLeft_ ? count - 1 - m : m, false);
            if (!rightToLeft_)
                place(lastOfGroup, true);
            i = j;
        }
        for (const Line& line : lines_)
            firsts_.push_back(line.first);
    }
    // The x of the caret before the UTF-16 index, from the text's start.
    qreal x(int index) const {
        int k = lineOf(index);
        // An edge where two lines meet is the end of the first, as on one
        // line: where directions meet there, the start of the second may
        // stand at its other side.
        if (k > 0 && index == firsts_[std::size_t(k)])
            --k;
        if (k < 0)
            return 0;
        const Line& line = lines_[std::size_t(k)];
        return fromCaret(k, layout_.lineAt(k).cursorToX(index), index >= line.spacesFrom);
    }
    // Where the character at the UTF-16 index is drawn, from its left to its
    // right, from the text's start: where its glyphs are, with the marks on
    // it. The edges of the caret before and after it are not its place: where
    // directions meet, the caret's place belongs to the run it comes from,
    // and stands at the other end of the run the character is in.
    std::pair<qreal, qreal> place(int index) const {
        const int k = lineOf(index);
        if (k < 0)
            return {0, 0};
        const int start = clusterStart(k, index);
        return span(k, start, clusterEnd(k, start));
    }
    // Where the characters from `from` to `to` are drawn: from the left of
    // the leftmost to the right of the rightmost.
    std::pair<qreal, qreal> place(int from, int to) const {
        if (from >= to)
            return {x(from), x(from)};
        std::pair<qreal, qreal> all = place(from);
        const auto add = [&all](std::pair<qreal, qreal> p) {
            all = {std::min(all.first, p.first), std::max(all.second, p.second)};
        };
        add(place(to - 1));
        const int first = lineOf(from);
        const int last = lineOf(to - 1);
        for (int k = first; k <= last; ++k) {
            const Line& line = lines_[std::size_t(k)];
            const int start = clusterStart(k, std::max(from, line.first));
            int end = std::min(to, line.end);
            if (end < line.end && !layout_.isValidCursorPosition(end))
                end = clusterEnd(k, end);
            if (start == line.first && end == line.end) {
                add({line.glyphsLeft, line.glyphsLeft + line.glyphs});
                if (line.spaces > 0)
                    add({line.spacesLeft, line.spacesLeft + line.spaces});
            } else {
                add(span(k, start, end));
            }
        }
        return all;
    }
    // The UTF-16 index of the first unit of the character drawn at x from
    // the text's start; -1 for none.
    int characterAt(qreal x) const {
        if (blocks_.empty() || x < 0 || x >= width())
            return -1;
        const Block& block = blockAt(x);
        const int k = block.line;
        const Line& line = lines_[std::size_t(k)];
        const int from = block.spaces ? line.spacesFrom : line.first;
        const int to = block.spaces ? line.end : line.spacesFrom;
        const auto holds = [&](int c) {
            if (c < from || c >= to)
                return false;
            const auto [left, right] = place(c);
            return x >= left && x < right;
        };
        // Qt finds the character, or one beside it in the order of reading;
        // else it is looked for among those near it.
        const int found =
            layout_.lineAt(k).xToCursor(toCaret(block, x), QTextLine::CursorOnCharacter);
        for (const int c : {found, found - 1, found + 1})
            if (holds(c))
                return clusterStart(k, c);
        const int end = std::min(to, found + kPiece);
        for (int c = clusterStart(k, std::max(from, found - kPiece)); c < end; c = clusterEnd(k, c))
            if (holds(c))
                return c;
        return -1;
    }
    qreal width() const { return blocks_.empty() ? 0 : blocks_.back().right; }
    int units() const { return int(layout_.text().size()); }
    // The characters that `holds` takes by their place (its left and right
    // from the text's start), among those drawn from `left` to `right`: as
    // runs of UTF-16 indexes, in the order of the text. `holds` takes every
    // place that stands a pixel inside that span and none that stands a pixel
    // outside it. A line's glyphs, or its spaces, that stand so are taken or
    // left whole; only those cut by a side are asked character by character
    // (on a line laid out whole, in pieces first).
    std::vector<std::pair<int, int>> within(qreal left, qreal right,
                                            const std::function<bool(qreal, qreal)>& holds) const {
        std::vector<std::pair<int, int>> runs;
        const auto inside = [&](qreal a, qreal b) { return a >= left + 1 && b <= right - 1; };
        const auto outside = [&](qreal a, qreal b) { return b <= left - 1 || a >= right + 1; };
        // The whole clusters from `from` to `to` on line k, asked of one by
        // one. On a line longer than two pieces, where each answer of Qt's
        // goes over the whole line, they are taken in eighths down to a few
        // clusters first: an eighth stands where its glyphs and the carets
        // at its ends stand (a tab or a character drawn as nothing at an end
        // reaches to the caret there).
        const std::function<void(int, int, int)> walk = [&](int k, int from, int to) {
            const Line& line = lines_[std::size_t(k)];
            if (line.end - line.first <= 2 * kPiece || to - from <= 8 ||
                clusterEnd(k, from) >= to) {
                for (int c = from; c < to;) {
                    const int end = clusterEnd(k, c);
                    const auto [a, b] = span(k, c, end);
                    if (holds(a, b))
                        runs.push_back({c, end});
                    c = end;
                }
                return;
            }
            const int step = (to - from) / 8;
            qreal caret = x(from);
            for (int a = from; a < to;) {
                const int b =
                    a + step >= to ? to : std::max(clusterStart(k, a + step), clusterEnd(k, a));
                const qreal next = x(b);
                const auto [l, r] = span(k, a, b);
                const qreal ll = std::min({l, caret, next});
                const qreal rr = std::max({r, caret, next});
                if (inside(ll, rr))
                    runs.push_back({a, b});
                else if (!outside(ll, rr))
                    walk(k, a, b);
                caret = next;
                a = b;
            }
        };
        const auto first = std::lower_bound(blocks_.begin(), blocks_.end(), left - 1,
                                            [](const Block& b, qreal at) { return b.right < at; });
        for (auto block = first; block != blocks_.end() && block->left <= right + 1; ++block) {
            const Line& line = lines_[std::size_t(block->line)];
            const int from = block->spaces ? line.spacesFrom : line.first;
            const int to = block->spaces ? line.end : line.spacesFrom;
            if (from >= to || outside(block->left, block->right))
                continue;
            if (inside(block->left, block->right))
                runs.push_back({from, to});
            else
                walk(block->line, from, to);
        }
        std::sort(runs.begin(), runs.end());
        std::vector<std::pair<int, int>> joined;
        for (const auto& run : runs)
            if (!joined.empty() && run.first <= joined.back().second)
                joined.back().second = std::max(joined.back().second, run.second);
            else
                joined.push_back(run);
        return joined;
    }

private:
    // A line's length, in UTF-16 units.
    static constexpr int kPiece = 256;

    struct Line {
        int first = 0;        // UTF-16 index of its first character
        int end = 0;          // and of the one after its last
        int spacesFrom = 0;   // of the first of the spaces Qt sets apart
        qreal glyphs = 0;     // the width of its glyphs
        qreal spaces = 0;     // and of those spaces
        qreal glyphsLeft = 0; // where they stand from the text's left
        qreal spacesLeft = 0;
    };
    // What is drawn from the left, one after the other: a line's glyphs, or
    // the spaces it ends in.
    struct Block {
        qreal left;
        qreal right;
        int line;
        bool spaces;
    };

    // Lines that end at cuts; false where Qt ends one elsewhere.
    bool layOutInPieces(QTextOption option, const Cuts& cuts) {
        option.setWrapMode(QTextOption::WrapAnywhere);
        layout_.setTextOption(option);
        const int n = int(layout_.text().size());
        bool cutAsAsked = true;
        layout_.beginLayout();
        for (int start = 0; start < n && cutAsAsked;) {
            QTextLine line = layout_.createLine();
            const int end = cuts.before(start, start + kPiece);
            // Qt counts a line's columns in clusters: a letter with its
            // marks, a pair.
            int columns = 0;
            for (int i = start; i < end; ++i)
                columns += layout_.isValidCursorPosition(i) ? 1 : 0;
            line.setNumColumns(columns);
            // Where Qt ends a line elsewhere, it is asked again with the
            // difference.
            for (int tries = 0; tries < 4 && line.textStart() + line.textLength() != end; ++tries) {
                columns = std::max(1, columns + end - (line.textStart() + line.textLength()));
                line.setNumColumns(columns);
            }
            // Qt may end it at another cut, one that could have been asked.
            const int reached = line.textStart() + line.textLength();
            cutAsAsked =
                reached > start && (reached == n || cuts.before(start, reached) == reached);
            start = reached;
        }
        layout_.endLayout();
        return cutAsAsked;
    }
    void layOutAsOneLine(QTextOption option) {
        option.setWrapMode(QTextOption::NoWrap);
        layout_.setTextOption(option);
        layout_.beginLayout();
        QTextLine line = layout_.createLine();
        if (line.isValid())
            line.setNumColumns(std::numeric_limits<int>::max());
        layout_.endLayout();
    }

    // Which long run of the other direction each line is in, if any; false
    // where the last line of one does not end in its last letter and the
    // spaces Qt sets apart.
    bool grouped(const Cuts& cuts, std::vector<int>& group) {
        measure();
        const auto& runs = cuts.runs();
        group.assign(lines_.size(), -1);
        for (std::size_t k = 0, r = 0; k < lines_.size(); ++k) {
            const Line& line = lines_[k];
            while (r < runs.size() && runs[r].end <= line.first)
                ++r;
            if (r == runs.size() || runs[r].start > line.first)
                continue;
            group[k] = int(r);
            if (line.end >= runs[r].end && line.spacesFrom != runs[r].letters)
                return false;
        }
        return true;
    }
    void measure() {
        lines_.assign(std::size_t(layout_.lineCount()), Line{});
        for (int k = 0; k < layout_.lineCount(); ++k)
            measure(k);
    }
    // A line's glyphs and spaces. Its glyphs reach as far as Qt paints the
    // selection of them all: Qt's own width of a line that does not end in
    // spaces adds the part of its last glyph that stands out past the
    // glyph's advance (a pixel for an Arabic ain or lam), which is no part of
    // where the next line begins and would add up over many lines.
    void measure(int k) {
        const QTextLine line = layout_.lineAt(k);
        Line& m = lines_[std::size_t(k)];
        m.first = line.textStart();
        m.end = line.textStart() + line.textLength();
        for (const QGlyphRun& run : line.glyphRuns())
            m.glyphs = std::max(m.glyphs, run.boundingRect().right());
        const QString& text = layout_.text();
        m.spacesFrom = m.end;
        while (m.spacesFrom > m.first && text.at(m.spacesFrom - 1).isSpace() &&
               text.at(m.spacesFrom - 1).decompositionTag() != QChar::NoBreak)
            --m.spacesFrom;
        if (m.spacesFrom < m.end && line.glyphRuns(m.end - 1, 1).isEmpty())
            m.spaces = std::abs(line.cursorToX(m.spacesFrom) - line.cursorToX(m.end));
        else
            m.spacesFrom = m.end;
        // A tab has no glyph: where one stands at an end of the line (the
        // first in a right-to-left line, the last in a left-to-right one,
        // with nothing drawn beyond it), the line reaches to its far edge.
        const auto first = tabFrom(m.first);
        const auto end = tabFrom(m.spacesFrom);
        if (first != end) {
            for (const auto& [index, width] : {*first, *std::prev(end)}) {
                const qreal begins = line.cursorToX(index);
                m.glyphs = std::max(m.glyphs, rightToLeft_ ? begins - m.spaces : begins + width);
            }
        }
    }
    // The width of each tab: from where it begins to the next tab stop,
    // counted from the start of the text. Qt's caret on either side of a
    // tab inside a line stands at its start; only at the end of a line does
    // the caret after it stand at its other edge. The text from just after
    // one tab (a tab stop) to the end of the next is laid out alone, where
    // that tab ends the line: the same characters, at the same widths.
    void measureTabs(const QString& text, const QFont& font, const QTextOption& option) {
        QTextOption alone = option;
        alone.setWrapMode(QTextOption::NoWrap);
        for (qsizetype from = 0, tab = text.indexOf(QLatin1Char('\t')); tab >= 0;
             from = tab + 1, tab = text.indexOf(QLatin1Char('\t'), from)) {
            QTextLayout stretch(text.mid(from, tab + 1 - from), font);
            stretch.setTextOption(alone);
            stretch.beginLayout();
            QTextLine line = stretch.createLine();
            line.setNumColumns(std::numeric_limits<int>::max());
            stretch.endLayout();
            const int last = int(tab - from);
            tabs_.push_back({int(tab), std::abs(line.cursorToX(last + 1) - line.cursorToX(last))});
        }
    }
    // The first tab at the UTF-16 index or after it.
    std::vector<std::pair<int, qreal>>::const_iterator tabFrom(int index) const {
        return std::lower_bound(tabs_.begin(), tabs_.end(), index,
                                [](const std::pair<int, qreal>& t, int i) { return t.first < i; });
    }
    qreal tabWidth(int index) const {
        const auto at = tabFrom(index);
        return at != tabs_.end() && at->first == index ? at->second : 0;
    }
    // Places line k's glyphs, or its spaces, next from the left.
    void place(int k, bool spaces) {
        Line& line = lines_[std::size_t(k)];
        const qreal left = blocks_.empty() ? 0 : blocks_.back().right;
        (spaces ? line.spacesLeft : line.glyphsLeft) = left;
        blocks_.push_back({left, left + (spaces ? line.spaces : line.glyphs), k, spaces});
    }
    // The x from the text's start of x of the caret on line k, among its
    // spaces or among its glyphs; and back.
    qreal fromCaret(int k, qreal x, bool amongSpaces) const {
        const Line& line = lines_[std::size_t(k)];
        amongSpaces = amongSpaces && line.spaces > 0;
        if (rightToLeft_)
            return amongSpaces ? line.spacesLeft + x : line.glyphsLeft + x - line.spaces;
        return amongSpaces ? line.spacesLeft + x - line.glyphs : line.glyphsLeft + x;
    }
    qreal toCaret(const Block& block, qreal x) const {
        const Line& line = lines_[std::size_t(block.line)];
        if (rightToLeft_)
            return block.spaces ? x - line.spacesLeft : x - line.glyphsLeft + line.spaces;
        return block.spaces ? x - line.spacesLeft + line.glyphs : x - line.glyphsLeft;
    }

    int lineOf(int index) const {
        const auto after = std::upper_bound(firsts_.begin(), firsts_.end(), index);
        return int(after - firsts_.begin()) - 1;
    }
    // What is drawn at x from the text's start, the nearest at either end.
    const Block& blockAt(qreal x) const {
        const auto after = std::upper_bound(blocks_.begin(), blocks_.end(), x,
                                            [](qreal at, const Block& b) { return at < b.left; });
        return after == blocks_.begin() ? blocks_.front() : *std::prev(after);
    }
    // The first UTF-16 index of the cluster (a character with the marks on
    // it) that the index is in, on line k: no line is cut inside one.
    int clusterStart(int k, int index) const {
        const int first = lines_[std::size_t(k)].first;
        while (index > first && !layout_.isValidCursorPosition(index))
            --index;
        return index;
    }
    // The UTF-16 index after the cluster that begins at `start` on line k.
    int clusterEnd(int k, int start) const {
        const int end = lines_[std::size_t(k)].end;
        int index = start + 1;
        while (index < end && !layout_.isValidCursorPosition(index))
            ++index;
        return index;
    }
    // Where the whole clusters from `from` to `to` on line k stand, from the
    // text's start: the selection Qt paints over their glyphs. The spaces Qt
    // sets apart have no glyphs: they are where the caret among them is, and
    // so is a ligature cut between its characters, shared out as the caret
    // shares it within the one run it is in.
    std::pair<qreal, qreal> span(int k, int from, int to) const {
        const QTextLine line = layout_.lineAt(k);
        const Line& m = lines_[std::size_t(k)];
        qreal left = std::numeric_limits<qreal>::max();
        qreal right = std::numeric_limits<qreal>::lowest();
        const auto add = [&](qreal a, qreal b) {
            left = std::min({left, a, b});
            right = std::max({right, a, b});
        };
        // A tab reaches from where it begins to the next tab stop, in the
        // direction of the text: at the text's level, whatever holds it.
        if (to == from + 1 && layout_.text().at(from) == QLatin1Char('\t')) {
            const qreal begins = fromCaret(k, line.cursorToX(from), from >= m.spacesFrom);
            const qreal width = tabWidth(from);
            return rightToLeft_ ? std::pair{begins - width, begins}
                                : std::pair{begins, begins + width};
        }
        const int glyphsTo = std::min(to, m.spacesFrom);
        if (from < glyphsTo) {
            const QList<QGlyphRun> runs = line.glyphRuns(from, glyphsTo - from);
            const bool split = std::any_of(runs.begin(), runs.end(), [](const QGlyphRun& r) {
                return r.flags().testFlag(QGlyphRun::SplitLigature);
            });
            for (const QGlyphRun& run : runs)
                add(m.glyphsLeft + run.boundingRect().left(),
                    m.glyphsLeft + run.boundingRect().right());
            // A cluster that shares its glyphs with its neighbours: a
            // ligature's share is between the carets, where they stand on
            // its glyphs. Characters drawn as nothing share the glyph beside
            // them, and the carets between them may stand far from it, where
            // directions meet, or on one of its edges.
            if (split) {
                const qreal a = fromCaret(k, line.cursorToX(from), false);
                const qreal b = fromCaret(k, line.cursorToX(glyphsTo), false);
                if (std::abs(a - b) >= 0.5 && std::min(a, b) >= left - 0.5 &&
                    std::max(a, b) <= right + 0.5) {
                    left = std::min(a, b);
                    right = std::max(a, b);
                }
            }
        }
        const int spacesFrom = std::max(from, m.spacesFrom);
        if (spacesFrom < to)
            add(fromCaret(k, line.cursorToX(spacesFrom), true),
                fromCaret(k, line.cursorToX(to), true));
        // What is drawn as nothing (a direction's mark) is where the caret
        // before it is.
        if (left > right)
            add(x(from), x(from));
        return {left, right};
    }

    QTextLayout layout_;
    bool rightToLeft_;
    std::vector<std::pair<int, qreal>> tabs_; // each tab's UTF-16 index and width
    std::vector<Line> lines_;
    std::vector<int> firsts_;   // each line's first UTF-16 index
    std::vector<Block> blocks_; // from the left
};

// What assistive technology asks of one text of a box, made when it is first
// asked: its characters, and its layout in the box's font.
class TextAnswers {
public:
    // The answers for the box's text as it is now.
    const TextAnswers& of(const QLineEdit& box) {
        const QString now = box.text();
        // The same text is the same buffer: the copy kept here keeps the box
        // from changing it in place.
        if (!characters_ || text_.constData() != now.constData() || text_.size() != now.size()) {
            text_ = now;
            characters_.emplace(
                std::u16string_view(reinterpret_cast<const char16_t*>(text_.utf16()),
                                    std::size_t(text_.size())),
                &isSpace);
            layout_.reset();
        }
        if (layout_ && font_ != box.font())
            layout_.reset();
        font_ = box.font();
        return *this;
    }
    const QString& text() const { return text_; }
    const CharacterText& characters() const { return *characters_; }
    const BoxLayout& layout() const {
        if (!layout_)
            layout_ = std::make_unique<BoxLayout>(text_, font_);
        return *layout_;
    }

private:
    QString text_;
    QFont font_;
    std::optional<CharacterText> characters_;
    mutable std::unique_ptr<BoxLayout> layout_;
};

// The text as the box shows it: shifted to where the box draws it. The box's
// own caret tells the shift, since the box scrolls a text wider than itself
// to keep the caret in view.
class DrawnText {
public:
    DrawnText(const forms::TextBox& box, const TextAnswers& answers)
        : layout_(answers.layout()) {
        shift_ = box.caretRect().center().x() - layout_.x(box.cursorPosition());
    }
    // The UTF-16 index of the character drawn at x in the box; -1 for none.
    int characterAt(int x) const { return layout_.characterAt(x - shift_); }
    // Where the characters from the UTF-16 index `from` to `to` are drawn in
    // the box, from left to right.
    std::pair<qreal, qreal> place(int from, int to) const {
        const auto [left, right] = layout_.place(from, to);
        return {shift_ + left, shift_ + right};
    }
    // The characters drawn from `left` to `right` in the box whose place in
    // the box `holds` takes, as runs of UTF-16 indexes in the order of the
    // text (as BoxLayout::within).
    std::vector<std::pair<int, int>> within(qreal left, qreal right,
                                            const std::function<bool(qreal, qreal)>& holds) const {
        return layout_.within(left - shift_, right - shift_,
                              [&](qreal a, qreal b) { return holds(shift_ + a, shift_ + b); });
    }

private:
    const BoxLayout& layout_;
    qreal shift_ = 0;
};

// The offset of the character that holds the UTF-16 index: Qt may give a
// place between the halves of a pair as a character's start (where no font
// shapes the script), which toOffset counts as the character after it.
int holding(const CharacterText& characters, int index) {
    const int offset = characters.toOffset(index);
    return characters.toIndex(offset) > index ? offset - 1 : offset;
}

// ---------------------------------------------------------------------------
// A text box. Qt's own interface for a line edit gives text attributes over an
// empty run at every offset (start and end both at the offset). A screen
// reader that joins the runs to find the line it speaks then stops one
// character short of the end. Asked for a word, a sentence or a line at the
// very end of the text, Qt's interface never returns at all. This one answers
// every way of asking with whole runs and the whole text.

class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit TextBoxAccessible(QLineEdit* box)
        : QAccessibleWidget(box, QAccessible::EditableText) {}

    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }
    const forms::TextBox& textBox() const { return *static_cast<forms::TextBox*>(box()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return box()->text();
        // The name is the prompt's, the description the tooltip's and the
        // method's reading, all in the listener's form. The value is heard
        // once, from the text itself.
        if (t == QAccessible::Name)
            return spoken(QAccessibleWidget::text(t));
        if (t == QAccessible::Description)
            return joined(
                {spoken(QAccessibleWidget::text(t)), box()->property(kReadingMark).toString()});
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value) {
            replaceText(0, characterCount(), text);
            return;
        }
        QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !box()->isReadOnly();
        s.readOnly = box()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    // The box's name is its prompt, without the arrow or the colon that
    // point at the box; the label beside it is not read a second time.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto all = QAccessibleWidget::relations(match);
        all.erase(std::remove_if(all.begin(), all.end(),
                                 [](const auto& r) { return r.second & QAccessible::Label; }),
                  all.end());
        return all;
    }

    // -- text ---------------------------------------------------------------

    // The box's text as it is now, counted in characters and laid out.
    const TextAnswers& now() const { return answers_.of(*box()); }
    const CharacterText& characters() const { return now().characters(); }

    int characterCount() const override { return characters().size(); }

    QString text(int startOffset, int endOffset) const override {
        const TextAnswers& a = now();
        const int n = a.characters().size();
        if (endOffset < 0 || endOffset > n)
            endOffset = n;
        startOffset = std::clamp(startOffset, 0, endOffset);
        const int from = a.characters().toIndex(startOffset);
        return a.text().mid(from, a.characters().toIndex(endOffset) - from);
    }

    int cursorPosition() const override { return characters().toOffset(box()->cursorPosition()); }
    void setCursorPosition(int position) override {
        box()->setCursorPosition(characters().toIndex(position));
    }

    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !box()->hasSelectedText())
            return;
        const int start = box()->selectionStart();
        *startOffset = characters().toOffset(start);
        *endOffset = characters().toOffset(start + box()->selectionLength());
    }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0)
            box()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex != 0)
            return;
        const int from = characters().toIndex(startOffset);
        box()->setSelection(from, characters().toIndex(endOffset) - from);
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override {
        return around(offset, type, 0, startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override {
        return around(offset, type, -1, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override {
        return around(offset, type, +1, startOffset, endOffset);
    }

    // One run over the whole text, in Greek.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        const int n = characterCount();
        *startOffset = 0;
        *endOffset = n;
        if (offset < 0 || offset > n) {
            *startOffset = *endOffset = -1;
            return {};
        }
        return QStringLiteral("language:%1;").arg(QLatin1String(kLanguage));
    }

    // Where a character is drawn, and which character is drawn at a point:
    // the text laid out as the box lays it out, and placed where the box has
    // scrolled it (or centred it).
    QRect characterRect(int offset) const override { return rangeRect(offset, offset + 1); }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = box()->mapFromGlobal(point);
        const QRect area = textArea();
        if (local.y() < area.top() || local.y() > area.bottom())
            return -1;
        const TextAnswers& a = now();
        const DrawnText drawn(textBox(), a);
        const int index = drawn.characterAt(local.x());
        return index < 0 ? -1 : holding(a.characters(), index);
    }

    // Where the characters from start to end are drawn, on the screen.
    QRect rangeRect(int startOffset, int endOffset) const {
        const TextAnswers& a = now();
        const CharacterText& c = a.characters();
        startOffset = std::clamp(startOffset, 0, c.size());
        endOffset = std::clamp(endOffset, startOffset, c.size());
        if (startOffset == endOffset)
            return {};
        const DrawnText drawn(textBox(), a);
        const auto [from, to] = drawn.place(c.toIndex(startOffset), c.toIndex(endOffset));
        const QRect area = textArea();
        // Rounded at its edges, so that ranges side by side meet.
        const int left = qRound(from);
        const QRect local(left, area.top(), qRound(to) - left, area.height());
        return QRect(box()->mapToGlobal(local.topLeft()), local.size());
    }
    // The characters the box shows in an area of the screen, as runs of
    // offsets in the order of the text: those whose place (as characterRect
    // gives it) meets the area where the box shows its text, less those cut
    // by the sides `clipX` and `clipY` name (as inSpan).
    std::vector<std::pair<int, int>> rangeWithin(const QRect& screenArea, unsigned clipX,
                                                 unsigned clipY) const {
        const TextAnswers& a = now();
        const CharacterText& c = a.characters();
        const QRect band = textArea(); // all the box shows of its text
        const QRect local(box()->mapFromGlobal(screenArea.topLeft()), screenArea.size());
        if (c.size() == 0 || local.isEmpty() ||
            !inSpan(band.top(), band.bottom() + 1, local.top(), local.bottom() + 1, clipY))
            return {};
        const int left = std::max(local.left(), band.left());
        const int right = std::min(local.right(), band.right()) + 1;
        if (left >= right)
            return {};
        const DrawnText drawn(textBox(), a);
        // In whole pixels, rounded as characterRect rounds them.
        const auto held = drawn.within(left, right, [&](qreal from, qreal to) {
            const int l = qRound(from);
            const int r = qRound(to);
            return inSpan(l, r, left, right, 0) &&
                   inSpan(l, r, local.left(), local.right() + 1, clipX);
        });
        // In whole characters: a run that begins between the halves of a
        // pair names the pair it begins in.
        std::vector<std::pair<int, int>> ranges;
        for (const auto& [from, to] : held) {
            const int start = holding(c, from);
            const int end = c.toOffset(to);
            if (!ranges.empty() && start <= ranges.back().second)
                ranges.back().second = std::max(ranges.back().second, end);
            else
                ranges.push_back({start, end});
        }
        return ranges;
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        box()->setCursorPosition(characters().toIndex(endIndex));
        box()->setCursorPosition(characters().toIndex(startIndex));
    }

    // -- editing ------------------------------------------------------------

    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    // Whatever comes in is cut to the room left, in whole characters, before
    // it is joined to what the box holds.
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (!writable())
            return;
        const TextAnswers& a = now();
        const QString v = a.text();
        const int from = a.characters().toIndex(startOffset);
        const int to = std::max(from, a.characters().toIndex(endOffset));
        const qsizetype room = box()->maxLength() - (v.size() - (to - from));
        box()->setText(v.left(from) + forms::cutToRoom(text, room) + v.mid(to));
    }

    // Neither locked nor dimmed: a box that takes input.
    bool writable() const { return !box()->isReadOnly() && box()->isEnabled(); }

private:
    // The unit of `type` at the offset (step 0), before it (-1) or after it
    // (+1); -2 is the caret's offset, -1 the end of the text.
    QString around(int offset, QAccessible::TextBoundaryType type, int step, int* startOffset,
                   int* endOffset) const {
        const CharacterText& c = characters();
        if (offset == -2)
            offset = cursorPosition();
        if (offset == -1)
            offset = c.size();
        const CharacterText::Unit unit =
            type == QAccessible::CharBoundary   ? CharacterText::Unit::Character
            : type == QAccessible::WordBoundary ? CharacterText::Unit::Word
                                                : CharacterText::Unit::Whole;
        const CharacterText::Run run = c.around(offset, unit, step);
        *startOffset = run.start;
        *endOffset = run.end;
        return run.start < run.end ? text(run.start, run.end) : QString();
    }

    // The band of the box in which its text is drawn.
    QRect textArea() const {
        QStyleOptionFrame option;
        option.initFrom(box());
        option.rect = box()->contentsRect();
        option.lineWidth =
            box()->hasFrame()
                ? box()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box())
                : 0;
        QRect area = box()->style()->subElementRect(QStyle::SE_LineEditContents, &option, box());
        return area.marginsRemoved(box()->textMargins());
    }

    mutable TextAnswers answers_;
};

} // namespace

QAccessibleInterface* textBoxInterface(forms::TextBox* box) {
    return new TextBoxAccessible(box);
}

std::optional<QRect> textBoxRangeRect(QAccessibleInterface* iface, int start, int end) {
    if (auto* box = dynamic_cast<TextBoxAccessible*>(iface))
        return box->rangeRect(start, end);
    return std::nullopt;
}

std::optional<std::vector<std::pair<int, int>>>
textBoxRangeWithin(QAccessibleInterface* iface, const QRect& area, unsigned clipX, unsigned clipY) {
    if (auto* box = dynamic_cast<TextBoxAccessible*>(iface))
        return box->rangeWithin(area, clipX, clipY);
    return std::nullopt;
}

} // namespace accessibility
