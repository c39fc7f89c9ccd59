#include "forms/announcer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace accessibility {

namespace {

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
        const QString message = pending_.join(QStringLiteral(". "));
        const bool renamed = message != message_;
        message_ = message;
        pending_.clear();
        setProperty("pending", false);
        if (!iface || !line)
            return;
        // The same words again are shown again, but their line keeps its name.
        if (renamed) {
            QAccessibleEvent name(line, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&name);
        }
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

} // namespace

void announceFrom(QWidget* window, const QString& message) {
    Announcer::of(window)->add(message);
}

bool isAnnouncer(const QObject* object) {
    return dynamic_cast<const Announcer*>(object) != nullptr;
}

QAccessibleInterface* announcementInterface(QObject* object) {
    if (auto* announcer = dynamic_cast<Announcer*>(object))
        return new AnnouncerAccessible(announcer);
    if (auto* line = dynamic_cast<AnnouncementLine*>(object))
        return new AnnouncementLineAccessible(line);
    return nullptr;
}

} // namespace accessibility
