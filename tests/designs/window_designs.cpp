// Writes every window's description as JSON, for the tests that drive the
// real program from outside and cannot read the windows' code: each window
// by its design name, with its title, its client size and every control's
// place in twips, relative to the window (a control inside a frame has the
// frame's place added).
//   window_designs > window_designs.json
#include "screens/program.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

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

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    forms::Runtime runtime(screens::kApplicationTitle);
    screens::Program program(runtime);

    QJsonObject windows;
    for (forms::Window* window : program.windows()) {
        const forms::WindowDesign design = window->description();
        QJsonObject controls;
        for (const forms::ControlDesign& control : design.controls)
            controls.insert(QString::fromLatin1(control.name), placeOf(design.controls, control));
        windows.insert(window->designName(), QJsonObject{{QStringLiteral("title"), design.caption},
                                                         {QStringLiteral("size"),
                                                          QJsonArray{design.width, design.height}},
                                                         {QStringLiteral("controls"), controls}});
    }
    const QByteArray json = QJsonDocument(windows).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
    return 0;
}
