#include "screens/forms.h"

#include "pictures/pictures.h"
#include "platform/clipboard.h"
#include "platform/desktop.h"
#include "platform/fonts.h"
#include "screens/accessibility.h"
#include "screens/fonts.h"
#include "screens/placement.h"
#include "screens/theme.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QSvgRenderer>
#include <QThread>
#include <QWindow>

#include <algorithm>
#include <cmath>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <memory>

namespace forms {

int pixels(double twips) {
    return static_cast<int>(std::lround(twips * designScale() / kTwipsPerPixel));
}

int scaledPixels(int pixels) {
    return std::max(1, static_cast<int>(std::lround(pixels * designScale())));
}

QRect twipsRect(double left, double top, double width, double height) {
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

namespace {

const QString kDesignFamily = QStringLiteral("MS Sans Serif");

// Liberation Sans has the proportions of the design's font and Greek capitals;
// DejaVu Sans is wider, so it is only the last resort.
const QStringList kStandIns = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                               QStringLiteral("DejaVu Sans")};

void registerStandIns() {
    static const bool done = [] {
        QFont::insertSubstitutions(kDesignFamily, kStandIns);
        return true;
    }();
    (void)done;
}

QRect place(const Place& p) {
    return twipsRect(p.left, p.top, p.width, p.height);
}

void setTextColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
    if (!color.isValid())
        return;
    // The design's colour is for the enabled control; disabled, it is dimmed
    // as the system dims any other.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, role, color);
    palette.setColor(QPalette::Inactive, role, color);
    widget->setPalette(palette);
}

} // namespace

QFont designFont(double points, bool bold, bool underline) {
    registerStandIns();
    QFont font(kDesignFamily);
    // A point is 20 twips, so at 15 twips a pixel it is 4/3 of a pixel.
    // Drawn smaller, a font goes down to the whole pixel below, never up: a
    // caption must not grow against its shrunken control.
    const double size = points * 20.0 / kTwipsPerPixel * designScale();
    font.setPixelSize(std::max(1, static_cast<int>(std::floor(size + 1e-6))));
    font.setBold(bold);
    font.setUnderline(underline);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QString standInFamily() {
    return QFontInfo(designFont(12)).family();
}

// ---------------------------------------------------------------------------
// Runtime

Runtime::Runtime(QString applicationTitle, QObject* parent)
    : QObject(parent)
    , title_(std::move(applicationTitle)) {
    registerStandIns();
    provideFonts();
    accessibility::install();
    reportMissingGreekFont();
#ifdef __GLIBC__
    // Blocks of 128 KiB and more are mapped on their own and go back to the
    // system when they are freed. Left to itself, glibc raises that
    // threshold to the size of the largest such block freed so far, so the
    // buffers of one large paste would then come from the heap and stay
    // resident long after the text has gone.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &Runtime::focusMoved);
}

Runtime::~Runtime() = default;

void Runtime::messageBox(const QString& prompt) {
    if (ended_)
        return;
    // The box is a child of the active window, and that window may be
    // unloaded while the box waits (assistive technology can press the
    // window's buttons): the box then goes with it, so it is never owned
    // here as well.
    QPointer<QMessageBox> box = new QMessageBox(QMessageBox::NoIcon, title_, prompt,
                                                QMessageBox::Ok, QApplication::activeWindow());
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::ApplicationModal);
    box->setPalette(designPalette());
    // No icon anywhere in the box, not even the theme's one on the button.
    box->button(QMessageBox::Ok)->setIcon(QIcon());
    sendBehind();
    accessibility::nameMessageBox(*box, prompt);
    box->exec();
    delete box;
}

void Runtime::end() {
    if (ended_)
        return;
    ended_ = true;
    // Unloading a window removes it from the list, so take them from the back.
    while (!loaded_.empty())
        loaded_.back()->unload();
    emit finished();
}

void Runtime::loaded(Window* window) {
    loaded_.push_back(window);
}

void Runtime::unloaded(Window* window) {
    loaded_.erase(std::remove(loaded_.begin(), loaded_.end(), window), loaded_.end());
    stack_.erase(std::remove(stack_.begin(), stack_.end(), window), stack_.end());
    if (loaded_.empty() && !ended_) {
        ended_ = true;
        emit finished();
        return;
    }
    windowsChanged();
}

void Runtime::windowsChanged() {
    if (ended_ || reachCheckDue_)
        return;
    reachCheckDue_ = true;
    QTimer::singleShot(0, this, [this] {
        reachCheckDue_ = false;
        keepOneWithinReach();
    });
}

void Runtime::keepOneWithinReach() {
    if (ended_)
        return;
    for (const Window* w : loaded_)
        if (w->withinReach())
            return;
    // Nothing left in the task bar or on the screen: the windows that have
    // no task-bar entry (the start screen) come back, since nothing else
    // would lead the user to them.
    for (Window* w : loaded_)
        if (w->isVisible() && !w->taskbarEntry_)
            w->bringBack();
}

// ---------------------------------------------------------------------------
// Window

// The top-level widget of a loaded window; its close box goes to its owner.
class Window::FormWidget : public QWidget {
public:
    explicit FormWidget(Window& owner)
        : owner_(owner) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        // The owner decides; the widget itself goes with an unload.
        event->ignore();
        if (!owner_.runtime().ended())
            owner_.onCloseBox();
    }
    // Minimised, or put away by the window system (a show-desktop request).
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange)
            owner_.runtime().windowsChanged();
        QWidget::changeEvent(event);
    }
    void hideEvent(QHideEvent* event) override {
        // Withdrawn by the program (not minimised by the window system), it
        // comes up again as its flags ask, in no state asked before.
        if (!event->spontaneous())
            owner_.keptBehind_ = false;
        owner_.runtime().windowsChanged();
        owner_.runtime().focusLeft(&owner_);
        QWidget::hideEvent(event);
    }

private:
    Window& owner_;
};

// Which window is in front, and which has the keyboard: here too.
Window* Runtime::windowOf(const QWindow* handle) const {
    if (!handle)
        return nullptr;
    for (Window* w : loaded_)
        if (w->form_->windowHandle() == handle)
            return w;
    return nullptr;
}

void Runtime::focusMoved(QWindow* focus) {
    if (ended_ || !focus)
        return;
    Window* window = windowOf(focus);
    focused_ = window;
    if (window && window->opensBehind_) {
        if (QWidget* box = QApplication::activeModalWidget()) {
            // The box blocks every window: it stays in front and keeps the
            // keyboard, and the window behind stays behind it.
            box->raise();
            box->activateWindow();
            return;
        }
        // Brought forward by the user: in front like any other window.
        if (window->keptBehind_) {
            keepBehind(window->form_, false);
            window->keptBehind_ = false;
        }
        window->form_->raise();
        cameForward(window);
        return;
    }
    // Another window of the program, or one of its message boxes.
    sendBehind();
    if (window)
        cameForward(window);
}

void Runtime::sendBehind() {
    for (Window* w : loaded_) {
        if (!w->opensBehind_ || !w->isVisible())
            continue;
        // Asked once: the window system keeps it there until told otherwise.
        if (!w->keptBehind_) {
            keepBehind(w->form_, true);
            w->keptBehind_ = true;
        }
        stack_.erase(std::remove(stack_.begin(), stack_.end(), w), stack_.end());
        stack_.insert(stack_.begin(), w);
    }
}

void Runtime::cameForward(Window* window) {
    stack_.erase(std::remove(stack_.begin(), stack_.end(), window), stack_.end());
    stack_.push_back(window);
}

void Runtime::focusLeft(Window* window) {
    if (ended_ || window != focused_ || handOverDue_)
        return;
    handOverDue_ = true;
    QTimer::singleShot(0, this, [this] {
        handOverDue_ = false;
        handOverFocus();
    });
}

void Runtime::handOverFocus() {
    // A message box that opened meanwhile has the keyboard to itself.
    if (ended_ || QApplication::activeModalWidget())
        return;
    for (auto w = stack_.rbegin(); w != stack_.rend(); ++w) {
        if ((*w)->isVisible() && !(*w)->form_->isMinimized()) {
            (*w)->form_->activateWindow();
            return;
        }
    }
}

// The keys that open windows: here, where a window's widget is known.
void Runtime::opensWith(const QKeySequence& key, Window& window) {
    if (key.isEmpty())
        return;
    if (openingKeys_.empty())
        qApp->installEventFilter(this);
    openingKeys_.emplace_back(key, &window);
}

bool Runtime::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || ended_ || !watched->isWidgetType())
        return false;
    const auto* press = static_cast<QKeyEvent*>(event);
    if (press->isAutoRepeat())
        return false;
    // Only a key pressed in one of the program's windows: a message box has
    // the keys to itself.
    const QWidget* top = static_cast<QWidget*>(watched)->window();
    const bool ours = std::any_of(loaded_.begin(), loaded_.end(),
                                  [top](const Window* w) { return w->form_ == top; });
    if (!ours)
        return false;
    const QKeySequence pressed(press->keyCombination());
    for (const auto& [key, window] : openingKeys_) {
        if (key == pressed) {
            window->show();
            return true;
        }
    }
    return false;
}

namespace {

// The widget may be in the middle of delivering the very click that unloads
// it, or under a menu or a message box that waits in a loop of its own (a
// window can be unloaded meanwhile: by assistive technology, by a timer):
// it goes once control is back in the program's own event loop, where none
// of them is on the way any more.
void disposeOf(QWidget* form) {
    if (QThread::currentThread()->loopLevel() <= 1) {
        form->deleteLater();
        return;
    }
    QTimer::singleShot(100, form, [form] { disposeOf(form); });
}

} // namespace

Window::Window(Runtime& runtime, QString designName)
    : runtime_(runtime)
    , designName_(std::move(designName)) {}

Window::~Window() {
    delete form_;
}

void Window::load() {
    if (form_ || runtime_.ended())
        return;
    const WindowDesign d = design();
    auto* form = new FormWidget(*this);
    form->setObjectName(designName_);
    // Named for assistive technology before anything else is set: Qt 6.8
    // makes the window's accessible interface as soon as its title is set.
    accessibility::setWindowName(form, d.accessibleName);
    form->setWindowTitle(d.caption);
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    if (d.font != QFont())
        form->setFont(d.font);
    form->setPalette(designPalette());
    setTextColor(form, QPalette::WindowText, d.foreColor);

    Qt::WindowFlags flags = Qt::Window;
    switch (d.border) {
    case Border::None:
        // A normal window even without a task-bar entry: window managers
        // keep a tool window above the others.
        flags |= Qt::FramelessWindowHint;
        break;
    case Border::FixedSingle:
    case Border::Sizable:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    }
    form->setWindowFlags(flags);
    taskbarEntry_ = d.taskbarEntry;
    opensBehind_ = d.opensBehind;

    const QSize client(pixels(d.width), pixels(d.height));
    if (d.border == Border::Sizable)
        form->resize(client);
    else
        form->setFixedSize(client);

    if (d.placement == Placement::CentreScreen && !windowManagerPlacesWindows()) {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QMargins frame = frameOf(*form);
        const QPoint centred = screen.center() - QPoint(client.width() / 2, client.height() / 2);
        form->move(placeInside(centred, client.grownBy(frame), screen));
    }
    top_.reset();

    form_ = form;
    tabOrder_.clear();
    controls_ = d.controls;
    buildControls(*form);
    applyTabOrder();
    runtime_.loaded(this);
    onLoad();
}

void Window::show() {
    load();
    if (!form_)
        return;
    const bool wasVisible = form_->isVisible();
    // It opens in front, above the windows that open behind.
    if (!opensBehind_)
        runtime_.sendBehind();
    form_->show();
    if (!wasVisible && !taskbarEntry_)
        leaveOutOfTaskbar(form_);
    if (wasVisible)
        form_->raise();
    form_->activateWindow();
    runtime_.cameForward(this);
    if (!wasVisible)
        focusFirstControl();
}

void Window::hide() {
    if (form_)
        form_->hide();
}

void Window::unload() {
    if (!form_)
        return;
    FormWidget* form = form_;
    form_ = nullptr;
    dropControls();
    tabOrder_.clear();
    top_.reset();
    form->hide();
    disposeOf(form);
    runtime_.unloaded(this);
}

void Window::refresh() {
    if (form_)
        form_->repaint();
}

bool Window::isVisible() const {
    return form_ && form_->isVisible();
}

bool Window::withinReach() const {
    if (!isVisible())
        return false;
    if (taskbarEntry_)
        return true;
    const QWindow* handle = form_->windowHandle();
    return !form_->isMinimized() && (!handle || handle->isExposed());
}

void Window::bringBack() {
    form_->setWindowState(form_->windowState() & ~Qt::WindowMinimized);
    form_->show();
    form_->raise();
    form_->activateWindow();
}

float Window::top() {
    load();
    if (!form_)
        return 0;
    if (!top_)
        top_ = static_cast<float>(form_->y() * kTwipsPerPixel / designScale());
    return *top_;
}

void Window::setTop(float twips) {
    load();
    if (!form_)
        return;
    top_ = twips;
    // The top the design asks for, as far as the whole window stays on the
    // screen; the top read back is still the one set.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint at = placeInside(QPoint(form_->x(), pixels(twips)),
                                  form_->size().grownBy(frameOf(*form_)), screen);
    if (form_->pos() != at && !windowManagerPlacesWindows())
        form_->move(at);
}

QWidget* Window::widget() {
    load();
    return form_;
}

void Window::applyTabOrder() {
    for (const QString& name : tabOrder(controls_)) {
        auto* control = form_->findChild<QWidget*>(name);
        if (!control)
            qFatal("%s: the design's control %s was not built", qPrintable(designName_),
                   qPrintable(name));
        tabOrder_.emplace_back(control);
    }
    for (std::size_t i = 1; i < tabOrder_.size(); ++i)
        QWidget::setTabOrder(tabOrder_[i - 1], tabOrder_[i]);
}

void Window::focusFirstControl() {
    for (const QPointer<QWidget>& w : tabOrder_) {
        if (w && w->isEnabled() && w->isVisibleTo(form_) && w->focusPolicy() != Qt::NoFocus) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void Window::onClick(QAbstractButton* button, std::function<void()> handler) {
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [this, handler = std::move(handler)] {
                         if (!runtime_.ended())
                             handler();
                     });
}

QTimer* Window::addTimer(int intervalMs, std::function<void()> handler) {
    auto* timer = new QTimer(form_);
    timer->setInterval(intervalMs);
    timer->setTimerType(Qt::CoarseTimer);
    QObject::connect(timer, &QTimer::timeout, timer, [this, handler = std::move(handler)] {
        if (!runtime_.ended() && form_)
            handler();
    });
    timer->start();
    return timer;
}

// ---------------------------------------------------------------------------
// Controls

TextBox::TextBox(QWidget* parent, const char* name, Place p, QFont font, QColor textColor,
                 Qt::Alignment alignment)
    : QLineEdit(parent) {
    setObjectName(QLatin1String(name));
    setGeometry(place(p));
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

Label::Label(QWidget* parent, const char* name, const QString& caption, Place p, QFont font,
             QColor color, Qt::Alignment alignment)
    : QLabel(caption, parent) {
    setObjectName(QLatin1String(name));
    setGeometry(place(p));
    setFont(font);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(alignment | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    setTextColor(this, QPalette::WindowText, color);
    setAccessibleName(accessibility::spoken(caption));
    fitCaption();
}

void Label::fitCaption() {
    const auto fits = [this](const QFontMetrics& metrics) {
        const QRect area = captionRect();
        return area.contains(metrics.boundingRect(area, textFlags(), text()));
    };
    if (fits(fontMetrics()))
        return;
    // Where the font that really draws the caption is wider than the
    // design's: a caption of one word stays on one line rather than breaking
    // inside the word, and then the font is made just small enough to fit.
    static const QRegularExpression space(QStringLiteral("\\s"));
    if (!text().trimmed().contains(space)) {
        setWordWrap(false);
        if (fits(fontMetrics()))
            return;
    }
    setFont(fittedFont(font(), fits));
}

Button::Button(QWidget* parent, const char* name, const QString& caption, Place p, QFont font,
               const QString& picture)
    : QPushButton(caption, parent) {
    setObjectName(QLatin1String(name));
    setGeometry(place(p));
    setFont(font);
    setAutoDefault(false);
    setDefault(false);
    setAccessibleName(accessibility::spoken(caption));
    if (!picture.isEmpty())
        renderer_ = new QSvgRenderer(pictures::path(picture), this);
    fitCaption();
}

void Button::fitCaption() {
    setFont(fittedFont(font(), [this](const QFontMetrics& metrics) {
        const QRect area = captionRect();
        return area.contains(metrics.boundingRect(area, textFlags(), text()));
    }));
}

void Button::keyPressEvent(QKeyEvent* event) {
    // Enter, on the main keys or the keypad, presses the focused button as
    // Space does; a held key presses it once.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers others = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && others == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

namespace {
// In pixels at the design's scale.
int pictureSide() {
    return scaledPixels(32);
}
// Spacing shrinks with the design, down to none, and never takes room that
// the caption needs.
int spacing(int pixels) {
    return static_cast<int>(std::floor(pixels * designScale()));
}
int insetX() { // inside the bevel, left and right
    return spacing(4);
}
int insetY() { // top and bottom: the design's buttons are tight
    return spacing(1);
}
int gap() { // between the picture and the caption
    return spacing(1);
}
} // namespace

QRect Button::captionRect() const {
    if (!hasPicture()) {
        // Where the style's plain push button draws its label.
        QStyleOptionButton option;
        initStyleOption(&option);
        return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    }
    const QRect inner = rect().adjusted(insetX(), insetY(), -insetX(), -insetY());
    return inner.adjusted(0, pictureSide() + gap(), 0, 0);
}

int Button::textFlags() const {
    // A plain button's label, as the style lays it out: one line, in the
    // middle.
    if (!hasPicture())
        return Qt::AlignCenter | Qt::TextShowMnemonic;
    return Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
}

namespace {

// A palette equal to `palette` whose cache key stays the same for the whole
// run. The style keeps its drawings of a button's bevel in the application's
// pixmap cache under the key of the palette it was drawn with, and every
// window loaded afresh gives its buttons palettes with keys of their own: each
// load would add drawings that no later paint can use, until the cache's
// 10 MB are full. The distinct palettes of the program are few.
QPalette lastingPalette(const QPalette& palette) {
    static std::vector<QPalette> kept;
    for (const QPalette& p : kept) {
        if (p == palette && p.resolveMask() == palette.resolveMask())
            return p;
    }
    kept.push_back(palette);
    return palette;
}

} // namespace

void Button::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.palette = lastingPalette(option.palette);
    if (!hasPicture()) {
        // What a plain push button draws.
        painter.drawControl(QStyle::CE_PushButton, option);
        return;
    }
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    // The picture centred above the caption; the block of both centred in
    // the button.
    const QRect caption = captionRect();
    const QRect textBounds = fontMetrics().boundingRect(caption, textFlags(), text());
    const int block = pictureSide() + gap() + textBounds.height();
    int y = (height() - block) / 2;
    y = std::max(y, insetY());
    const bool pressed = isDown() || isChecked();
    const int shift = pressed ? 1 : 0;
    const QRect pictureRect((width() - pictureSide()) / 2 + shift, y + shift, pictureSide(),
                            pictureSide());
    if (!isEnabled())
        painter.setOpacity(0.4);
    // An icon is its square: what a drawing has outside it is not drawn on
    // the bevel or the caption.
    painter.save();
    painter.setClipRect(pictureRect);
    renderer_->render(&painter, pictureRect);
    painter.restore();
    painter.setOpacity(1.0);

    const int textTop = y + pictureSide() + gap();
    QRect textRect(caption.left() + shift, textTop + shift, caption.width(),
                   caption.bottom() - textTop + 1);
    style()->drawItemText(&painter, textRect, textFlags(), palette(), isEnabled(), text(),
                          QPalette::ButtonText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(3, 3, -3, -3);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

Picture::Picture(QWidget* parent, const char* name, const QString& picture, double left, double top)
    : QWidget(parent)
    , renderer_(new QSvgRenderer(pictures::path(picture), this))
    , natural_(renderer_->defaultSize() * designScale())
    , left_(static_cast<float>(left))
    , top_(static_cast<float>(top)) {
    setObjectName(QLatin1String(name));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(natural_);
    place();
}

Picture::Picture(QWidget* parent, const char* name, const QString& picture, Place p)
    : Picture(parent, name, picture, p.left, p.top) {
    if (p.width > 0 || p.height > 0) {
        // A box that the design lets run past the edge of its window ends
        // there: nothing beyond it can be seen.
        QSize box(pixels(p.width), pixels(p.height));
        if (parent)
            box = box.boundedTo(parent->size() - QSize(x(), y())).expandedTo(QSize(1, 1));
        resize(box);
    }
}

void Picture::setLeft(float twips) {
    left_ = twips;
    place();
}

void Picture::setTop(float twips) {
    top_ = twips;
    place();
}

void Picture::place() {
    const QPoint at(pixels(left_), pixels(top_));
    if (pos() != at)
        move(at);
}

void Picture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // At its natural size from the top-left corner, whatever the box's size.
    renderer_->render(&painter, QRectF(QPointF(0, 0), QSizeF(natural_)));
}

Shape::Shape(QWidget* parent, const char* name, Place p, QColor border, int borderPixels)
    : QWidget(parent)
    , border_(border)
    , borderPixels_(scaledPixels(borderPixels)) {
    setObjectName(QLatin1String(name));
    setGeometry(place(p));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal half = borderPixels_ / 2.0;
    painter.setPen(QPen(border_, borderPixels_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}

Line::Line(QWidget* parent, const char* name, double x1, double y1, double x2, double y2,
           int thicknessPixels)
    : QWidget(parent)
    , thickness_(scaledPixels(thicknessPixels)) {
    setObjectName(QLatin1String(name));
    const QPoint a(pixels(x1), pixels(y1));
    const QPoint b(pixels(x2), pixels(y2));
    const int pad = thickness_;
    const QRect bounds = QRect(a, b).normalized().adjusted(-pad, -pad, pad, pad);
    setGeometry(bounds);
    line_ = QLine(a - bounds.topLeft(), b - bounds.topLeft());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Line::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(
        QPen(palette().color(QPalette::WindowText), thickness_, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line_);
}

QWidget* makeFrame(QWidget* parent, const char* name, const QString& caption, Place p, QFont font) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QLatin1String(name));
    frame->setGeometry(place(p));
    // The title runs along the top edge, clear of the corners; where the font
    // that really draws it is wider than the design's, it is made just small
    // enough to fit.
    const int room = frame->width() - 2 * frame->style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    frame->setFont(fittedFont(font, [&](const QFontMetrics& metrics) {
        return metrics.horizontalAdvance(caption) <= room;
    }));
    frame->setFocusPolicy(Qt::NoFocus);
    return frame;
}

} // namespace forms
