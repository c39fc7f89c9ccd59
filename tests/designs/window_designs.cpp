// Writes every window's description as JSON, for the tests that drive the
// real program from outside and cannot read the windows' code: each window
// by its design name, with its place in the program's list ("order", the
// start screen 0), its title, its client size and every control's
// place in twips, relative to the window (a control inside a frame has the
// frame's place added). Each window is also loaded (offscreen) and asked
// what it tells assistive technology: the window's accessible name, and for
// every text box its accessible name and whether it shows with its window
// (a box the window keeps hidden is never seen), for every button the name a
// screen reader gives it ("buttons"); and the key that opens it, if it has
// one; and the windows its buttons bring up ("opens": button's design name to
// window's design name), each a window of the program. A window that no
// route from the start screen and no key reaches stops it, and the build
// with it.
//   window_designs > window_designs.json
#include "screens/program.h"

#include "forms/description.h"
#include "forms/runtime.h"
#include "forms/window.h"
#include "forms/window_design.h"

#include <QAccessible>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <cstdlib>

namespace {

QJsonArray placeOf(const forms::ControlDesigns& controls, const forms::ControlDesign& control) {
    double left = control.place.left;
    double top = control.place.top;
    for (const char* parent = control.parent; parent && *parent;) {
        const forms::ControlDesign& frame = forms::find(controls, parent);
        left += frame.place.left;
        top += frame.place.top;
        parent = frame.parent;
    }
    return {left, top, control.place.width, control.place.height};
}

// What a screen reader is told the widget is called.
QString accessibleName(QWidget* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Every text box by its design name: its accessible name, and whether it
// shows when its window does.
QJsonObject boxesOf(forms::Window& window, const forms::WindowDesign& design) {
    QWidget* form = window.widget();
    QJsonObject boxes;
    for (const forms::ControlDesign& control : design.controls) {
        if (control.kind != forms::Kind::TextBox)
            continue;
        const QString name = QString::fromLatin1(control.name);
        auto* box = form->findChild<QWidget*>(name);
        if (!box) {
            std::fprintf(stderr, "%s: no text box %s on the loaded window\n",
                         qPrintable(window.designName()), control.name);
            std::exit(1);
        }
        boxes.insert(name, QJsonObject{{QStringLiteral("name"), accessibleName(box)},
                                       {QStringLiteral("shown"), box->isVisibleTo(form)}});
    }
    return boxes;
}

// Every button by its design name: the name a screen reader gives it.
QJsonObject buttonsOf(forms::Window& window, const forms::WindowDesign& design) {
    QJsonObject buttons;
    for (const QString& name : forms::namesOf(design.controls, forms::Kind::Button))
        buttons.insert(name, accessibleName(window.widget()->findChild<QWidget*>(name)));
    return buttons;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    forms::Runtime runtime(screens::kApplicationTitle);
    screens::Program program(runtime);

    const QStringList problems = program.routeProblems();
    if (!problems.isEmpty()) {
        std::fprintf(stderr, "the routes between the windows:\n  %s\n",
                     qPrintable(problems.join(QStringLiteral("\n  "))));
        return 1;
    }

    QStringList names;
    for (const forms::Window* window : program.windows())
        names << window->designName();
    QJsonObject windows;
    int order = 0;
    for (forms::Window* window : program.windows()) {
        const forms::WindowDesign design = window->description();
        QJsonObject controls;
        QJsonObject opens;
        for (const forms::ControlDesign& control : design.controls) {
            controls.insert(QString::fromLatin1(control.name), placeOf(design.controls, control));
            if (!*control.opens)
                continue;
            if (control.kind != forms::Kind::Button ||
                !names.contains(QLatin1String(control.opens))) {
                std::fprintf(stderr, "%s.%s opens %s: no button, or no window of the program\n",
                             qPrintable(window->designName()), control.name, control.opens);
                return 1;
            }
            opens.insert(QString::fromLatin1(control.name), QString::fromLatin1(control.opens));
        }
        QJsonObject described{{QStringLiteral("order"), order++},
                              {QStringLiteral("title"), design.caption},
                              {QStringLiteral("size"), QJsonArray{design.width, design.height}},
                              {QStringLiteral("controls"), controls},
                              {QStringLiteral("accessibleName"), accessibleName(window->widget())},
                              {QStringLiteral("boxes"), boxesOf(*window, design)},
                              {QStringLiteral("buttons"), buttonsOf(*window, design)},
                              {QStringLiteral("opens"), opens}};
        // The key that opens it from any window, as Qt writes it ("F1",
        // "Ctrl+H"), where it has one.
        if (!design.openingKey.isEmpty())
            described.insert(QStringLiteral("openingKey"),
                             design.openingKey.toString(QKeySequence::PortableText));
        windows.insert(window->designName(), described);
    }
    const QByteArray json = QJsonDocument(windows).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
    return 0;
}
