#include "forms/window.h"

#include "forms/accessibility.h"
#include "forms/description.h"
#include "forms/form_widget.h"
#include "forms/placement.h"
#include "forms/scale.h"
#include "forms/theme.h"
#include "platform/desktop.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>

namespace forms {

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

void Window::onTick(QTimer* timer, std::function<void()> handler) {
    QObject::connect(timer, &QTimer::timeout, timer, [this, handler = std::move(handler)] {
        if (!runtime_.ended() && form_)
            handler();
    });
    timer->start();
}

} // namespace forms
