// A text box of the design.
// Every control carries its design name as its object name, and stands at a
// Place of the design (forms/description.h).
#pragma once

#include "forms/declared.h"
#include "forms/design_font.h"
#include "forms/place.h"

#include <QClipboard>
#include <QColor>
#include <QFont>
#include <QLineEdit>

class QLabel;

namespace forms {

// A text box: one line. It takes up to kLongestText UTF-16 units, however
// they come (typed, pasted, dropped or set by the program); a paste or a
// drop that brings more fills the box and leaves the rest.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    // Far above any length that the program's rules tell apart (30 digits,
    // counts of 32767) and above the longest text the program writes into a
    // box itself (the expansion of a 32767-digit text, 414861 characters),
    // yet small enough that a box full of it stays cheap to hold and draw.
    static constexpr int kLongestText = 1 << 19;

    TextBox(QWidget* parent, const char* name, Place place, QFont font, QColor textColor = {},
            Qt::Alignment alignment = Qt::AlignLeft);
    void setLocked(bool locked) { setReadOnly(locked); }
    // Where the caret is drawn in the box, which scrolls a text wider than
    // itself to keep the caret in view. Kept until the text, the caret, the
    // box's size or its scroll (which moves only as the box is drawn)
    // changes: the box measures the whole text before the caret to tell it.
    QRect caretRect() const;
    // Empties the box. Unlike clear() it keeps no undo copy of what was
    // there, which on an entry of millions of characters costs a lot.
    void empty() { setText(QString()); }
    // The label that prompts for this box also names it for screen readers
    // (without the arrow or colon that points at the box).
    void setPrompt(QLabel* label);
    // What Ctrl+V, Shift+Insert, the middle button and the menu's paste do:
    // inserts the clipboard's text (or the selection's) at the cursor, as
    // much of it as there is room for.
    void pasteFrom(QClipboard::Mode mode);

    // From this many characters on, the caret of a box that has the focus
    // stands still: each blink redraws the whole text, which on a box near
    // its bound keeps a good part of a processor busy for as long as the
    // box has the focus.
    static constexpr int kSteadyCaretFrom = 4096;

    ~TextBox() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Room left for an insertion that replaces the selection.
    qsizetype room() const;
    // The caret blinks, or stands still while this box has the focus and a
    // long text.
    void settleCaret();

    // The caret's place, and what it was measured for.
    struct Caret {
        QString text;
        int position = -1;
        QSize size;
        QFont font;
        unsigned drawing = 0;
        QRect rect;
    };
    mutable Caret caret_;
    unsigned drawings_ = 0;
};

// A text box as a window declares it (forms/declared.h).
struct TextBoxLook {
    static constexpr Kind kKind = Kind::TextBox;
    DesignFont font{};
    QColor color{}; // of the text; invalid: the system's
    Qt::Alignment alignment = Qt::AlignLeft;
};
TextBox* makeControl(QWidget& parent, const ControlDesign& design, const TextBoxLook& look);
using TextBoxControl = Declared<TextBox, TextBoxLook>;

} // namespace forms
