#include "screens/accessibility.h"

#include "platform/accessibility_bus.h"
#include "platform/clipboard.h"
#include "screens/TablePicture.h"
#include "screens/forms.h"
#include "screens/text.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace accessibility {

namespace {

// Marks the top-level widget of one of the program's windows.
constexpr const char* kWindowMark = "accessibility.window";
// Marks a box that holds a number: the logic::Numeral it is written in, or
// kExpansion for the second method's sum of powers.
constexpr const char* kNumeralMark = "accessibility.numeral";
constexpr int kExpansion = -1;
// The reading of a method that a control's description ends with.
constexpr const char* kReadingMark = "accessibility.reading";

QString joined(const QStringList& parts) {
    QStringList some;
    for (const QString& p : parts)
        if (!p.isEmpty())
            some << p;
    return some.join(QLatin1Char(' '));
}

bool isDecoration(const QObject* object) {
    // The outline behind the main screen's controls and the bar under the
    // written sum carry nothing a listener needs.
    return qobject_cast<const forms::Shape*>(object) || qobject_cast<const forms::Line*>(object);
}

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

// ---------------------------------------------------------------------------
// Announcements: a notification of its own in each window that appears, drawn
// nowhere and never taking the focus, with one line of text in it: a screen
// reader says the notification with its line when it shows, and shows that
// line on a braille display (a notification's name is spoken only, so it has
// none). It shows again for every announcement, the same one again too.

class AnnouncementLine : public QObject {
public:
    explicit AnnouncementLine(QObject* announcer)
        : QObject(announcer) {
        setObjectName(QStringLiteral("announcement line"));
    }
};

// While an announcement waits to be made, the object's "pending" property
// is true.
class Announcer : public QObject {
public:
    explicit Announcer(QWidget* window)
        : QObject(window)
        , line_(new AnnouncementLine(this)) {
        setObjectName(QStringLiteral("announcement"));
    }

    static Announcer* of(QWidget* window) {
        for (QObject* child : window->children())
            if (auto* found = dynamic_cast<Announcer*>(child))
                return found;
        return new Announcer(window);
    }

    void add(const QString& message) {
        if (message.isEmpty())
            return;
        pending_ << message;
        setProperty("pending", true);
        if (pending_.size() == 1)
            QTimer::singleShot(0, this, [this] { flushOnceActive(); });
    }

    const QString& message() const { return message_; }
    QWidget* form() const { return static_cast<QWidget*>(parent()); }
    AnnouncementLine* line() const { return line_; }

protected:
    // The window is active again (a message box over it has closed): the
    // screen reader has been told where the focus is, and hears the
    // announcement after that, not cut off by it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == form() && event->type() == QEvent::WindowActivate) {
            form()->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { flush(); });
        }
        return false;
    }

private:
    void flushOnceActive() {
        if (QApplication::activeModalWidget() || !form()->isActiveWindow()) {
            form()->installEventFilter(this);
            // A window that does not become active is spoken from all the same.
            QTimer::singleShot(1000, this, [this] {
                form()->removeEventFilter(this);
                flush();
            });
            return;
        }
        flush();
    }

    void flush() {
        if (pending_.isEmpty())
            return;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(this);
        QAccessibleInterface* line = QAccessible::queryAccessibleInterface(line_);
        if (iface && !message_.isEmpty()) {
            QAccessibleEvent hidden(iface, QAccessible::ObjectHide);
            QAccessible::updateAccessibility(&hidden);
        }
        message_ = pending_.join(QStringLiteral(". "));
        pending_.clear();
        setProperty("pending", false);
        if (!iface || !line)
            return;
        QAccessibleEvent name(line, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&name);
        QAccessibleEvent shown(iface, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }

    AnnouncementLine* line_;
    QStringList pending_;
    QString message_;
};

QAccessible::State announcementState(const Announcer* announcer) {
    QAccessible::State s;
    s.invisible = announcer->message().isEmpty() || !announcer->form()->isVisible();
    return s;
}

class AnnouncerAccessible : public QAccessibleObject {
public:
    explicit AnnouncerAccessible(Announcer* announcer)
        : QAccessibleObject(announcer) {}

    Announcer* announcer() const { return static_cast<Announcer*>(object()); }

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(announcer()->form());
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(announcer()->line()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == announcer()->line() ? 0 : -1;
    }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return announcementState(announcer()); }
    QRect rect() const override { return {}; }
};

class AnnouncementLineAccessible : public QAccessibleObject {
public:
    explicit AnnouncementLineAccessible(AnnouncementLine* line)
        : QAccessibleObject(line) {}

    Announcer* announcer() const { return static_cast<Announcer*>(object()->parent()); }

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(announcer());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? announcer()->message() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override { return announcementState(announcer()); }
    QRect rect() const override { return {}; }
};

// ---------------------------------------------------------------------------
// A window of the program: a window (a frame) to assistive technology, not a
// filler, with the decoration left out of its children.

QList<QObject*> presentedChildren(const QWidget* window) {
    QList<QObject*> out;
    for (QObject* child : window->children()) {
        if (auto* w = qobject_cast<QWidget*>(child)) {
            if (!w->isWindow() && !isDecoration(w))
                out << w;
        } else if (dynamic_cast<Announcer*>(child)) {
            out << child;
        }
    }
    return out;
}

class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window)
        : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return int(presentedChildren(widget()).size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QObject*> children = presentedChildren(widget());
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || !child->object())
            return -1;
        return int(presentedChildren(widget()).indexOf(child->object()));
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && !widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        return QAccessibleWidget::text(t);
    }
};

// ---------------------------------------------------------------------------
// A frame that holds boxes: a section named by its title, not a panel (which
// some languages call by the same word as a table).

class FrameAccessible : public QAccessibleWidget {
public:
    explicit FrameAccessible(QGroupBox* frame)
        : QAccessibleWidget(frame, QAccessible::Section) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return spoken(static_cast<QGroupBox*>(widget())->title());
        return QAccessibleWidget::text(t);
    }
};

// ---------------------------------------------------------------------------
// A picture that says something: an image with its name and description.

class PictureAccessible : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit PictureAccessible(QWidget* picture)
        : QAccessibleWidget(picture, QAccessible::Graphic) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override { return spoken(QAccessibleWidget::text(t)); }
    QString imageDescription() const override {
        const QString description = text(QAccessible::Description);
        return description.isEmpty() ? text(QAccessible::Name) : description;
    }
    QSize imageSize() const override { return widget()->size(); }
    QPoint imagePosition() const override { return widget()->mapToGlobal(QPoint(0, 0)); }
};

// ---------------------------------------------------------------------------
// The table of the sixteen 4-bit groups: a table with a row for each group
// and a head for each column, and, for a reader that reads it at once, the
// rows in order as its description.

class TableAccessible;

// A cell as a listener hears it: the binary column digit by digit.
QString spokenCell(int row, int column) {
    const QString text = screens::TablePicture::cellText(row, column);
    if (row == 0 || column == 0)
        return spoken(text);
    return screens::toQString(
        logic::SpokenNumber(screens::fromQString(text),
                            column == 2 ? logic::Numeral::Binary : logic::Numeral::Hexadecimal));
}

class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CellAccessible(TableAccessible* table, int row, int column)
        : table_(table)
        , row_(row)
        , column_(column) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return spokenCell(row_, column_);
        if (t == QAccessible::Description && row_ > 0 && table()->object() &&
            static_cast<screens::TablePicture*>(table()->object())->isMarked(row_))
            return QStringLiteral(u"ΤΕΤΡΑΔΑ ΤΟΥ ΑΡΙΘΜΟΥ");
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override {
        return row_ == 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        if (row_ > 0) {
            const auto* picture = static_cast<screens::TablePicture*>(table()->object());
            s.focusable = true;
            s.focused = picture && picture->hasFocus() && picture->currentRow() == row_ &&
                        picture->currentColumn() == column_;
        }
        return s;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    // The table's rows are the sixteen groups; the heads stand above them.
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_ - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    TableAccessible* table_;
    int row_;
    int column_;
};

class TableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    static constexpr int kColumns = screens::TablePicture::kColumns;
    static constexpr int kCells = screens::TablePicture::kRows * kColumns;

    explicit TableAccessible(screens::TablePicture* table)
        : QAccessibleWidget(table, QAccessible::Table) {}
    ~TableAccessible() override {
        for (QAccessible::Id id : ids_)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) {
            QStringList rows;
            for (int r = 1; r < screens::TablePicture::kRows; ++r) {
                QStringList cells;
                for (int c = 0; c < kColumns; ++c)
                    cells << spokenCell(0, c) + QLatin1Char(' ') + spokenCell(r, c);
                rows << cells.join(QStringLiteral(", "));
            }
            return rows.join(QStringLiteral(". ")) + QLatin1Char('.');
        }
        return spoken(QAccessibleWidget::text(t));
    }

    // The heads first, then the rows in order, each from left to right.
    int childCount() const override { return kCells; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= kCells)
            return nullptr;
        auto& id = ids_[std::size_t(index)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new CellAccessible(
                const_cast<TableAccessible*>(this), index / kColumns, index % kColumns));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < kCells; ++i)
            if (ids_[std::size_t(i)] &&
                QAccessible::accessibleInterface(ids_[std::size_t(i)]) == child)
                return i;
        return -1;
    }

    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= rowCount() || column < 0 || column >= kColumns)
            return nullptr;
        return child((row + 1) * kColumns + column);
    }
    // The cell the table's keys are on, while the table has the focus.
    QAccessibleInterface* focusChild() const override {
        const auto* picture = static_cast<const screens::TablePicture*>(widget());
        return picture->hasFocus() ? cellAt(picture->currentRow() - 1, picture->currentColumn())
                                   : nullptr;
    }
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int column) const override {
        return screens::TablePicture::cellText(0, column);
    }
    QString rowDescription(int) const override { return {}; }
    int columnCount() const override { return kColumns; }
    int rowCount() const override { return screens::TablePicture::kRows - 1; }
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    QRect cellRect(int row, int column) const {
        const QRect local =
            static_cast<const screens::TablePicture*>(widget())->shownCellRect(row, column);
        return QRect(widget()->mapToGlobal(local.topLeft()), local.size());
    }

private:
    mutable std::array<QAccessible::Id, kCells> ids_{};
};

bool CellAccessible::isValid() const {
    return table_->isValid();
}
QWindow* CellAccessible::window() const {
    return table_->window();
}
QAccessibleInterface* CellAccessible::parent() const {
    return table_;
}
QRect CellAccessible::rect() const {
    return table_->cellRect(row_, column_);
}
QList<QAccessibleInterface*> CellAccessible::columnHeaderCells() const {
    if (row_ == 0)
        return {};
    return {table_->child(column_)};
}
QAccessibleInterface* CellAccessible::table() const {
    return table_;
}

QAccessibleInterface* factory(const QString&, QObject* object) {
    if (!object)
        return nullptr;
    if (object->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(object);
        if (auto* box = qobject_cast<forms::TextBox*>(widget))
            return new TextBoxAccessible(box);
        if (qobject_cast<forms::Picture*>(widget))
            return new PictureAccessible(widget);
        if (auto* table = qobject_cast<screens::TablePicture*>(widget))
            return new TableAccessible(table);
        if (auto* frame = qobject_cast<QGroupBox*>(widget))
            return new FrameAccessible(frame);
        if (widget->isWindow() && widget->property(kWindowMark).toBool())
            return new WindowAccessible(widget);
        return nullptr;
    }
    if (auto* announcer = dynamic_cast<Announcer*>(object))
        return new AnnouncerAccessible(announcer);
    if (auto* line = dynamic_cast<AnnouncementLine*>(object))
        return new AnnouncementLineAccessible(line);
    return nullptr;
}

// ---------------------------------------------------------------------------
// Moving the focus into a box by the keyboard selects its whole text, and
// moving it out drops the selection. A screen reader told of both says the
// text and "selected" before it names the box, and "text unselected" as the
// focus leaves; the box's own presentation on focus already says that its
// text is selected. So the selection changes that the focus itself makes are
// not told; those the student makes are.

bool focusMoving = false;

class FocusSelection : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) &&
            qobject_cast<forms::TextBox*>(watched)) {
            focusMoving = true;
            QTimer::singleShot(0, this, [] { focusMoving = false; });
        }
        return false;
    }
};

void passOn(QAccessibleEvent* event);

void update(QAccessibleEvent* event) {
    if (event->type() == QAccessible::TextSelectionChanged && focusMoving)
        return;
    if (event->type() == QAccessible::Focus)
        focusMoving = false;
    passOn(event);
}

// To the bridge to assistive technology, which takes the events when no
// handler is installed.
void passOn(QAccessibleEvent* event) {
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(update);
}

} // namespace

void install() {
    static const bool done = [] {
        QAccessible::installFactory(factory);
        QAccessible::installUpdateHandler(update);
        qApp->installEventFilter(new FocusSelection(qApp));
        QLocale::setDefault(QLocale(QLocale::Greek, QLocale::Greece));
        BoxAnswers boxes;
        boxes.rangeExtents = [](QAccessibleInterface* o, int start,
                                int end) -> std::optional<QRect> {
            if (auto* box = dynamic_cast<TextBoxAccessible*>(o))
                return box->rangeRect(start, end);
            return std::nullopt;
        };
        boxes.rangeWithin = [](QAccessibleInterface* o,
                               const QRect& area) -> std::optional<std::pair<int, int>> {
            if (auto* box = dynamic_cast<TextBoxAccessible*>(o))
                return box->rangeWithin(area);
            return std::nullopt;
        };
        boxes.paste = [](QAccessibleInterface* o, int offset) -> std::optional<bool> {
            auto* box = qobject_cast<forms::TextBox*>(o->object());
            if (!box)
                return std::nullopt;
            o->textInterface()->setCursorPosition(offset);
            const QPointer<forms::TextBox> alive(box);
            box->pasteFrom(QClipboard::Clipboard);
            return !alive.isNull();
        };
        superviseBridge(std::move(boxes));
        return true;
    }();
    (void)done;
}

void setWindowName(QWidget* window, const QString& name) {
    window->setProperty(kWindowMark, true);
    window->setAccessibleName(spoken(name));
}

QString spoken(const QString& shown) {
    return screens::toQString(logic::Spoken(screens::fromQString(shown)));
}

void holdsNumber(QLineEdit* box, logic::Numeral numeral) {
    box->setProperty(kNumeralMark, int(numeral));
}

void holdsExpansion(QLineEdit* box) {
    box->setProperty(kNumeralMark, kExpansion);
}

QString spokenValue(const QLineEdit* box) {
    const logic::Text text = screens::fromQString(box->text());
    const QVariant mark = box->property(kNumeralMark);
    if (!mark.isValid())
        return screens::toQString(logic::Spoken(text));
    if (mark.toInt() == kExpansion)
        return screens::toQString(logic::SpokenExpansion(text));
    return screens::toQString(logic::SpokenNumber(text, logic::Numeral(mark.toInt())));
}

void announceResult(QLineEdit* box) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
    const QString name = iface ? iface->text(QAccessible::Name) : spoken(box->accessibleName());
    const QString value = spokenValue(box);
    Announcer::of(box->window())->add(value.isEmpty() ? name : name + QStringLiteral(", ") + value);
}

void cellFocused(screens::TablePicture* table) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(table);
    QAccessibleTableInterface* grid = iface ? iface->tableInterface() : nullptr;
    QAccessibleInterface* cell =
        grid ? grid->cellAt(table->currentRow() - 1, table->currentColumn()) : nullptr;
    if (!cell)
        return;
    QAccessibleEvent focus(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void announce(QWidget* window, const QString& message) {
    Announcer::of(window->window())->add(message);
}

void setReading(QWidget* control, const QString& reading) {
    control->setProperty(kReadingMark, reading);
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control)) {
        QAccessibleEvent changed(iface, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void nameMessageBox(QMessageBox& box, const QString& prompt) {
    // The prompt is said once, with the title, as the box opens; the label
    // that shows it is then not read a second time.
    const QString said = spoken(prompt);
    box.setAccessibleName(joined({spoken(box.windowTitle()) + QLatin1Char(','), said}));
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        label->setAccessibleName(said);
    for (QAbstractButton* button : box.buttons())
        button->setAccessibleName(spoken(button->text()));
}

} // namespace accessibility
