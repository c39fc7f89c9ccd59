#include "forms/accessible_text_box.h"

#include "forms/accessibility_marks.h"
#include "forms/character_text.h"
#include "forms/spoken_text.h"
#include "forms/text.h"
#include "forms/text_box.h"
#include "platform/clipboard.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGlyphRun>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>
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
// after a letter of the line's own direction: its level is the line's own,
// so no run that is turned round crosses the cut, and the pieces follow
// each other in the line's direction. Spaces after such a letter lie at the
// line's level too, and a line takes them along: the cut falls after them,
// never before a space or a mark, nor between the halves of a pair. Explicit
// embeddings, overrides and isolates raise the level of what they hold: a
// cut stands only after such a letter and its spaces outside all of them,
// where the level is the line's own again, as the bidirectional algorithm
// keeps count of them (and of those too deep to count).
class Cuts {
public:
    enum Kind : char { None, Base };

    Cuts(const QString& text, bool rightToLeft)
        : kinds_(std::size_t(text.size()) + 1, None) {
        const qsizetype n = text.size();
        std::vector<Strong> strong(std::size_t(n), Strong::Neither);
        std::vector<bool> mark(std::size_t(n), false); // a mark, or a pair's second half
        std::vector<bool> space(std::size_t(n), false);
        std::vector<bool> outside(std::size_t(n), true); // of every embedding and isolate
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
            outside[std::size_t(i)] = embeddings.outside();
            embeddings.take(c);
            if (s == Strong::Right || d == QChar::DirAN || s == Strong::Explicit)
                anyOther = true;
            const QChar::Category category = QChar::category(c);
            const bool isMark = category == QChar::Mark_NonSpacing ||
                                category == QChar::Mark_SpacingCombining ||
                                category == QChar::Mark_Enclosing;
            for (qsizetype u = 0; u < units; ++u) {
                strong[std::size_t(i + u)] = s;
                mark[std::size_t(i + u)] = isMark || u > 0;
                space[std::size_t(i + u)] = QChar::isSpace(c);
            }
            i += units - 1;
        }
        if (!anyOther && !rightToLeft) {
            std::fill(kinds_.begin() + 1, kinds_.end() - 1, Base);
            return;
        }
        // A line takes the spaces after it along, so a cut falls after them.
        const Strong own = rightToLeft ? Strong::Right : Strong::Left;
        bool afterOwn = false; // the last character but spaces is of the line's direction
        for (qsizetype j = 1; j < n; ++j) {
            const std::size_t before = std::size_t(j - 1);
            if (!space[before])
                afterOwn = strong[before] == own && !mark[before] && outside[before];
            if (afterOwn && !mark[std::size_t(j)] && !space[std::size_t(j)])
                kinds_[std::size_t(j)] = Base;
        }
    }
    bool none() const { return uncut_; }
    Kind at(int index) const { return kinds_[std::size_t(index)]; }
    // The last cut after `from` and at most at `to`; else the first after
    // `to`; else the end.
    int before(int from, int to) const {
        const int n = int(kinds_.size()) - 1;
        to = std::min(to, n);
        for (int j = to; j > from; --j)
            if (kinds_[std::size_t(j)] != None)
                return j;
        for (int j = to + 1; j < n; ++j)
            if (kinds_[std::size_t(j)] != None)
                return j;
        return n;
    }

private:
    std::vector<Kind> kinds_;
    bool uncut_ = false;
};

// A box's text laid out in the box's font, as the box lays it out, once for
// each text. Qt measures a place on a line by adding up every glyph before
// it, so the text is laid out as lines of a few hundred characters each, cut
// where the pieces set side by side stand as the one line would (Cuts): the
// glyphs are shaped for the whole text at once as before, and a place costs
// a short line's measure. A long run of the other direction's letters
// without one of the line's own between them stays on one longer line, and
// so does what an embedding or an isolate holds: they cost in proportion to
// their length.
class BoxLayout {
public:
    BoxLayout(const QString& text, const QFont& font)
        : layout_(text, font) {
        const bool rightToLeft = text.isRightToLeft();
        QTextOption option;
        option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        const Cuts cuts(text, rightToLeft);
        if (cuts.none() || !layOutInPieces(option, cuts))
            layOutAsOneLine(option);
        // The lines in the order they stand from the left.
        std::vector<int> order;
        for (int i = 0; i < layout_.lineCount(); ++i)
            order.push_back(rightToLeft ? layout_.lineCount() - 1 - i : i);
        lefts_.assign(std::size_t(layout_.lineCount()), 0);
        widths_.assign(std::size_t(layout_.lineCount()), 0);
        glyphsFrom_.assign(std::size_t(layout_.lineCount()), 0);
        edges_.push_back(0);
        // A line's width is where its edge at a cut stands (a line's start
        // from right to left, its end from left to right): Qt's own width of
        // a line that does not end in spaces adds the part of its last glyph
        // that stands out past the glyph's advance (a pixel for an Arabic
        // ain or lam), which is no part of where the next line begins and
        // would add up over many lines.
        const int last = layout_.lineCount() - 1;
        for (const int k : order) {
            const QTextLine line = layout_.lineAt(k);
            qreal width = line.naturalTextWidth();
            if (rightToLeft && k > 0)
                width = line.cursorToX(line.textStart());
            else if (!rightToLeft && k < last)
                width = line.cursorToX(line.textStart() + line.textLength());
            lefts_[std::size_t(k)] = edges_.back();
            widths_[std::size_t(k)] = width;
            glyphsFrom_[std::size_t(k)] = rightToLeft ? trailingSpaces(line) : 0;
            byEdge_.push_back(k);
            edges_.push_back(edges_.back() + width);
        }
        for (int i = 0; i < layout_.lineCount(); ++i)
            firsts_.push_back(layout_.lineAt(i).textStart());
    }
    // The x of the edge before the UTF-16 index, from the text's start.
    qreal x(int index) const {
        int k = lineOf(index);
        // An edge where two lines meet is the end of the first, as on one
        // line: where directions meet there, the start of the second may
        // stand at its other side.
        if (k > 0 && index == firsts_[std::size_t(k)])
            --k;
        if (k < 0)
            return 0;
        return lefts_[std::size_t(k)] + layout_.lineAt(k).cursorToX(index);
    }
    // The UTF-16 index of the character at x from the text's start, or of
    // the edge nearest to it.
    int indexAt(qreal x) const {
        if (byEdge_.empty())
            return 0;
        const int k = lineAtX(x);
        return layout_.lineAt(k).xToCursor(x - lefts_[std::size_t(k)],
                                           QTextLine::CursorOnCharacter);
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
            const QTextLine line = layout_.lineAt(k);
            const int lineEnd = line.textStart() + line.textLength();
            const int start = clusterStart(k, std::max(from, line.textStart()));
            int end = std::min(to, lineEnd);
            if (end < lineEnd && !layout_.isValidCursorPosition(end))
                end = clusterEnd(k, end);
            if (start == line.textStart() && end == lineEnd)
                add({lefts_[std::size_t(k)], lefts_[std::size_t(k)] + widths_[std::size_t(k)]});
            else
                add(span(k, start, end));
        }
        return all;
    }
    // The UTF-16 index of the first unit of the character drawn at x from
    // the text's start; -1 for none.
    int characterAt(qreal x) const {
        if (byEdge_.empty() || x < 0 || x >= width())
            return -1;
        const int k = lineAtX(x);
        const QTextLine line = layout_.lineAt(k);
        const auto holds = [&](int c) {
            if (c < line.textStart() || c >= line.textStart() + line.textLength())
                return false;
            const auto [left, right] = place(c);
            return x >= left && x < right;
        };
        // Qt finds the character, or one beside it in the order of reading;
        // else it is looked for among those near it.
        const int found = line.xToCursor(x - lefts_[std::size_t(k)], QTextLine::CursorOnCharacter);
        for (const int c : {found, found - 1, found + 1})
            if (holds(c))
                return clusterStart(k, c);
        const int end = std::min(line.textStart() + line.textLength(), found + kPiece);
        for (int c = clusterStart(k, std::max(line.textStart(), found - kPiece)); c < end;
             c = clusterEnd(k, c))
            if (holds(c))
                return c;
        return -1;
    }
    qreal width() const { return edges_.back(); }
    int units() const { return int(layout_.text().size()); }

private:
    // A line's length, in UTF-16 units.
    static constexpr int kPiece = 256;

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
            int columns = end - start;
            line.setNumColumns(columns);
            // Where Qt ends a line elsewhere (its columns need not be the
            // characters one for one), it is asked again with the difference.
            for (int tries = 0; tries < 4 && line.textStart() + line.textLength() != end; ++tries) {
                columns = std::max(1, columns + end - (line.textStart() + line.textLength()));
                line.setNumColumns(columns);
            }
            const int reached = line.textStart() + line.textLength();
            cutAsAsked = reached == n || (reached > start && cuts.at(reached) != Cuts::None);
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

    int lineOf(int index) const {
        const auto after = std::upper_bound(firsts_.begin(), firsts_.end(), index);
        return int(after - firsts_.begin()) - 1;
    }
    // The line that x from the text's start falls in, the nearest at either end.
    int lineAtX(qreal x) const {
        const auto after = std::upper_bound(edges_.begin() + 1, edges_.end() - 1, x);
        return byEdge_[std::size_t(after - edges_.begin()) - 1];
    }
    // The first UTF-16 index of the cluster (a character with the marks on
    // it) that the index is in, on line k: no line is cut inside one.
    int clusterStart(int k, int index) const {
        const int first = layout_.lineAt(k).textStart();
        while (index > first && !layout_.isValidCursorPosition(index))
            --index;
        return index;
    }
    // The UTF-16 index after the cluster that begins at `start` on line k.
    int clusterEnd(int k, int start) const {
        const QTextLine line = layout_.lineAt(k);
        const int end = line.textStart() + line.textLength();
        int index = start + 1;
        while (index < end && !layout_.isValidCursorPosition(index))
            ++index;
        return index;
    }
    // Where the glyphs of the whole clusters from `from` to `to` on line k
    // stand, from the text's start: the selection Qt paints over them. A
    // ligature cut between its characters is shared out as the caret shares
    // it, within the one run it is in.
    std::pair<qreal, qreal> span(int k, int from, int to) const {
        const QTextLine line = layout_.lineAt(k);
        qreal left = std::numeric_limits<qreal>::max();
        qreal right = std::numeric_limits<qreal>::lowest();
        bool split = false;
        for (const QGlyphRun& run : line.glyphRuns(from, to - from)) {
            left = std::min(left, run.boundingRect().left());
            right = std::max(right, run.boundingRect().right());
            split = split || run.flags().testFlag(QGlyphRun::SplitLigature);
        }
        qreal shift = lefts_[std::size_t(k)];
        if (split || left > right) {
            const qreal a = line.cursorToX(from);
            const qreal b = line.cursorToX(to);
            left = std::min(a, b);
            right = std::max(a, b);
        } else {
            shift += glyphsFrom_[std::size_t(k)];
        }
        return {shift + left, shift + right};
    }
    // The width of the spaces a right-to-left line ends in, where Qt sets
    // them apart from its glyphs: they stand at the line's left, and its
    // glyphs are drawn from its left edge as if they were not there.
    qreal trailingSpaces(const QTextLine& line) const {
        const QString& text = layout_.text();
        const int end = line.textStart() + line.textLength();
        int spaces = end;
        while (spaces > line.textStart() && text.at(spaces - 1).isSpace() &&
               text.at(spaces - 1).decompositionTag() != QChar::NoBreak)
            --spaces;
        if (spaces == end || !line.glyphRuns(end - 1, 1).isEmpty())
            return 0;
        return line.cursorToX(spaces);
    }

    QTextLayout layout_;
    std::vector<int> firsts_;   // each line's first UTF-16 index
    std::vector<qreal> lefts_;  // each line's left edge from the text's left
    std::vector<qreal> widths_; // and its width
    // where Qt's glyphs of each line begin, from the line's left edge
    std::vector<qreal> glyphsFrom_;
    std::vector<int> byEdge_;  // the lines from the left
    std::vector<qreal> edges_; // their left edges, then the right end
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
    // The x in the box of the edge before the UTF-16 index.
    qreal x(int index) const { return shift_ + layout_.x(index); }
    // The UTF-16 index of the character drawn at x in the box; -1 for none.
    int characterAt(int x) const { return layout_.characterAt(x - shift_); }
    // Where the characters from the UTF-16 index `from` to `to` are drawn in
    // the box, from left to right.
    std::pair<qreal, qreal> place(int from, int to) const {
        const auto [left, right] = layout_.place(from, to);
        return {shift_ + left, shift_ + right};
    }
    // The UTF-16 index of the edge nearest to x, within the text.
    int edgeAt(qreal x) const { return layout_.indexAt(x - shift_); }

private:
    const BoxLayout& layout_;
    qreal shift_ = 0;
};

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
        return index < 0 ? -1 : a.characters().toOffset(index);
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
    // The characters drawn in an area of the screen.
    std::pair<int, int> rangeWithin(const QRect& screenArea) const {
        const QRect area = textArea();
        const QRect local(box()->mapFromGlobal(screenArea.topLeft()), screenArea.size());
        const TextAnswers& a = now();
        const CharacterText& c = a.characters();
        if (c.size() == 0 || local.bottom() < area.top() || local.top() > area.bottom())
            return {0, 0};
        const DrawnText drawn(textBox(), a);
        int from = drawn.edgeAt(local.left());
        int to = drawn.edgeAt(local.right() + 1);
        if (from > to)
            std::swap(from, to);
        // Edges nearest to the sides: a character partly inside counts.
        if (from > 0 && drawn.x(from) > local.left())
            --from;
        if (to < c.units() && drawn.x(to) < local.right())
            ++to;
        const int start = c.toOffset(from);
        const int end = c.toOffset(to);
        if (start == end || drawn.x(c.toIndex(end)) <= local.left() ||
            drawn.x(c.toIndex(start)) > local.right())
            return {0, 0};
        return {start, end};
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

std::optional<std::pair<int, int>> textBoxRangeWithin(QAccessibleInterface* iface,
                                                      const QRect& area) {
    if (auto* box = dynamic_cast<TextBoxAccessible*>(iface))
        return box->rangeWithin(area);
    return std::nullopt;
}

} // namespace accessibility
