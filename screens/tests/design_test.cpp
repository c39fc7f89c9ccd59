// Every window builds exactly the controls its description lists, each of the
// kind it says and at its place (twips as pixels), so that the description
// the other tests and the random walk read is the window as it stands; the
// routes the descriptions name reach every window, and each is the way its
// button really goes.
#include "tests/support/gui_fixture.h"

#include "forms/button.h"
#include "forms/description.h"
#include "forms/drawing.h"
#include "forms/label.h"
#include "forms/picture.h"
#include "forms/text_box.h"
#include "forms/window.h"
#include "forms/window_design.h"
#include "tests/support/twips.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QtTest>

#include <optional>

using testing_support::ProgramUnderTest;

namespace {

// Each cast yields null for another class, so the pointer read as a bool is the answer. The kinds
// overlap: a QGroupBox passes as a Frame and also as a Picture, since Picture takes widgets that
// are none of the three classes it rules out.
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
    // A kind without a case above fails for whatever object is given, so it turns up as a fault
    // instead of passing unchecked.
    return false;
}

// The children of `form` of any of the classes Ts.
template <class... Ts> QList<QObject*> childrenOf(QWidget* form) {
    // The fold runs the lambda once for each class, in the order given. findChildren goes down
    // through nested widgets, so controls inside a frame are found too. An object that fits two of
    // the classes is listed twice.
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
    // Geometry is counted from the parent widget's corner, so the place of a control in a frame is
    // compared within that frame.
    const QRect at = widget->geometry();
    const auto show = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    // A rectangle made from two points includes both, so a level line still has a height of 1. At
    // 15 twips to the pixel, a line at 150,300 that is 750 wide and 0 high runs from 10,20 to
    // 60,20 and gives 51x1. Normalizing allows for an end point left of or above the start. The
    // widget may be larger than the line, hence contains and not equality.
    if (c.kind == forms::Kind::Line) {
        // The widget holds the whole line between the two end points.
        const QRect line(
            QPoint(pixels(c.place.left), pixels(c.place.top)),
            QPoint(pixels(c.place.left + c.place.width), pixels(c.place.top + c.place.height)));
        return at.contains(line.normalized()) ? QString() : show(at);
    }
    // Both sizes must be zero to skip the check; a control with only one of them zero is still
    // compared.
    if (c.place.width == 0 && c.place.height == 0)
        return QString(); // a picture at its natural size, which the window moves
    // For a picture the size is cut to what its parent has left beyond its corner: at 100,0 with
    // 600x50 in a parent of 646x397, the width becomes the smaller of 600 and 546, and the height
    // stays 50.
    QRect expected = pixels(c.place);
    // A picture's box ends at the edge of its window, where the design lets
    // it run past.
    if (c.kind == forms::Kind::Picture && widget->parentWidget())
        expected.setSize(expected.size().boundedTo(widget->parentWidget()->size() -
                                                   QSize(expected.x(), expected.y())));
    // An empty string means the control is in place; the caller puts anything else straight into
    // its message.
    return at == expected ? QString() : show(at) + QStringLiteral(", not ") + show(expected);
}

} // namespace

// Lets the vector be a column of a test's data table. The macro has to stand outside every
// namespace and before the column is added.
Q_DECLARE_METATYPE(std::vector<forms::Reachable>)

class DesignTest : public QObject {
    Q_OBJECT

private:
    std::optional<ProgramUnderTest> p;

private slots:
    // Qt Test runs this before each test function and each data row, and cleanup after it even
    // when the test failed, so no test sees windows another one changed.
    void init() { p.emplace(); }
    void cleanup() { p.reset(); }

    void everyDescribedControlIsBuiltOfItsKindAtItsPlace() {
        QStringList faults;
        for (forms::Window* window : p->program().windows()) {
            const forms::WindowDesign design = window->description();
            // With no controls the loop below would find no fault, and an empty description would
            // pass.
            QVERIFY2(!design.controls.empty(), qPrintable(window->designName()));
            QWidget* form = window->widget();
            for (const forms::ControlDesign& c : design.controls) {
                const QString where = window->designName() + QLatin1Char('.') + c.name;
                // Looked up as a plain QObject because a timer is no widget; the checks of place,
                // parent and focus below are then passed over for it.
                QObject* object = form->findChild<QObject*>(QLatin1String(c.name));
                if (!object) {
                    faults << where + QStringLiteral(" is not built");
                    continue;
                }
                // A wrong kind does not end the checks of this control: its place and parent are
                // still reported in the same run.
                if (!isKind(object, c.kind))
                    faults << where + QStringLiteral(" is a ") + object->metaObject()->className();
                if (auto* widget = qobject_cast<QWidget*>(object)) {
                    const QString wrong = misplaced(c, widget);
                    if (!wrong.isEmpty())
                        faults << where + QStringLiteral(" stands at ") + wrong;
                    // An empty parent name stands for the window itself. The first character is
                    // read directly, so the name must never be null.
                    const QString parent =
                        *c.parent ? QLatin1String(c.parent) : window->designName();
                    if (widget->parentWidget()->objectName() != parent)
                        faults << where + QStringLiteral(" stands in ") +
                                      widget->parentWidget()->objectName();
                    // A tab of 0 means the control has no turn, so neither the Tab key nor a click
                    // may give it the focus.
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
            // Timers and plain widgets used as picture boxes are not among these classes, so one
            // missing from the description goes unreported here.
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
            // Both lists start afresh for each window: Command1 may occur in many windows, but
            // twice in one would leave a lookup by name unable to tell them apart.
            QStringList names;
            QList<int> turns;
            for (const forms::ControlDesign& c : design.controls) {
                QVERIFY2(!names.contains(QLatin1String(c.name)), c.name);
                names << QLatin1String(c.name);
                // Controls without a turn all share 0, so only turns above it must differ.
                if (c.tab > 0) {
                    QVERIFY2(!turns.contains(c.tab), c.name);
                    turns << c.tab;
                }
            }
        }
    }

    // Made-up programs: what the check of the routes says of each.
    void theRoutesCheckNamesWhatNoRouteReaches_data() {
        // The column names and types must match the QFETCH lines of the test below, which looks
        // them up by name.
        QTest::addColumn<std::vector<forms::Reachable>>("windows");
        QTest::addColumn<QStringList>("problems");
        using K = forms::Kind;
        const forms::ControlDesigns toB = {
            {.name = "Command1", .kind = K::Button, .place = {}, .opens = "B"}};
        const forms::ControlDesigns toC = {
            {.name = "Command2", .kind = K::Button, .place = {}, .opens = "C"}};
        const forms::ControlDesigns toX = {
            {.name = "Command1", .kind = K::Button, .place = {}, .opens = "X"}};
        const forms::ControlDesigns none = {{.name = "Command1", .kind = K::Button, .place = {}}};
        QTest::newRow("a chain from the first reaches every window")
            << std::vector<forms::Reachable>{{"A", toB}, {"B", toC}, {"C", none}} << QStringList{};
        // The third value marks B as reached by a key. A opens nothing, yet B counts as reached,
        // and its Command2 then reaches C.
        QTest::newRow("a key reaches a window no button opens, and what it opens")
            << std::vector<forms::Reachable>{{"A", none}, {"B", toC, true}, {"C", none}}
            << QStringList{};
        QTest::newRow("a window that nothing opens")
            << std::vector<forms::Reachable>{{"A", toB}, {"B", none}, {"C", none}}
            << QStringList{
                   QStringLiteral("C: no button opens it and no key, from the start screen on")};
        // B does have a button to C, but B is itself out of reach, so both are named, in the order
        // of the table.
        QTest::newRow("a window opened only from one that nothing opens")
            << std::vector<forms::Reachable>{{"A", none}, {"B", toC}, {"C", none}}
            << QStringList{
                   QStringLiteral("B: no button opens it and no key, from the start screen on"),
                   QStringLiteral("C: no button opens it and no key, from the start screen on")};
        QTest::newRow("a button that opens a window there is not")
            << std::vector<forms::Reachable>{{"A", toX}}
            << QStringList{QStringLiteral("A.Command1 opens X, which is no window of the program")};
    }
    void theRoutesCheckNamesWhatNoRouteReaches() {
        QFETCH(std::vector<forms::Reachable>, windows);
        QFETCH(QStringList, problems);
        // The lists must agree in wording and in order.
        QCOMPARE(forms::routeProblems(windows), problems);
    }

    void everyWindowOfTheProgramIsReachedByARouteOrAKey() {
        const QStringList problems = p->program().routeProblems();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // Each route, pressed, shows the window it names: with the window's
    // empty boxes given "1" (an entry every rule takes) and the button
    // enabled, on a fresh program with the window it opens not loaded.
    void everyRouteShowsTheWindowItNames() {
        // Windows are picked by index, not kept by pointer, because each route below replaces the
        // whole program and its windows with it.
        const std::size_t count = p->program().windows().size();
        int routes = 0;
        for (std::size_t i = 0; i < count; ++i) {
            for (const forms::ControlDesign& c :
                 p->program().windows()[i]->description().controls) {
                if (!*c.opens)
                    continue;
                ++routes;
                p.emplace();
                // Taken only after the new program is built; a reference from before would point
                // to a destroyed window.
                forms::Window& from = *p->program().windows()[i];
                // Stays null when no window bears the name, which fails the check below before it
                // is used.
                forms::Window* to = nullptr;
                for (forms::Window* w : p->program().windows())
                    if (w->designName() == QLatin1String(c.opens))
                        to = w;
                const QString route = from.designName() + QLatin1Char('.') + c.name +
                                      QStringLiteral(" -> ") + QLatin1String(c.opens);
                QVERIFY2(to, qPrintable(route));
                from.show();
                // Unloaded so that a window already up cannot pass for one the click opened. A
                // route back to its own window is left alone, as unloading it would take away the
                // button to be pressed.
                if (to != &from)
                    to->unload();
                for (QLineEdit* box : from.widget()->findChildren<QLineEdit*>())
                    if (box->text().isEmpty() && !box->isReadOnly())
                        box->setText(QStringLiteral("1"));
                auto* button = testing_support::control<QAbstractButton>(from, c.name);
                QVERIFY2(button, qPrintable(route));
                // A disabled button ignores the click, whatever the boxes hold.
                button->setEnabled(true);
                QTest::mouseClick(button, Qt::LeftButton);
                testing_support::settle();
                QVERIFY2(to->isVisible(), qPrintable(route + QStringLiteral(": not shown")));
            }
        }
        // If no control named a window to open, the loops would check nothing and the test would
        // pass.
        QVERIFY(routes > 0);
    }
};

QTEST_MAIN(DesignTest)
#include "design_test.moc"
