#include "forms/text_box.h"

#include "forms/scale.h"
#include "forms/theme.h"
#include "platform/clipboard.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QRegularExpression>
#include <QStyleHints>

namespace forms {

TextBox::TextBox(QWidget* parent, const char* name, Place p, QFont font, QColor textColor,
                 Qt::Alignment alignment)
    : QLineEdit(parent) {
    setObjectName(QLatin1String(name));
    setGeometry(twipsRect(p));
    setFont(font);
    // A plain line edit stops at 32767 characters, too close to the lengths
    // the checks tell apart.
    setMaxLength(kLongestText);
    setAlignment(alignment | Qt::AlignVCenter);
    setTextColor(this, QPalette::Text, textColor);
    connect(this, &QLineEdit::textChanged, this, [this] { settleCaret(); });
}

namespace {

// The box whose caret stands still, and the flash time to give back when it
// no longer does. Only the box with the focus shows a caret, so the
// application's flash time is that box's alone meanwhile.
TextBox* steadyCaretBox = nullptr;
int flashTimeToRestore = 0;

} // namespace

TextBox::~TextBox() {
    if (steadyCaretBox == this) {
        steadyCaretBox = nullptr;
        QGuiApplication::styleHints()->setCursorFlashTime(flashTimeToRestore);
    }
}

void TextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    settleCaret();
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    settleCaret();
}

QRect TextBox::caretRect() const {
    const QString now = text();
    // The same text is the same buffer: the copy kept here keeps the box
    // from changing it in place.
    if (caret_.text.constData() != now.constData() || caret_.text.size() != now.size() ||
        caret_.position != cursorPosition() || caret_.size != size() || caret_.font != font() ||
        caret_.drawing != drawings_ || now.isEmpty()) {
        caret_ = {now, cursorPosition(), size(), font(), drawings_, cursorRect()};
    }
    return caret_.rect;
}

void TextBox::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    // Drawing scrolls the text to keep the caret in view.
    ++drawings_;
}

void TextBox::settleCaret() {
    QStyleHints* hints = QGuiApplication::styleHints();
    const bool steady = hasFocus() && text().size() >= kSteadyCaretFrom;
    if (steady && steadyCaretBox == nullptr) {
        steadyCaretBox = this;
        flashTimeToRestore = hints->cursorFlashTime();
        hints->setCursorFlashTime(0);
    } else if (!steady && steadyCaretBox == this) {
        steadyCaretBox = nullptr;
        hints->setCursorFlashTime(flashTimeToRestore);
    }
}

void TextBox::setPrompt(QLabel* label) {
    static const QRegularExpression pointer(QStringLiteral("\\s*(-->|:)\\s*$"));
    setAccessibleName(label->text().trimmed().remove(pointer));
    label->setBuddy(this);
}

qsizetype TextBox::room() const {
    return maxLength() - (text().size() - selectedText().size());
}

// Every way text comes in from outside is cut to the room here, before the
// line edit sees it: the line edit's own cut copies the rest of the text once
// for every character it keeps.
void TextBox::pasteFrom(QClipboard::Mode mode) {
    if (isReadOnly())
        return;
    const QString text = clipboardText(mode, room());
    if (!text.isEmpty() || hasSelectedText())
        insert(text);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Paste && !isReadOnly()) {
        pasteFrom(QClipboard::Clipboard);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TextBox::contextMenuEvent(QContextMenuEvent* event) {
    // The menu is the box's child: when the window goes while the menu is
    // open, the menu goes with the box, and neither is touched after.
    const QPointer<QMenu> menu(createStandardContextMenu());
    // The line edit's own entry, known by the paste keys it shows.
    const QString keys =
        QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* action : menu->actions()) {
        if (action->text().endsWith(keys)) {
            action->disconnect();
            connect(action, &QAction::triggered, this,
                    [this] { pasteFrom(QClipboard::Clipboard); });
        }
    }
    menu->exec(event->globalPos());
    delete menu;
}

void TextBox::dropEvent(QDropEvent* event) {
    const QMimeData* dropped = event->mimeData();
    const qsizetype roomForDrop = maxLength() - text().size();
    if (isReadOnly() || !dropped || !dropped->hasText() || dropped->text().size() <= roomForDrop) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData cut;
    cut.setText(cutToRoom(dropped->text(), roomForDrop));
    QDropEvent inside(event->position(), event->possibleActions(), &cut, event->buttons(),
                      event->modifiers());
    QLineEdit::dropEvent(&inside);
    event->setDropAction(inside.dropAction());
    event->setAccepted(inside.isAccepted());
}

TextBox* makeControl(QWidget& parent, const ControlDesign& design, const TextBoxLook& look) {
    return new TextBox(&parent, design.name, design.place, look.font.in(parent), look.color,
                       look.alignment);
}

} // namespace forms
