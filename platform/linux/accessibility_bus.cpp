/*
 * Supplement stands between the bus and Qt's bridge: handleMessage resolves the path to an object,
 * matches interface, method and signature against kInterfaces, then answers from the object's
 * QAccessible interfaces or hands the message to the bridge. The handlers behind it index
 * arguments and use interface pointers without tests, so they rely on those checks having run.
 * superviseBridge fills the shared `boxes`, tried before the general text paths, and installs an
 * Observer whose timers call stepInFront to swap the registered object. LateOwners works beside
 * this, dropping queued calls meant for the bridge's session bus watchers.
 */
#include "platform/accessibility_bus.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QCoreApplication>
#include <QDBusAbstractInterface>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <optional>

namespace accessibility {

namespace {

// An object on the bus: the connection's name and the object's path.
struct Reference {
    QString service;
    // Kept as QDBusObjectPath and not QString so that it travels as type o; a plain string would
    // make the structure (ss), not (so).
    QDBusObjectPath path;
};

// A cell's place in its table.
struct Position {
    int row = 0;
    int column = 0;
};

// A run of text of GetBoundedRanges.
struct Range {
    // `end` is exclusive: the characters 2, 3 and 4 are start 2, end 5.
    int start = 0;
    int end = 0;
    QString content;
    QDBusVariant value;
};

} // namespace

} // namespace accessibility

Q_DECLARE_METATYPE(accessibility::Reference)
Q_DECLARE_METATYPE(accessibility::Position)
Q_DECLARE_METATYPE(accessibility::Range)

namespace accessibility {

namespace {

// Between beginStructure and endStructure the fields go out as one value of type (so); without the
// pair they would be separate values. Position and Range work the same way, as (ii) and (iisv).
// Each reading operator must take the fields in the order its writing one puts them.
QDBusArgument& operator<<(QDBusArgument& out, const Reference& r) {
    out.beginStructure();
    out << r.service << r.path;
    out.endStructure();
    return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, Reference& r) {
    in.beginStructure();
    in >> r.service >> r.path;
    in.endStructure();
    return in;
}
QDBusArgument& operator<<(QDBusArgument& out, const Position& p) {
    out.beginStructure();
    out << p.row << p.column;
    out.endStructure();
    return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, Position& p) {
    in.beginStructure();
    in >> p.row >> p.column;
    in.endStructure();
    return in;
}
QDBusArgument& operator<<(QDBusArgument& out, const Range& r) {
    out.beginStructure();
    out << r.start << r.end << r.content << r.value;
    out.endStructure();
    return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, Range& r) {
    in.beginStructure();
    in >> r.start >> r.end >> r.content >> r.value;
    in.endStructure();
    return in;
}

// The bridge's connection to the accessibility bus and the tree of objects
// it serves there.
const QString kConnection = QStringLiteral("a11y");
// Objects sit at this path plus a slash and their number. objectAt and referenceTo must agree on
// that form, and stepInFront swaps the registration at this very path.
const QString kObjects = QStringLiteral("/org/a11y/atspi/accessible");
const QString kRoot = QStringLiteral("/org/a11y/atspi/accessible/root");
const QString kNull = QStringLiteral("/org/a11y/atspi/null");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// ---------------------------------------------------------------------------
// What AT-SPI defines: each interface with the arguments of each of its
// methods and the type of each of its properties. A message to one of our
// objects is looked up here before anything reads its arguments; the bridge
// reads them without looking, and a missing one crashes it.

enum class Kind {
    Accessible,
    Application,
    Component,
    Action,
    Text,
    EditableText,
    Value,
    Table,
    TableCell,
    Image
};

// `arguments` is the D-Bus signature of the call's input, one letter an argument here: i is a
// 32-bit integer, u an unsigned one, s a string, b a boolean. "iiu" thus means two integers and an
// unsigned one.
struct Member {
    const char* name;
    const char* arguments;
};

struct Property {
    const char* name;
    const char* type;
};

struct Interface {
    const char* name;
    Kind kind;
    std::initializer_list<Member> methods;
    std::initializer_list<Property> properties;
};

// A method missing here is refused before the bridge hears of it, so a new one has to be entered
// with its exact signature. A new property also needs a branch in value(); without one Get answers
// NotSupported and GetAll leaves it out.
const Interface kInterfaces[] = {
    {"org.a11y.atspi.Accessible",
     Kind::Accessible,
     {{"GetChildAtIndex", "i"},
      {"GetChildren", ""},
      {"GetIndexInParent", ""},
      {"GetRelationSet", ""},
      {"GetRole", ""},
      {"GetRoleName", ""},
      {"GetLocalizedRoleName", ""},
      {"GetState", ""},
      {"GetAttributes", ""},
      {"GetApplication", ""},
      {"GetInterfaces", ""}},
     {{"Name", "s"},
      {"Description", "s"},
      {"Parent", "(so)"},
      {"ChildCount", "i"},
      {"Locale", "s"},
      {"AccessibleId", "s"}}},
    {"org.a11y.atspi.Application",
     Kind::Application,
     {{"GetLocale", "u"},
      {"RegisterEventListener", "s"},
      {"DeregisterEventListener", "s"},
      {"GetApplicationBusAddress", ""}},
     {{"ToolkitName", "s"}, {"Version", "s"}, {"AtspiVersion", "s"}, {"Id", "i"}}},
    {"org.a11y.atspi.Component",
     Kind::Component,
     {{"Contains", "iiu"},
      {"GetAccessibleAtPoint", "iiu"},
      {"GetExtents", "u"},
      {"GetPosition", "u"},
      {"GetSize", ""},
      {"GetLayer", ""},
      {"GetMDIZOrder", ""},
      {"GrabFocus", ""},
      {"GetAlpha", ""},
      {"SetExtents", "iiiiu"},
      {"SetPosition", "iiu"},
      {"SetSize", "ii"},
      {"ScrollTo", "u"},
      {"ScrollToPoint", "uii"}},
     {}},
    {"org.a11y.atspi.Action",
     Kind::Action,
     {{"GetDescription", "i"},
      {"GetName", "i"},
      {"GetLocalizedName", "i"},
      {"GetKeyBinding", "i"},
      {"GetActions", ""},
      {"DoAction", "i"}},
     {{"NActions", "i"}}},
    {"org.a11y.atspi.Text",
     Kind::Text,
     {{"GetStringAtOffset", "iu"},
      {"GetText", "ii"},
      {"SetCaretOffset", "i"},
      {"GetTextBeforeOffset", "iu"},
      {"GetTextAtOffset", "iu"},
      {"GetTextAfterOffset", "iu"},
      {"GetCharacterAtOffset", "i"},
      {"GetAttributeValue", "is"},
      {"GetAttributes", "i"},
      {"GetDefaultAttributes", ""},
      {"GetCharacterExtents", "iu"},
      {"GetOffsetAtPoint", "iiu"},
      {"GetNSelections", ""},
      {"GetSelection", "i"},
      {"AddSelection", "ii"},
      {"RemoveSelection", "i"},
      {"SetSelection", "iii"},
      {"GetRangeExtents", "iiu"},
      {"GetBoundedRanges", "iiiiuuu"},
      {"GetAttributeRun", "ib"},
      {"GetDefaultAttributeSet", ""},
      {"ScrollSubstringTo", "iiu"},
      {"ScrollSubstringToPoint", "iiuii"}},
     {{"CharacterCount", "i"}, {"CaretOffset", "i"}}},
    {"org.a11y.atspi.EditableText",
     Kind::EditableText,
     {{"SetTextContents", "s"},
      {"InsertText", "isi"},
      {"CopyText", "ii"},
      {"CutText", "ii"},
      {"DeleteText", "ii"},
      {"PasteText", "i"}},
     {}},
    {"org.a11y.atspi.Value",
     Kind::Value,
     {},
     {{"MinimumValue", "d"},
      {"MaximumValue", "d"},
      {"MinimumIncrement", "d"},
      {"CurrentValue", "d"},
      {"Text", "s"}}},
    {"org.a11y.atspi.Table",
     Kind::Table,
     {{"GetAccessibleAt", "ii"},      {"GetIndexAt", "ii"},
      {"GetRowAtIndex", "i"},         {"GetColumnAtIndex", "i"},
      {"GetRowDescription", "i"},     {"GetColumnDescription", "i"},
      {"GetRowExtentAt", "ii"},       {"GetColumnExtentAt", "ii"},
      {"GetRowHeader", "i"},          {"GetColumnHeader", "i"},
      {"GetSelectedRows", ""},        {"GetSelectedColumns", ""},
      {"IsRowSelected", "i"},         {"IsColumnSelected", "i"},
      {"IsSelected", "ii"},           {"AddRowSelection", "i"},
      {"AddColumnSelection", "i"},    {"RemoveRowSelection", "i"},
      {"RemoveColumnSelection", "i"}, {"GetRowColumnExtentsAtIndex", "i"}},
     {{"NRows", "i"},
      {"NColumns", "i"},
      {"Caption", "(so)"},
      {"Summary", "(so)"},
      {"NSelectedRows", "i"},
      {"NSelectedColumns", "i"}}},
    {"org.a11y.atspi.TableCell",
     Kind::TableCell,
     {{"GetRowHeaderCells", ""}, {"GetColumnHeaderCells", ""}, {"GetRowColumnSpan", ""}},
     {{"ColumnSpan", "i"}, {"Position", "(ii)"}, {"RowSpan", "i"}, {"Table", "(so)"}}},
    {"org.a11y.atspi.Image",
     Kind::Image,
     {{"GetImageExtents", "u"}, {"GetImagePosition", "u"}, {"GetImageSize", ""}},
     {{"ImageDescription", "s"}, {"ImageLocale", "s"}}},
};

// Null for an unknown name, and for a message that names no interface. The pointer refers into
// kInterfaces, so it stays good for the program's life.
const Interface* interfaceNamed(const QString& name) {
    for (const Interface& i : kInterfaces)
        if (name == QLatin1String(i.name))
            return &i;
    return nullptr;
}

const Member* methodOf(const Interface& i, const QString& name) {
    for (const Member& m : i.methods)
        if (name == QLatin1String(m.name))
            return &m;
    return nullptr;
}

const Property* propertyOf(const Interface& i, const QString& name) {
    for (const Property& p : i.properties)
        if (name == QLatin1String(p.name))
            return &p;
    return nullptr;
}

// What the program's own boxes answer better than their text interface can.
BoxAnswers boxes;

// Where the characters from start to end are drawn, clamped to the text.
QRect rangeExtents(QAccessibleInterface* object, int start, int end) {
    if (boxes.rangeExtents)
        if (const std::optional<QRect> r = boxes.rangeExtents(object, start, end))
            return *r;
    QAccessibleTextInterface* text = object->textInterface();
    // Labels and the like: short texts, a character at a time.
    const int n = text->characterCount();
    // `start` is clamped first because it is the lower bound for `end`, and std::clamp needs its
    // lower bound not above its upper one. In a text of 5 characters, 3 to 100 becomes 3 to 5, and
    // 4 to 2 becomes 4 to 4, which leaves the loop nothing.
    start = std::clamp(start, 0, n);
    end = std::clamp(end, start, n);
    // Begins as a null rectangle, which a union ignores, so the first character's rectangle is not
    // stretched to the origin. With no characters it is returned null, and GetRangeExtents answers
    // four zeros.
    QRect all;
    for (int i = start; i < end; ++i)
        all |= text->characterRect(i);
    return all;
}

// The characters drawn in an area of the screen, as runs of offsets in the
// order of the text, less those cut by the sides the clip types name.
std::vector<std::pair<int, int>> rangesWithin(QAccessibleInterface* object, const QRect& area,
                                              uint clipX, uint clipY) {
    if (boxes.rangeWithin)
        if (auto r = boxes.rangeWithin(object, area, clipX, clipY))
            return *r;
    // Labels and the like: short texts, a character at a time.
    QAccessibleTextInterface* text = object->textInterface();
    std::vector<std::pair<int, int>> runs;
    for (int i = 0, n = text->characterCount(); i < n; ++i) {
        const QRect r = text->characterRect(i);
        // left() + width() gives the pixel past the last one, as inSpan expects; QRect::right() is
        // one less. A character at 10 with width 8 spans 10 to 18.
        if (!inSpan(r.left(), r.left() + r.width(), area.left(), area.left() + area.width(),
                    clipX) ||
            !inSpan(r.top(), r.top() + r.height(), area.top(), area.top() + area.height(), clipY))
            continue;
        // A character that follows directly on the last run lengthens it, otherwise it opens a new
        // one: hits at 2, 3, 4 and 7 give {2, 5} and {7, 8}.
        if (!runs.empty() && runs.back().second == i)
            ++runs.back().second;
        else
            runs.push_back({i, i + 1});
    }
    return runs;
}

// The character at an offset as a code point; 0 when there is none.
int characterAt(QAccessibleInterface* object, int offset) {
    QAccessibleTextInterface* text = object->textInterface();
    // The offset is whatever the caller sent, so it is tested before any text is fetched. An
    // offset equal to the count is already past the last character.
    if (offset < 0 || offset >= text->characterCount())
        return 0;
    const QList<uint> units = text->text(offset, offset + 1).toUcs4();
    return units.isEmpty() ? 0 : int(units.first());
}

bool isRoot(QAccessibleInterface* object) {
    return object && object->role() == QAccessible::Application;
}

// Whether the object offers the interface, as the bridge lists them.
bool offers(QAccessibleInterface* object, Kind kind) {
    // The interface pointers are tested here once; value(), text(), tableCell() and editableText()
    // use them without a further test, so a kind must not be offered unless its pointer is there.
    // The root is set apart by its role: it has Application, but no Component or Action.
    switch (kind) {
    case Kind::Accessible:
        return true;
    case Kind::Application:
        return isRoot(object);
    case Kind::Component:
        return !isRoot(object);
    case Kind::Action:
        return !isRoot(object) && object->actionInterface();
    case Kind::Text:
        return object->textInterface();
    case Kind::EditableText:
        return object->editableTextInterface();
    case Kind::Value:
        return object->valueInterface();
    case Kind::Table:
        return object->tableInterface();
    case Kind::TableCell:
        return object->tableCellInterface();
    case Kind::Image:
        return object->imageInterface();
    }
    return false;
}

// Turns a path back into the object that referenceTo named. Null covers a path outside the tree, a
// tail that is not a plain number ("17/x"), an unknown number and an object that is no longer
// valid; handleMessage answers UnknownObject for these.
QAccessibleInterface* objectAt(const QString& path) {
    if (path == kRoot)
        return QAccessible::queryAccessibleInterface(qApp);
    const QString prefix = kObjects + QLatin1Char('/');
    if (!path.startsWith(prefix))
        return nullptr;
    bool ok = false;
    const uint id = QStringView(path).mid(prefix.size()).toUInt(&ok);
    QAccessibleInterface* object = ok ? QAccessible::accessibleInterface(id) : nullptr;
    return object && object->isValid() ? object : nullptr;
}

// The opposite of objectAt. Null is allowed and gives the null path, so callers pass a missing
// parent, caption or summary straight in. The root gets its fixed path instead of a number,
// because objectAt knows it by that path.
Reference referenceTo(QAccessibleInterface* object, const QDBusConnection& bus) {
    if (!object)
        return {bus.baseService(), QDBusObjectPath(kNull)};
    if (isRoot(object))
        return {bus.baseService(), QDBusObjectPath(kRoot)};
    return {bus.baseService(), QDBusObjectPath(kObjects + QLatin1Char('/') +
                                               QString::number(QAccessible::uniqueId(object)))};
}

// Whether the object is a box whose text may be changed from outside.
bool writable(QAccessibleInterface* object) {
    const QAccessible::State state = object->state();
    return !state.readOnly && !state.disabled;
}

// Returning true from handleMessage tells QtDBus that the message was dealt with, be it by a reply
// or an error; false makes QtDBus send an error itself. Paths that answer here return true, and
// those that only forward return what the bridge says.
class Supplement : public QDBusVirtualObject {
public:
    // `parent` owns the supplement, while `bridge` is only watched through a QPointer that turns
    // null when the bridge is destroyed. stepInFront passes the bridge as both, so the supplement
    // goes when the bridge does.
    explicit Supplement(QDBusVirtualObject* bridge, QObject* parent)
        : QDBusVirtualObject(parent)
        , bridge_(bridge) {
        // The static initialiser runs once however many supplements are made. QtDBus cannot
        // marshal a custom type before it is registered, and a list of structures is a type of its
        // own.
        static const bool registered = [] {
            qDBusRegisterMetaType<Reference>();
            qDBusRegisterMetaType<QList<Reference>>();
            qDBusRegisterMetaType<Position>();
            qDBusRegisterMetaType<Range>();
            qDBusRegisterMetaType<QList<Range>>();
            return true;
        }();
        (void)registered;
    }

    QString introspect(const QString& path) const override {
        return bridge_ ? bridge_->introspect(path) : QString();
    }

    // The tests run from the general to the particular: object, interface, whether this object
    // offers it, method, signature. A handler may read args.at(n) only after the last one, because
    // the signature fixes the number and types of the arguments. Property calls branch off earlier
    // and check their own signatures.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const QString interface = message.interface();
        // What the bus itself asks of every object.
        if (interface == QLatin1String("org.freedesktop.DBus.Introspectable") ||
            interface == QLatin1String("org.freedesktop.DBus.Peer"))
            return forward(message, connection);

        QAccessibleInterface* object = objectAt(message.path());
        if (!object)
            return refuse(message, connection, QDBusError::UnknownObject,
                          QStringLiteral("no such object"));
        // This interface has no entry in kInterfaces, so it must branch off before the lookup,
        // which would refuse it.
        if (interface == kProperties)
            return properties(object, message, connection);

        const Interface* known = interfaceNamed(interface);
        if (!known || !offers(object, known->kind))
            return refuse(message, connection, QDBusError::UnknownInterface,
                          QStringLiteral("the object has no interface \"%1\"").arg(interface));
        const Member* member = methodOf(*known, message.member());
        if (!member)
            return refuse(
                message, connection, QDBusError::UnknownMethod,
                QStringLiteral("%1 has no method \"%2\"").arg(interface, message.member()));
        // The whole signature is compared, so too few, too many and wrongly typed arguments fail
        // alike: GetRangeExtents with (ii) in place of (iiu) gets InvalidArgs.
        if (message.signature() != QLatin1String(member->arguments))
            return refuse(
                message, connection, QDBusError::InvalidArgs,
                QStringLiteral("%1 takes (%2), not (%3)")
                    .arg(message.member(), QLatin1String(member->arguments), message.signature()));

        if (known->kind == Kind::Text)
            return text(object, message, connection);
        if (known->kind == Kind::EditableText)
            return editableText(object, message, connection);
        if (known->kind == Kind::TableCell)
            return tableCell(object, message, connection);
        return forward(message, connection);
    }

    QDBusVirtualObject* bridge() const { return bridge_; }

private:
    bool forward(const QDBusMessage& message, const QDBusConnection& connection) {
        return bridge_ && bridge_->handleMessage(message, connection);
    }

    // Returns true although it refuses, so that callers can end with its result and QtDBus adds no
    // second error.
    static bool refuse(const QDBusMessage& message, const QDBusConnection& connection,
                       QDBusError::ErrorType error, const QString& why) {
        connection.send(message.createErrorReply(error, why));
        return true;
    }

    static void reply(const QDBusMessage& message, const QDBusConnection& connection,
                      const QVariantList& values) {
        // An empty list makes a reply without arguments, which is how a successful Set is
        // acknowledged.
        connection.send(message.createReply(values));
    }

    // -- properties -----------------------------------------------------------

    bool properties(QAccessibleInterface* object, const QDBusMessage& message,
                    const QDBusConnection& connection) {
        const QString member = message.member();
        const QString signature = message.signature();
        const QVariantList args = message.arguments();
        // Null marks a member outside the three. Once the signature matches, args.at(0) exists for
        // all of them, args.at(1) for Get and Set, and args.at(2) for Set.
        const char* expected = member == QLatin1String("Get")      ? "ss"
                               : member == QLatin1String("Set")    ? "ssv"
                               : member == QLatin1String("GetAll") ? "s"
                                                                   : nullptr;
        if (!expected)
            return refuse(message, connection, QDBusError::UnknownMethod,
                          QStringLiteral("no method \"%1\" of properties").arg(member));
        if (signature != QLatin1String(expected))
            return refuse(message, connection, QDBusError::InvalidArgs,
                          QStringLiteral("%1 takes (%2), not (%3)")
                              .arg(member, QLatin1String(expected), signature));
        const QString interfaceName = args.at(0).toString();
        const Interface* known = interfaceNamed(interfaceName);
        if (!known || !offers(object, known->kind))
            return refuse(message, connection, QDBusError::UnknownInterface,
                          QStringLiteral("the object has no interface \"%1\"").arg(interfaceName));

        if (member == QLatin1String("GetAll")) {
            QVariantMap all;
            // A property that value() cannot tell is left out rather than failing the whole call.
            // An interface without properties, such as Component, gives an empty map.
            for (const Property& p : known->properties)
                if (std::optional<QVariant> v = value(object, known->kind, p, connection))
                    all.insert(QLatin1String(p.name), *v);
            reply(message, connection, {QVariant::fromValue(all)});
            return true;
        }

        const Property* property = propertyOf(*known, args.at(1).toString());
        if (!property)
            return refuse(message, connection, QDBusError::UnknownProperty,
                          QStringLiteral("%1 has no property \"%2\"")
                              .arg(interfaceName, args.at(1).toString()));
        if (member == QLatin1String("Get")) {
            const std::optional<QVariant> v = value(object, known->kind, *property, connection);
            if (!v)
                return refuse(message, connection, QDBusError::NotSupported,
                              QStringLiteral("not known here"));
            // Get is defined to return a variant, so the value is wrapped in QDBusVariant;
            // unwrapped it would go out as its bare type, for example i instead of v.
            reply(message, connection, {QVariant::fromValue(QDBusVariant(*v))});
            return true;
        }
        return set(object, known->kind, *property, message, connection);
    }

    bool set(QAccessibleInterface* object, Kind kind, const Property& property,
             const QDBusMessage& message, const QDBusConnection& connection) {
        const QVariant given = qvariant_cast<QDBusVariant>(message.arguments().at(2)).variant();
        const QLatin1String name(property.name);
        if (kind == Kind::Application && name == QLatin1String("Id")) {
            // The exact type is demanded because toInt() would convert, for example the string
            // "12" to 12.
            if (given.metaType() != QMetaType::fromType<int>())
                return refuse(message, connection, QDBusError::InvalidArgs,
                              QStringLiteral("Id is an integer (i)"));
            // Kept here as well because value() answers reads of Id itself, without asking the
            // bridge.
            applicationId_ = given.toInt();
            // The bridge keeps the id for itself, but sends no answer.
            forward(message, connection);
            reply(message, connection, {});
            return true;
        }
        if (kind == Kind::Value && name == QLatin1String("CurrentValue")) {
            if (given.metaType() != QMetaType::fromType<double>())
                return refuse(message, connection, QDBusError::InvalidArgs,
                              QStringLiteral("CurrentValue is a number (d)"));
            object->valueInterface()->setCurrentValue(given);
            reply(message, connection, {});
            return true;
        }
        // A known property without a branch above counts as read-only, Name for example.
        return refuse(message, connection, QDBusError::PropertyReadOnly,
                      QStringLiteral("%1 cannot be set").arg(name));
    }

    // Needs a kind that offers() has accepted for this object. nullopt means that no branch knows
    // the property; a value that is merely empty is still returned, such as the AccessibleId of an
    // object without a QObject.
    std::optional<QVariant> value(QAccessibleInterface* object, Kind kind, const Property& property,
                                  const QDBusConnection& connection) const {
        const QLatin1String name(property.name);
        const auto is = [&](const char* n) { return name == QLatin1String(n); };
        const auto ref = [&](QAccessibleInterface* o) {
            return QVariant::fromValue(referenceTo(o, connection));
        };
        switch (kind) {
        case Kind::Accessible:
            if (is("Name"))
                return object->text(QAccessible::Name);
            if (is("Description"))
                return object->text(QAccessible::Description);
            // The root's parent is given as null, so a climb up the tree ends at the null path.
            if (is("Parent"))
                return ref(isRoot(object) ? nullptr : object->parent());
            if (is("ChildCount"))
                return object->childCount();
            if (is("Locale"))
                return QLocale().name();
            if (is("AccessibleId"))
                return object->object() ? object->object()->objectName() : QString();
            break;
        case Kind::Application:
            if (is("ToolkitName"))
                return QStringLiteral("Qt");
            if (is("Version"))
                return QString::fromLatin1(qVersion());
            if (is("AtspiVersion"))
                return QStringLiteral("2.1");
            if (is("Id"))
                return applicationId_;
            break;
        case Kind::Action:
            if (is("NActions"))
                return int(object->actionInterface()->actionNames().size());
            break;
        case Kind::Text:
            if (is("CharacterCount"))
                return object->textInterface()->characterCount();
            if (is("CaretOffset"))
                return object->textInterface()->cursorPosition();
            break;
        case Kind::Value: {
            QAccessibleValueInterface* v = object->valueInterface();
            if (is("MinimumValue"))
                return v->minimumValue().toDouble();
            if (is("MaximumValue"))
                return v->maximumValue().toDouble();
            if (is("MinimumIncrement"))
                return v->minimumStepSize().toDouble();
            if (is("CurrentValue"))
                return v->currentValue().toDouble();
            if (is("Text"))
                return v->currentValue().toString();
            break;
        }
        case Kind::Table: {
            QAccessibleTableInterface* t = object->tableInterface();
            if (is("NRows"))
                return t->rowCount();
            if (is("NColumns"))
                return t->columnCount();
            if (is("Caption"))
                return ref(t->caption());
            if (is("Summary"))
                return ref(t->summary());
            if (is("NSelectedRows"))
                return t->selectedRowCount();
            if (is("NSelectedColumns"))
                return t->selectedColumnCount();
            break;
        }
        case Kind::TableCell: {
            QAccessibleTableCellInterface* c = object->tableCellInterface();
            if (is("ColumnSpan"))
                return c->columnExtent();
            if (is("RowSpan"))
                return c->rowExtent();
            // Goes out as one (ii) structure through the operators of Position, since a property
            // holds a single value.
            if (is("Position"))
                return QVariant::fromValue(Position{c->rowIndex(), c->columnIndex()});
            if (is("Table"))
                return ref(c->table());
            break;
        }
        case Kind::Image:
            if (is("ImageDescription"))
                return object->imageInterface()->imageDescription();
            if (is("ImageLocale"))
                return QLocale().name();
            break;
        case Kind::Component:
        case Kind::EditableText:
            break;
        }
        return std::nullopt;
    }

    // -- text -------------------------------------------------------------------

    bool text(QAccessibleInterface* object, const QDBusMessage& message,
              const QDBusConnection& connection) {
        const QString member = message.member();
        const QVariantList args = message.arguments();
        if (member == QLatin1String("GetStringAtOffset"))
            return stringAtOffset(object, message, connection);
        if (member == QLatin1String("GetCharacterAtOffset")) {
            reply(message, connection, {characterAt(object, args.at(0).toInt())});
            return true;
        }
        if (member == QLatin1String("GetRangeExtents")) {
            // The bridge asks for each offset in turn up to the end given,
            // however far beyond the text that is.
            const QRect r =
                toCoordinates(object, rangeExtents(object, args.at(0).toInt(), args.at(1).toInt()),
                              args.at(2).toUInt());
            reply(message, connection, {r.x(), r.y(), r.width(), r.height()});
            return true;
        }
        if (member == QLatin1String("GetBoundedRanges")) {
            // The bridge never answers this one. The area is taken as far as
            // any screen reaches, so that no side of it overflows.
            const uint clipX = args.at(5).toUInt();
            const uint clipY = args.at(6).toUInt();
            // Clip types are two bits, 1 for the lower side and 2 for the upper, so 3 is the
            // highest. inSpan looks at no other bits and would treat 4 as 0.
            if (clipX > 3 || clipY > 3)
                return refuse(message, connection, QDBusError::InvalidArgs,
                              QStringLiteral("no such clip type"));
            // Sides are held within plus or minus 268435456, so a width is at most twice that and
            // still fits an int, with room left for the origin added afterwards.
            static constexpr qint64 kFar = 1 << 28;
            const auto side = [](qint64 v) { return int(std::clamp(v, -kFar, kFar)); };
            // Widened to 64 bits before anything is added: x 100 with width 2147483647 makes
            // 2147483747, past what an int holds. side() brings that to 268435456, and the width
            // becomes 268435356.
            const qint64 x = args.at(0).toInt();
            const qint64 y = args.at(1).toInt();
            // A negative width gives 0: x 10 and width -5 make 5 - 10 = -5, which max() raises to
            // 0.
            const int width = std::max(0, side(x + args.at(2).toInt()) - side(x));
            const int height = std::max(0, side(y + args.at(3).toInt()) - side(y));
            const QRect area = fromCoordinates(object, QRect(side(x), side(y), width, height),
                                               args.at(4).toUInt());
            QList<Range> ranges;
            // The offsets are used as they stand to fetch each run's text, so a box's rangeWithin
            // must count in the same units as its text interface.
            for (const auto& [start, end] : rangesWithin(object, area, clipX, clipY))
                ranges.append({start, end, object->textInterface()->text(start, end),
                               QDBusVariant(QString())});
            reply(message, connection, {QVariant::fromValue(ranges)});
            return true;
        }
        return forward(message, connection);
    }

    bool stringAtOffset(QAccessibleInterface* object, const QDBusMessage& message,
                        const QDBusConnection& connection) {
        QAccessibleTextInterface* text = object->textInterface();
        const QVariantList args = message.arguments();
        // The granularities in AT-SPI's order: character, word, sentence,
        // line, paragraph.
        static const QAccessible::TextBoundaryType kBoundaries[] = {
            QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
            QAccessible::LineBoundary, QAccessible::ParagraphBoundary};
        // Unsigned, so one comparison covers the values out of range: 1 picks the word, 4 the
        // paragraph, and 5 is refused.
        const uint granularity = args.at(1).toUInt();
        if (granularity >= std::size(kBoundaries))
            return refuse(message, connection, QDBusError::InvalidArgs,
                          QStringLiteral("no such granularity"));
        int start = -1;
        int end = -1;
        const QString found =
            text->textAtOffset(args.at(0).toInt(), kBoundaries[granularity], &start, &end);
        reply(message, connection, {found, start, end});
        return true;
    }

    // AT-SPI's kinds of coordinates: on the screen, in the window, in the
    // object's parent.
    static QPoint origin(QAccessibleInterface* object, uint coordinates) {
        // The climb starts at the object itself and stops at the first one that has the Window
        // role or stands directly under the root. The second test finds top-level windows that
        // report another role, such as a dialog.
        if (coordinates == 1) {
            for (QAccessibleInterface* o = object; o; o = o->parent())
                if (o->role() == QAccessible::Window || (o->parent() && isRoot(o->parent())))
                    return o->rect().topLeft();
        }
        if (coordinates == 2 && object->parent())
            return object->parent()->rect().topLeft();
        // The null point leaves rectangles where they are. It serves 0, the screen, and also an
        // unknown number, a climb that found no window and an object without a parent.
        return {};
    }
    static QRect toCoordinates(QAccessibleInterface* object, const QRect& r, uint coordinates) {
        // An empty rectangle is not moved; it would otherwise come out as a place without a size,
        // at -300, -200 for a window whose corner is at 300, 200.
        if (r.isEmpty())
            return {};
        // Subtracts what fromCoordinates adds: with a window at 300, a character at 350 on the
        // screen is at 50 in the window.
        return r.translated(-origin(object, coordinates));
    }
    static QRect fromCoordinates(QAccessibleInterface* object, const QRect& r, uint coordinates) {
        return r.translated(origin(object, coordinates));
    }

    // -- table cells --------------------------------------------------------

    // The bridge answers none of a cell's own calls (the object is unknown to
    // it under that interface).
    bool tableCell(QAccessibleInterface* object, const QDBusMessage& message,
                   const QDBusConnection& connection) {
        QAccessibleTableCellInterface* cell = object->tableCellInterface();
        const QString member = message.member();
        const auto references = [&](const QList<QAccessibleInterface*>& cells) {
            QList<Reference> out;
            for (QAccessibleInterface* c : cells)
                out.append(referenceTo(c, connection));
            return QVariant::fromValue(out);
        };
        // kInterfaces lists three methods for cells, so the last branch needs no test of its own.
        // A fourth one added to the table would end there unless it gets its own branch.
        if (member == QLatin1String("GetColumnHeaderCells"))
            reply(message, connection, {references(cell->columnHeaderCells())});
        else if (member == QLatin1String("GetRowHeaderCells"))
            reply(message, connection, {references(cell->rowHeaderCells())});
        else // GetRowColumnSpan, as libatspi reads it: row, column, rows, columns
            reply(message, connection,
                  {cell->rowIndex(), cell->columnIndex(), cell->rowExtent(), cell->columnExtent()});
        return true;
    }

    // -- editing ------------------------------------------------------------

    bool editableText(QAccessibleInterface* object, const QDBusMessage& message,
                      const QDBusConnection& connection) {
        const QString member = message.member();
        const QVariantList args = message.arguments();
        // Stands before the test for locked boxes because copying changes nothing in the box.
        if (member == QLatin1String("CopyText"))
            return forward(message, connection);
        // A locked or dimmed box takes no text from outside.
        if (!writable(object)) {
            reply(message, connection, {false});
            return true;
        }
        QAccessibleEditableTextInterface* edit = object->editableTextInterface();
        if (member == QLatin1String("InsertText")) {
            // The length is in characters; the bridge grows the text to it
            // with whatever memory holds. Never more than was given.
            const QList<uint> given = args.at(1).toString().toUcs4();
            const int length = args.at(2).toInt();
            // A negative length takes everything. Otherwise the smaller number counts: "abc" with
            // length 2 gives "ab", with length 10 all three. Counting is in code points, so a
            // character of two UTF-16 units is taken whole or not at all.
            const qsizetype taken =
                length < 0 ? given.size() : std::min<qsizetype>(length, given.size());
            edit->insertText(
                args.at(0).toInt(),
                QString::fromUcs4(reinterpret_cast<const char32_t*>(given.constData()), taken));
            reply(message, connection, {true});
            return true;
        }
        if (member == QLatin1String("SetTextContents")) {
            edit->replaceText(0, object->textInterface()->characterCount(), args.at(0).toString());
            reply(message, connection, {true});
            return true;
        }
        if (member == QLatin1String("PasteText") && boxes.paste) {
            // nullopt means that the object is not one of the program's boxes, and the message
            // goes on to the bridge below. Otherwise the reply passes on what paste reports.
            if (const std::optional<bool> pasted = boxes.paste(object, args.at(0).toInt())) {
                reply(message, connection, {*pasted});
                return true;
            }
        }
        return forward(message, connection);
    }

    QPointer<QDBusVirtualObject> bridge_;
    // Shared by the whole class, so an id set through one supplement is still told by one made
    // later. It is 0 until a Set arrives.
    static inline int applicationId_ = 0;
};

// Puts the supplement in front of the bridge's objects once they are there.
void stepInFront() {
    // Looks the connection up by name and opens none. Before the bridge has made its own, this is
    // not connected, and a later timer tries again.
    QDBusConnection bus(kConnection);
    if (!bus.isConnected())
        return;
    QObject* served = bus.objectRegisteredAt(kObjects);
    // Makes the function repeatable: once the supplement is registered, later calls end here and
    // do not wrap it in another. dynamic_cast serves because Supplement has no Q_OBJECT, which
    // qobject_cast needs.
    if (!served || dynamic_cast<Supplement*>(served))
        return;
    auto* bridge = dynamic_cast<QDBusVirtualObject*>(served);
    if (!bridge)
        return;
    // The path must be free before another object can be registered on it, so the bridge comes off
    // first.
    bus.unregisterObject(kObjects, QDBusConnection::UnregisterTree);
    auto* supplement = new Supplement(bridge, bridge);
    if (!bus.registerVirtualObject(kObjects, supplement, QDBusConnection::SubPath)) {
        // When the path cannot be taken, the bridge is registered again, so that the objects are
        // not left without an answer.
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
        // Looks that come too early or after the swap do nothing, so the timers need not know of
        // each other. With qApp as context none fires once the application object is gone.
        for (int ms : {0, 50, 250, 1000, 3000})
            QTimer::singleShot(ms, qApp, [] { stepInFront(); });
    }
};

// Qt's bridge watches the session bus for whoever takes org.a11y.Bus and
// for what its owner says of accessibility, and each time asks the owner on
// the event thread, waiting for each answer (25 s a question). The name was
// held when the program started (else the bridge watches nothing), and that
// owner is heard on; once it has gone, the bridge hears of no one else, so
// a newcomer that never answers cannot hold the program up.
class LateOwners : public QObject {
public:
    explicit LateOwners(QObject* parent)
        : QObject(parent) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return;
        // WatchForOwnerChange reports the name being lost, taken or passed on. This watcher is a
        // child of this object, not of the bridge's connection, so eventFilter lets its calls
        // through.
        auto* watcher = new QDBusServiceWatcher(QStringLiteral("org.a11y.Bus"), bus,
                                                QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
                [this] { ownerGone_ = true; });
        // A filter on the application object sees the events of the objects in its thread before
        // they are delivered, which is how calls to the bridge's private children are reached.
        qApp->installEventFilter(this);
    }

protected:
    // What the session bus brings the bridge's watchers comes as calls
    // queued for the event thread.
    bool eventFilter(QObject* receiver, QEvent* event) override {
        // The filter runs for a great many events, so the cheap test of the type comes first.
        // Queued signals and slots arrive as MetaCall.
        if (event->type() != QEvent::MetaCall)
            return false;
        // The bridge's connection class is private to Qt and cannot be named in a cast, so the
        // parent's class name is compared instead. The match depends on Qt keeping that name.
        const QObject* owner = receiver->parent();
        if (!owner || std::strcmp(owner->metaObject()->className(), "QAtSpiDBusConnection") != 0)
            return false;
        // Someone has taken the name, which was held at start-up.
        if (qobject_cast<QDBusServiceWatcher*>(receiver))
            return true;
        // Returning true swallows the call. Calls to a D-Bus interface under the bridge's
        // connection pass until the name has changed hands; those to its service watcher are
        // swallowed from the start.
        return ownerGone_ && qobject_cast<QDBusAbstractInterface*>(receiver);
    }

private:
    // Set at the first change of owner and never cleared, so a return of the name does not let the
    // calls through again.
    bool ownerGone_ = false;
};

} // namespace

void superviseBridge(BoxAnswers answers) {
    // Stored before the observer is installed, so that the answers are in place when the first
    // supplement needs them. A second call replaces them but does not repeat the set-up below,
    // which needs qApp to exist.
    boxes = std::move(answers);
    // Static because Qt keeps the pointer it is given; a local object would be gone on return.
    static Observer observer;
    static const bool done = [] {
        QAccessible::installActivationObserver(&observer);
        // The observer is told of changes alone; when accessibility is already on, the call has to
        // be made by hand.
        if (QAccessible::isActive())
            observer.accessibilityActiveChanged(true);
        // The bridge is there now, listening or not.
        new LateOwners(qApp);
        return true;
    }();
    (void)done;
}

} // namespace accessibility
