// Every window builds exactly the controls its description lists, each of the
// kind it says and at its place (twips as pixels), so that the description
// the other tests and the random walk read is the window as it stands.
#include "tests/support/gui_fixture.h"
#include "tests/support/twips.h"

#include <QGroupBox>
#include <QtTest>

#include <optional>

using testing_support::ProgramUnderTest;

namespace {

bool isKind(QObject* object, forms::Kind kind) {
    using K = forms::Kind;
    switch (kind) {
    case K::TextBox:
        return qobject_cast<forms::TextBox*>(object);
    case K::Label:
        return qobject_cast<forms::Label*>(object);
    case K::Button:
        return qobject_cast<forms::Button*>(object);
    case K::Picture:
        // A picture of the forms layer, or a picture box of the window's own.
        return qobject_cast<forms::Picture*>(object) ||
               (object->isWidgetType() && !qobject_cast<forms::TextBox*>(object) &&
                !qobject_cast<forms::Label*>(object) && !qobject_cast<forms::Button*>(object));
    case K::Shape:
        return qobject_cast<forms::Shape*>(object);
    case K::Line:
        return qobject_cast<forms::Line*>(object);
    case K::Frame:
        return qobject_cast<QGroupBox*>(object);
    case K::Timer:
        return qobject_cast<QTimer*>(object);
    }
    return false;
}

// The children of `form` of any of the classes Ts.
template <class... Ts> QList<QObject*> childrenOf(QWidget* form) {
    QList<QObject*> found;
    (
        [&] {
            for (Ts* child : form->findChildren<Ts*>())
                found << child;
        }(),
        ...);
    return found;
}

// Where the control stands differs from its place in the design.
QString misplaced(const forms::ControlDesign& c, QWidget* widget) {
    using testing_support::pixels;
    const QRect at = widget->geometry();
    const auto show = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    if (c.kind == forms::Kind::Line) {
        // The widget holds the whole line between the two end points.
        const QRect line(
            QPoint(pixels(c.place.left), pixels(c.place.top)),
            QPoint(pixels(c.place.left + c.place.width), pixels(c.place.top + c.place.height)));
        return at.contains(line.normalized()) ? QString() : show(at);
    }
    if (c.place.width == 0 && c.place.height == 0)
        return QString(); // a picture at its natural size, which the window moves
    QRect expected = pixels(c.place);
    // A picture's box ends at the edge of its window, where the design lets
    // it run past.
    if (c.kind == forms::Kind::Picture && widget->parentWidget())
        expected.setSize(expected.size().boundedTo(widget->parentWidget()->size() -
                                                   QSize(expected.x(), expected.y())));
    return at == expected ? QString() : show(at) + QStringLiteral(", not ") + show(expected);
}

} // namespace

class DesignTest : public QObject {
    Q_OBJECT

private:
    std::optional<ProgramUnderTest> p;

private slots:
    void init() { p.emplace(); }
    void cleanup() { p.reset(); }

    void everyDescribedControlIsBuiltOfItsKindAtItsPlace() {
        QStringList faults;
        for (forms::Window* window : p->program().windows()) {
            const forms::WindowDesign design = window->description();
            QVERIFY2(!design.controls.empty(), qPrintable(window->designName()));
            QWidget* form = window->widget();
            for (const forms::ControlDesign& c : design.controls) {
                const QString where = window->designName() + QLatin1Char('.') + c.name;
                QObject* object = form->findChild<QObject*>(QLatin1String(c.name));
                if (!object) {
                    faults << where + QStringLiteral(" is not built");
                    continue;
                }
                if (!isKind(object, c.kind))
                    faults << where + QStringLiteral(" is a ") + object->metaObject()->className();
                if (auto* widget = qobject_cast<QWidget*>(object)) {
                    const QString wrong = misplaced(c, widget);
                    if (!wrong.isEmpty())
                        faults << where + QStringLiteral(" stands at ") + wrong;
                    const QString parent =
                        *c.parent ? QLatin1String(c.parent) : window->designName();
                    if (widget->parentWidget()->objectName() != parent)
                        faults << where + QStringLiteral(" stands in ") +
                                      widget->parentWidget()->objectName();
                    if (c.tab == 0 && widget->focusPolicy() != Qt::NoFocus)
                        faults << where + QStringLiteral(" takes the focus out of turn");
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void everyBuiltControlIsDescribed() {
        QStringList undescribed;
        for (forms::Window* window : p->program().windows()) {
            const forms::WindowDesign design = window->description();
            QStringList described;
            for (const forms::ControlDesign& c : design.controls)
                described << QLatin1String(c.name);
            const QList<QObject*> built =
                childrenOf<forms::TextBox, forms::Label, forms::Button, forms::Picture,
                           forms::Shape, forms::Line, QGroupBox>(window->widget());
            for (QObject* object : built)
                if (!described.contains(object->objectName()))
                    undescribed << window->designName() + QLatin1Char('.') + object->objectName();
        }
        QVERIFY2(undescribed.isEmpty(), qPrintable(undescribed.join(QLatin1Char('\n'))));
    }

    void theDescriptionNamesEachControlOnceAndGivesEachTurnOnce() {
        for (forms::Window* window : p->program().windows()) {
            const forms::WindowDesign design = window->description();
            QStringList names;
            QList<int> turns;
            for (const forms::ControlDesign& c : design.controls) {
                QVERIFY2(!names.contains(QLatin1String(c.name)), c.name);
                names << QLatin1String(c.name);
                if (c.tab > 0) {
                    QVERIFY2(!turns.contains(c.tab), c.name);
                    turns << c.tab;
                }
            }
        }
    }
};

QTEST_MAIN(DesignTest)
#include "design_test.moc"
