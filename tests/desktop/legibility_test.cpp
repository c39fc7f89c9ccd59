// Every window stays as legible on a dark desktop theme as on the light one
// its colours were chosen for: each window is drawn once with the light
// palette Qt uses where no theme says otherwise and once with a dark desktop
// palette forced on the application, and the contrast of what each control
// really drew is measured on the rendered pixels.
#include "screens/Form3.h"
#include "screens/Form5.h"

#include "forms/button.h"
#include "forms/window.h"
#include "screens/sarvon.h"
#include "tests/support/contrast.h"
#include "tests/support/gui_fixture.h"
#include "tests/support/prompts.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <unordered_map>

using testing_support::ProgramUnderTest;

namespace {

using testing_support::contrast;

// The colour most pixels of `area` have: what the control is drawn on.
// Where two colours are as common, the lower value.
QRgb background(const QImage& image, const QRect& area) {
    std::unordered_map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[line[x] | 0xff000000u];
    }
    return std::min_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) {
                                return a.second != b.second ? a.second > b.second
                                                            : a.first < b.first;
                            })
        ->first;
}

// Where a control inks clearly (at least 2 : 1 on its background) in the
// light rendering, and how much contrast those pixels have in a rendering:
// the body of the strokes (90th percentile) and their softened edges (10th).
struct Contrast {
    double body = 0;
    double edges = 0;
};

struct Ink {
    QList<QPoint> points;
    Contrast contrastIn(const QImage& image, const QRect& area) const {
        const QRgb ground = background(image, area);
        std::vector<double> values;
        values.reserve(points.size());
        for (const QPoint& p : points)
            values.push_back(contrast(image.pixel(p) | 0xff000000u, ground));
        std::sort(values.begin(), values.end());
        const auto at = [&](double share) {
            return values[static_cast<std::size_t>(share * double(values.size() - 1))];
        };
        return {at(0.9), at(0.1)};
    }
};

Ink inkOf(const QImage& image, const QRect& area) {
    const QRgb ground = background(image, area);
    Ink ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (contrast(image.pixel(x, y) | 0xff000000u, ground) >= 2.0)
                ink.points << QPoint(x, y);
    return ink;
}

QPalette darkPalette(QColor window, QColor base, QColor text, QColor button, QColor highlight) {
    QPalette p(text, window, window.lighter(130), window.darker(150), window.darker(120), text,
               base);
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, highlight);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::AlternateBase, window);
    return p;
}

// A drawn window: its pixels, and where each of its visible controls is.
struct Rendering {
    QImage image;
    std::vector<std::pair<QString, QRect>> controls;
};

// A shown window drawn, with the places of its named visible controls (and
// of the toolkit's own parts of it, where `ownParts`).
Rendering drawn(QWidget* form, bool ownParts = false) {
    Rendering r;
    r.image = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    r.controls.emplace_back(QStringLiteral("(window)"), form->rect());
    for (QWidget* control : form->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(form) || control->objectName().isEmpty() ||
            (!ownParts && control->objectName().startsWith(QLatin1String("qt_"))))
            continue;
        const QRect area(control->mapTo(form, QPoint(0, 0)), control->size());
        r.controls.emplace_back(control->objectName(), area & form->rect());
    }
    return r;
}

// All the windows of a fresh program, shown with realistic contents, and
// the first explanation of a conversion, drawn under whatever application
// palette is set.
void renderAllWindows(std::map<QString, Rendering>& renderings) {
    ProgramUnderTest p;
    screens::Program& program = p.program();
    program.window<screens::Form3>().show();
    program.window<screens::sarvon>().show();
    auto* entry = testing_support::control<QLineEdit>(program.window<screens::sarvon>(), "Text1");
    testing_support::typeText(entry, QStringLiteral("110110"));
    const QStringList messages = testing_support::explanations(6, 2, QStringLiteral("00110110"));
    p.boxes().expect(messages.first(), [&renderings] {
        if (QWidget* box = QApplication::activeModalWidget())
            renderings[QStringLiteral("message box")] = drawn(box, true);
    });
    p.boxes().expect(messages.mid(1));
    ANSWERED_CLICK(p.boxes(), testing_support::control<forms::Button>(
                                  program.window<screens::sarvon>(), "Command1"));
    // An accepted entry behind the complement screen.
    logic::BinaryReading reading;
    logic::ReadBinaryEntry(program.state(), reading, U"110110", logic::ReadMode::Complement);

    for (forms::Window* window : program.windows()) {
        window->show();
        QWidget* form = window->widget();
        // Empty boxes get a text so that their text colour is drawn too.
        for (QLineEdit* box : form->findChildren<QLineEdit*>())
            if (box->text().trimmed().isEmpty())
                box->setText(QStringLiteral("0110 1F"));
        // The start screen's pictures slide in on the first tick.
        if (auto* credits = form->findChild<QWidget*>(QStringLiteral("Image3")))
            QVERIFY(QTest::qWaitFor([credits] { return credits->isVisible(); }));
        // No caret blinking into one rendering and not the other.
        if (QWidget* focus = form->focusWidget())
            focus->clearFocus();
        renderings[window->designName()] = drawn(form);
    }

    // The focus and the selection: the main screen with its entry selected,
    // and with the focus moved on to a button by the keyboard (the style
    // draws a focus frame then).
    QWidget* main = program.window<screens::sarvon>().widget();
    program.window<screens::sarvon>().show();
    QVERIFY(QTest::qWaitForWindowActive(main));
    entry->setFocus();
    entry->selectAll();
    renderings[QStringLiteral("sarvon, entry selected")] = drawn(main);
    // Text1 -> Text2 -> Command4, as a keyboard user goes.
    QTest::keyClick(entry, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command4"));
    renderings[QStringLiteral("sarvon, button focused")] = drawn(main);

    // A window in the background, while another has the keyboard: the
    // desktop draws it inactive.
    program.window<screens::Form5>().show();
    QVERIFY(QTest::qWaitForWindowActive(program.window<screens::Form5>().widget()));
    QVERIFY(!main->isActiveWindow());
    renderings[QStringLiteral("sarvon, behind another window")] = drawn(main);
}

} // namespace

class LegibilityTest : public QObject {
    Q_OBJECT

private:
    QPalette light_;
    std::map<QString, Rendering> onLight_;
    // Each control's ink and its contrast on the light theme, by control.
    std::map<QString, std::pair<Ink, Contrast>> lightInks_;

private slots:
    void initTestCase() {
        light_ = QApplication::palette();
        // A caret that does not blink, so that both renderings of a box that
        // has the focus show it.
        QApplication::setCursorFlashTime(0);
        renderAllWindows(onLight_);
        // Every window of the program, the message box, the main screen three
        // times more.
        ProgramUnderTest run;
        for (forms::Window* w : run.program().windows())
            QVERIFY2(onLight_.count(w->designName()) == 1, qPrintable(w->designName()));
        QCOMPARE(onLight_.size(), run.program().windows().size() + 4);
    }

    void cleanup() { QApplication::setPalette(light_); }

    void everyControlKeepsItsLightThemeContrastOnADarkTheme_data() {
        QTest::addColumn<QPalette>("palette");
        // Typical dark desktop palettes: window, boxes, text, buttons, selection.
        QTest::newRow("dark grey, white text")
            << darkPalette(QColor(53, 53, 53), QColor(42, 42, 42), QColor(Qt::white),
                           QColor(53, 53, 53), QColor(42, 130, 218));
        QTest::newRow("Adwaita dark")
            << darkPalette(QColor(53, 53, 53), QColor(45, 45, 45), QColor(238, 238, 236),
                           QColor(53, 53, 53), QColor(21, 83, 158));
        QTest::newRow("Breeze Dark")
            << darkPalette(QColor(42, 46, 50), QColor(27, 30, 32), QColor(252, 252, 252),
                           QColor(49, 54, 59), QColor(61, 174, 233));
        QTest::newRow("qt6ct darker")
            << darkPalette(QColor(66, 66, 69), QColor(61, 61, 61), QColor(Qt::white),
                           QColor(66, 66, 69), QColor(18, 96, 138));
    }
    void everyControlKeepsItsLightThemeContrastOnADarkTheme() {
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        std::map<QString, Rendering> onDark;
        renderAllWindows(onDark);
        QCOMPARE(onDark.size(), onLight_.size());

        QStringList faded;
        const auto compare = [&faded](const QString& where, const Ink& ink, const Contrast& before,
                                      const QImage& dark, const QRect& area) {
            const Contrast after = ink.contrastIn(dark, area);
            const QString figures = QStringLiteral("%1: %2 : 1 (edges %3 : 1) on light, "
                                                   "%4 : 1 (edges %5 : 1) on dark")
                                        .arg(where)
                                        .arg(before.body, 0, 'f', 2)
                                        .arg(before.edges, 0, 'f', 2)
                                        .arg(after.body, 0, 'f', 2)
                                        .arg(after.edges, 0, 'f', 2);
            qInfo("%s", qPrintable(figures));
            // A little room for rounding in the softened edges.
            if (after.body < before.body * 0.95 || after.edges < before.edges * 0.95)
                faded << figures;
        };
        for (const auto& [window, light] : onLight_) {
            const Rendering& dark = onDark.at(window);
            QCOMPARE(dark.image.size(), light.image.size());
            for (const auto& [name, area] : light.controls) {
                const QString where = window + QLatin1Char('.') + name;
                // The light side is the same for every dark palette.
                auto onLight = lightInks_.find(where);
                if (onLight == lightInks_.end()) {
                    Ink ink = inkOf(light.image, area);
                    const Contrast contrast =
                        ink.points.isEmpty() ? Contrast{} : ink.contrastIn(light.image, area);
                    onLight = lightInks_.emplace(where, std::pair{std::move(ink), contrast}).first;
                }
                const auto& [ink, before] = onLight->second;
                // Every control draws something that can be seen on the light theme.
                if (ink.points.isEmpty()) {
                    faded << where + QStringLiteral(" draws nothing even on the light theme");
                    continue;
                }
                compare(where, ink, before, dark.image, area);
            }
        }

        // The focus frame: the pixels that focusing a button changes on the
        // light theme stand out as much on the dark one.
        const Rendering& unfocused = onLight_.at(QStringLiteral("sarvon"));
        const Rendering& focused = onLight_.at(QStringLiteral("sarvon, button focused"));
        QRect button;
        for (const auto& [name, area] : focused.controls)
            if (name == QLatin1String("Command4"))
                button = area;
        Ink frame;
        for (int y = button.top(); y <= button.bottom(); ++y)
            for (int x = button.left(); x <= button.right(); ++x)
                if (unfocused.image.pixel(x, y) != focused.image.pixel(x, y))
                    frame.points << QPoint(x, y);
        QVERIFY2(!frame.points.isEmpty(), "a focused button looks like any other");
        compare(QStringLiteral("sarvon.Command4's focus frame"), frame,
                frame.contrastIn(focused.image, button),
                onDark.at(QStringLiteral("sarvon, button focused")).image, button);
        QVERIFY2(faded.isEmpty(), qPrintable(faded.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(LegibilityTest)
#include "legibility_test.moc"
