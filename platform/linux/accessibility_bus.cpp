#include "platform/accessibility_bus.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QLocale>
#include <QPointer>
#include <QTimer>

namespace accessibility {

namespace {

// The bridge's connection to the accessibility bus and the tree of objects
// it serves there.
const QString kConnection = QStringLiteral("a11y");
const QString kObjects = QStringLiteral("/org/a11y/atspi/accessible");
const QString kText = QStringLiteral("org.a11y.atspi.Text");
const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");
const QString kApplication = QStringLiteral("org.a11y.atspi.Application");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

QAccessibleInterface* interfaceAt(const QString& path) {
    const QString prefix = kObjects + QLatin1Char('/');
    if (!path.startsWith(prefix))
        return nullptr;
    bool ok = false;
    const uint id = QStringView(path).mid(prefix.size()).toUInt(&ok);
    return ok ? QAccessible::accessibleInterface(id) : nullptr;
}

class Supplement : public QDBusVirtualObject {
public:
    explicit Supplement(QDBusVirtualObject* bridge, QObject* parent)
        : QDBusVirtualObject(parent)
        , bridge_(bridge) {}

    QString introspect(const QString& path) const override {
        return bridge_ ? bridge_->introspect(path) : QString();
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() == kText && message.member() == QLatin1String("GetStringAtOffset"))
            return stringAtOffset(message, connection);
        if (message.interface() == kProperties) {
            const QVariantList args = message.arguments();
            const QString of = args.value(0).toString();
            if (message.member() == QLatin1String("Get") && of == kAccessible &&
                args.value(1).toString() == QLatin1String("Locale")) {
                connection.send(
                    message.createReply(QVariant::fromValue(QDBusVariant(QLocale().name()))));
                return true;
            }
            if (message.member() == QLatin1String("GetAll") && of == kApplication) {
                // The bridge reads a second argument that GetAll does not have.
                connection.send(message.createErrorReply(QDBusError::NotSupported,
                                                         QStringLiteral("ask for each property")));
                return true;
            }
        }
        return bridge_ && bridge_->handleMessage(message, connection);
    }

    QDBusVirtualObject* bridge() const { return bridge_; }

private:
    bool stringAtOffset(const QDBusMessage& message, const QDBusConnection& connection) {
        QAccessibleInterface* iface = interfaceAt(message.path());
        QAccessibleTextInterface* text = iface ? iface->textInterface() : nullptr;
        const QVariantList args = message.arguments();
        if (!text || args.size() != 2)
            return bridge_ && bridge_->handleMessage(message, connection);
        // The granularities in AT-SPI's order: character, word, sentence,
        // line, paragraph.
        static const QAccessible::TextBoundaryType kBoundaries[] = {
            QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
            QAccessible::LineBoundary, QAccessible::ParagraphBoundary};
        const uint granularity = args.at(1).toUInt();
        if (granularity >= std::size(kBoundaries)) {
            connection.send(message.createErrorReply(QDBusError::InvalidArgs,
                                                     QStringLiteral("no such granularity")));
            return true;
        }
        int start = -1;
        int end = -1;
        const QString found =
            text->textAtOffset(args.at(0).toInt(), kBoundaries[granularity], &start, &end);
        connection.send(message.createReply({found, start, end}));
        return true;
    }

    QPointer<QDBusVirtualObject> bridge_;
};

// Puts the supplement in front of the bridge's objects once they are there.
void stepInFront() {
    QDBusConnection bus(kConnection);
    if (!bus.isConnected())
        return;
    QObject* served = bus.objectRegisteredAt(kObjects);
    if (!served || dynamic_cast<Supplement*>(served))
        return;
    auto* bridge = dynamic_cast<QDBusVirtualObject*>(served);
    if (!bridge)
        return;
    bus.unregisterObject(kObjects, QDBusConnection::UnregisterTree);
    auto* supplement = new Supplement(bridge, bridge);
    if (!bus.registerVirtualObject(kObjects, supplement, QDBusConnection::SubPath)) {
        delete supplement;
        bus.registerVirtualObject(kObjects, bridge, QDBusConnection::SubPath);
    }
}

// The bridge connects when it learns from the session bus that
// accessibility is on; it tells the observers as it does. A few looks
// after that catch it whenever it has registered its objects.
class Observer : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override {
        if (!active)
            return;
        for (int ms : {0, 50, 250, 1000, 3000})
            QTimer::singleShot(ms, qApp, [] { stepInFront(); });
    }
};

} // namespace

void superviseBridge() {
    static Observer observer;
    static const bool done = [] {
        QAccessible::installActivationObserver(&observer);
        if (QAccessible::isActive())
            observer.accessibilityActiveChanged(true);
        return true;
    }();
    (void)done;
}

} // namespace accessibility
