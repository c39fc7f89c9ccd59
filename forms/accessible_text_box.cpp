#include "forms/accessible_text_box.h"

#include "forms/accessibility_marks.h"
#include "forms/spoken_text.h"
#include "forms/text.h"
#include "forms/text_box.h"
#include "platform/clipboard.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace accessibility {

namespace {

// ---------------------------------------------------------------------------
// Offsets. Assistive technology counts characters (code points); a QString
// counts UTF-16 units. Every offset that crosses the interface is converted.

int toOffset(const QString& text, int index) {
    index = std::clamp(index, 0, int(text.size()));
    int offset = 0;
    for (int i = 0; i < index; ++i, ++offset)
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    return offset;
}

int toIndex(const QString& text, int offset) {
    int index = 0;
    for (int o = 0; o < offset && index < text.size(); ++o) {
        if (text.at(index).isHighSurrogate() && index + 1 < text.size() &&
            text.at(index + 1).isLowSurrogate())
            ++index;
        ++index;
    }
    return index;
}

// A box's text laid out in the box's font, as the box lays it out. Laying out
// a full box takes a good part of a second, so the layout is kept until the
// text or the font changes.
class BoxLayout {
public:
    const QTextLine& of(const QLineEdit& box) {
        if (!layout_ || text_ != box.text() || font_ != box.font()) {
            text_ = box.text();
            font_ = box.font();
            layout_ = std::make_unique<QTextLayout>(text_, font_);
            layout_->beginLayout();
            line_ = layout_->createLine();
            layout_->endLayout();
        }
        return line_;
    }

private:
    QString text_;
    QFont font_;
    std::unique_ptr<QTextLayout> layout_;
    QTextLine line_;
};

// The text as the box shows it: shifted to where the box draws it. The box's
// own caret tells the shift, since the box scrolls a text wider than itself
// to keep the caret in view.
class DrawnText {
public:
    DrawnText(const forms::TextBox& box, BoxLayout& layout)
        : line_(layout.of(box)) {
        shift_ = box.caretRect().center().x() - line_.cursorToX(box.cursorPosition());
    }
    // The x in the box of the edge before the UTF-16 index.
    qreal x(int index) const { return shift_ + line_.cursorToX(index); }
    // The UTF-16 index of the character drawn at x in the box; -1 for none.
    int characterAt(int x) const {
        const qreal along = x - shift_;
        if (along < 0 || along >= line_.naturalTextWidth())
            return -1;
        return line_.xToCursor(along, QTextLine::CursorOnCharacter);
    }
    // The UTF-16 index of the edge nearest to x, within the text.
    int edgeAt(qreal x) const { return line_.xToCursor(x - shift_, QTextLine::CursorOnCharacter); }

private:
    const QTextLine& line_;
    qreal shift_ = 0;
};

struct Segment {
    int start = 0;
    int end = 0;
};

// The text cut at one kind of boundary, in character offsets. A box holds one
// line, so a line, a paragraph and a sentence are the whole text; a word runs
// from its first character to the first character of the next word.
std::vector<Segment> segments(const std::u32string& chars, QAccessible::TextBoundaryType type) {
    const int n = int(chars.size());
    std::vector<Segment> out;
    if (n == 0)
        return out;
    switch (type) {
    case QAccessible::CharBoundary:
        for (int i = 0; i < n; ++i)
            out.push_back({i, i + 1});
        break;
    case QAccessible::WordBoundary: {
        const auto space = [&](int i) { return QChar::isSpace(chars[std::size_t(i)]); };
        int start = 0;
        int i = 0;
        while (i < n && space(i))
            ++i;
        while (i < n) {
            while (i < n && !space(i))
                ++i;
            while (i < n && space(i))
                ++i;
            out.push_back({start, i});
            start = i;
        }
        if (out.empty())
            out.push_back({0, n});
        break;
    }
    default:
        out.push_back({0, n});
        break;
    }
    return out;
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

    QString value() const { return box()->text(); }

    int characterCount() const override { return toOffset(value(), int(value().size())); }

    QString text(int startOffset, int endOffset) const override {
        const QString v = value();
        const int n = toOffset(v, int(v.size()));
        if (endOffset < 0 || endOffset > n)
            endOffset = n;
        startOffset = std::clamp(startOffset, 0, endOffset);
        const int from = toIndex(v, startOffset);
        return v.mid(from, toIndex(v, endOffset) - from);
    }

    int cursorPosition() const override { return toOffset(value(), box()->cursorPosition()); }
    void setCursorPosition(int position) override {
        box()->setCursorPosition(toIndex(value(), position));
    }

    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !box()->hasSelectedText())
            return;
        const int start = box()->selectionStart();
        *startOffset = toOffset(value(), start);
        *endOffset = toOffset(value(), start + box()->selectedText().size());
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
        const int from = toIndex(value(), startOffset);
        box()->setSelection(from, toIndex(value(), endOffset) - from);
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
        const DrawnText drawn(textBox(), layout_);
        const int index = drawn.characterAt(local.x());
        return index < 0 ? -1 : toOffset(value(), index);
    }

    // Where the characters from start to end are drawn, on the screen.
    QRect rangeRect(int startOffset, int endOffset) const {
        const QString v = value();
        const int n = characterCount();
        startOffset = std::clamp(startOffset, 0, n);
        endOffset = std::clamp(endOffset, startOffset, n);
        if (startOffset == endOffset)
            return {};
        const DrawnText drawn(textBox(), layout_);
        const qreal from = drawn.x(toIndex(v, startOffset));
        const qreal to = drawn.x(toIndex(v, endOffset));
        const QRect area = textArea();
        // Rounded at its edges, so that ranges side by side meet.
        const int left = qRound(std::min(from, to));
        const QRect local(left, area.top(), qRound(std::max(from, to)) - left, area.height());
        return QRect(box()->mapToGlobal(local.topLeft()), local.size());
    }
    // The characters drawn in an area of the screen.
    std::pair<int, int> rangeWithin(const QRect& screenArea) const {
        const QRect area = textArea();
        const QRect local(box()->mapFromGlobal(screenArea.topLeft()), screenArea.size());
        if (value().isEmpty() || local.bottom() < area.top() || local.top() > area.bottom())
            return {0, 0};
        const DrawnText drawn(textBox(), layout_);
        const QString v = value();
        int from = drawn.edgeAt(local.left());
        int to = drawn.edgeAt(local.right() + 1);
        if (from > to)
            std::swap(from, to);
        // Edges nearest to the sides: a character partly inside counts.
        if (from > 0 && drawn.x(from) > local.left())
            --from;
        if (to < v.size() && drawn.x(to) < local.right())
            ++to;
        const int start = toOffset(v, from);
        const int end = toOffset(v, to);
        if (start == end || drawn.x(toIndex(v, end)) <= local.left() ||
            drawn.x(toIndex(v, start)) > local.right())
            return {0, 0};
        return {start, end};
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        box()->setCursorPosition(toIndex(value(), endIndex));
        box()->setCursorPosition(toIndex(value(), startIndex));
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
        const QString v = value();
        const int from = toIndex(v, startOffset);
        const int to = std::max(from, toIndex(v, endOffset));
        const qsizetype room = box()->maxLength() - (v.size() - (to - from));
        box()->setText(v.left(from) + forms::cutToRoom(text, room) + v.mid(to));
    }

    // Neither locked nor dimmed: a box that takes input.
    bool writable() const { return !box()->isReadOnly() && box()->isEnabled(); }

private:
    // The unit of `type` at the offset (step 0), before it (-1) or after it
    // (+1). At the end of the text the last unit is the one "at" it, except
    // for a character: there is none.
    QString around(int offset, QAccessible::TextBoundaryType type, int step, int* startOffset,
                   int* endOffset) const {
        const std::u32string chars = value().toStdU32String();
        const int n = int(chars.size());
        *startOffset = *endOffset = -1;
        if (offset == -2)
            offset = cursorPosition();
        if (offset == -1)
            offset = n;
        if (offset < 0 || offset > n)
            return {};
        const std::vector<Segment> parts = segments(chars, type);
        int at = -1;
        for (int i = 0; i < int(parts.size()); ++i)
            if (parts[std::size_t(i)].start <= offset && offset < parts[std::size_t(i)].end)
                at = i;
        if (at < 0) { // the end of the text, or an empty text
            if (type == QAccessible::CharBoundary || parts.empty()) {
                at = int(parts.size());
            } else {
                at = int(parts.size()) - 1;
            }
        }
        const int wanted = at + step;
        if (wanted < 0 || wanted >= int(parts.size())) {
            *startOffset = *endOffset = (wanted < 0 ? 0 : n);
            return {};
        }
        const Segment s = parts[std::size_t(wanted)];
        *startOffset = s.start;
        *endOffset = s.end;
        return text(s.start, s.end);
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

    mutable BoxLayout layout_;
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
