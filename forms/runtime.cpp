#include "forms/runtime.h"

#include "forms/accessibility.h"
#include "forms/fonts.h"
#include "forms/form_widget.h"
#include "forms/keys.h"
#include "forms/theme.h"
#include "platform/desktop.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace forms {

namespace {

// Enter answers a message box as it presses a button (forms/keys.h): when
// the key comes up, and only when it went down in that box.
class AnswerOnRelease : public QObject {
public:
    explicit AnswerOnRelease(QMessageBox& box)
        : QObject(&box)
        , ok_(box.button(QMessageBox::Ok)) {
        box.installEventFilter(this);
        ok_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        if (!isEnter(*key))
            return QObject::eventFilter(watched, event);
        if (key->isAutoRepeat())
            return true;
        if (event->type() == QEvent::KeyPress)
            down_ = true;
        else if (std::exchange(down_, false))
            ok_->click();
        return true;
    }

private:
    QAbstractButton* ok_;
    bool down_ = false;
};

} // namespace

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
    // here as well. Between two boxes the window system may not have given
    // the keyboard back yet, and no window is active: the box is then the
    // front window's. Without a parent Qt makes it transient for its hidden
    // group window, and a window manager may place it at the screen's corner.
    QWidget* owner = QApplication::activeWindow();
    if (!owner)
        owner = frontWindow();
    QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::NoIcon, title_, prompt, QMessageBox::Ok, owner);
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::ApplicationModal);
    box->setPalette(designPalette());
    // No icon anywhere in the box, not even the theme's one on the button.
    box->button(QMessageBox::Ok)->setIcon(QIcon());
    sendBehind();
    accessibility::nameMessageBox(*box, prompt);
    new AnswerOnRelease(*box);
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
    if (QWidget* front = frontWindow())
        front->activateWindow();
}

QWidget* Runtime::frontWindow() const {
    for (auto w = stack_.rbegin(); w != stack_.rend(); ++w) {
        if ((*w)->isVisible() && !(*w)->form_->isMinimized())
            return (*w)->form_;
    }
    return nullptr;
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

} // namespace forms
