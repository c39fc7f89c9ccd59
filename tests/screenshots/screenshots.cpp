// Drives the program through its windows with sample entries and saves what
// is on the screen for each one, for the README and for looking at. A window
// the sample steps do not show is opened by the route or the key its
// description names, and saved as it first appears; one that cannot be
// reached so fails the run.
//   screenshots OUTPUT-DIR
// Run on a real display (scripts/screenshots.sh runs it under Xvfb).
#include "tests/support/gui_fixture.h"

#include "forms/window.h"
#include "tests/support/pages/complement_page.h"
#include "tests/support/pages/decimal_page.h"
#include "tests/support/pages/methods_pages.h"
#include "tests/support/prompts.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

#include <cstdio>
#include <set>

namespace {

QString outputDir;
bool ok = true;
std::set<QString> saved; // the design names of the windows saved

void save(QWidget* window, const QString& name) {
    QTest::qWait(150); // let the window system draw it
    QScreen* screen = window->screen();
    const QRect frame = window->frameGeometry();
    const QPixmap shot = screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    const QString path = QDir(outputDir).filePath(name + QStringLiteral(".png"));
    if (shot.isNull() || !shot.save(path)) {
        std::fprintf(stderr, "could not save %s\n", qPrintable(path));
        ok = false;
        return;
    }
    std::printf("%s  %dx%d\n", qPrintable(path), shot.width(), shot.height());
}

void save(forms::Window& window) {
    save(window.widget(), window.designName());
    saved.insert(window.designName());
}

// Shows `window` by a button of a window on the screen that opens it, or by
// its key; false when neither does.
bool open(screens::Program& program, forms::Window& window) {
    for (forms::Window* from : program.windows()) {
        if (!from->isVisible())
            continue;
        for (const forms::ControlDesign& c : from->description().controls) {
            if (window.designName() != QLatin1String(c.opens))
                continue;
            auto* button = testing_support::control<QAbstractButton>(*from, c.name);
            if (!button || !button->isEnabled())
                continue;
            testing_support::Page::click(button);
            testing_support::settle();
            if (window.isVisible())
                return true;
        }
    }
    const QKeySequence key = window.description().openingKey;
    if (!key.isEmpty() && QApplication::focusWidget()) {
        QTest::keySequence(QApplication::focusWidget(), key);
        testing_support::settle();
    }
    return window.isVisible();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: screenshots OUTPUT-DIR\n");
        return 2;
    }
    outputDir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(outputDir);
    QApplication::setQuitOnLastWindowClosed(false);

    using namespace testing_support;
    ProgramUnderTest run;

    StartPage start(run);
    start.window().show();
    QTest::qWait(300);
    save(start.window());

    MainPage main = MainPage::opened(run);
    // The first explanation, as it stands over the main screen; every box is
    // answered once it has been looked at.
    const QStringList messages = explanations(5, 3, QStringLiteral("00010101"));
    run.boxes().expect(messages[0],
                       [] { save(QApplication::activeModalWidget(), QStringLiteral("message")); });
    main.convert(QStringLiteral("10101"), messages.mid(1));
    save(main.window());

    main.openMethods();
    MenuPage menu(run);
    save(menu.window());
    menu.openFirst();
    save(FirstMethodPage(run).window());
    menu.openSecond();
    save(SecondMethodPage(run).window());

    main.window().show();
    main.complement(QStringLiteral("0110"));
    save(ComplementPage(run).window());

    main.openDecimal();
    DecimalPage decimal(run);
    decimal.enter(QStringLiteral("1234"));
    decimal.convert();
    save(decimal.window());

    // The windows the steps above leave out, by their routes.
    for (bool more = true; more;) {
        more = false;
        for (forms::Window* window : run.program().windows())
            if (!saved.count(window->designName()) && open(run.program(), *window)) {
                save(*window);
                more = true;
            }
    }
    for (forms::Window* window : run.program().windows())
        if (!saved.count(window->designName())) {
            std::fprintf(stderr, "%s: no route or key from the windows on the screen opens it\n",
                         qPrintable(window->designName()));
            ok = false;
        }

    // Every box the steps raised came as armed, and no other.
    if (!run.boxes().satisfied()) {
        std::fprintf(stderr, "%s\n", qPrintable(run.boxes().report()));
        ok = false;
    }
    return ok ? 0 : 1;
}
