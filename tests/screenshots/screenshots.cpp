// Drives the program through its seven windows with sample entries and saves
// what is on the screen for each one, for the README and for looking at.
//   screenshots OUTPUT-DIR
// Run on a real display (scripts/screenshots.sh runs it under Xvfb).
#include "screens/Form1.h"
#include "screens/Form2.h"
#include "screens/Form3.h"
#include "screens/Form5.h"
#include "screens/dekadikosFrm.h"
#include "screens/program.h"
#include "screens/sarvon.h"
#include "screens/sarvon3.h"
#include "tests/support/gui_fixture.h"
#include "tests/support/prompts.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

#include <cstdio>

using testing_support::control;

namespace {

QString outputDir;
bool ok = true;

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

void click(forms::Window& window, const char* button) {
    QTest::mouseClick(control<QAbstractButton>(window, button), Qt::LeftButton);
}

void type(forms::Window& window, const char* box, const QString& text) {
    auto* edit = control<QLineEdit>(window, box);
    edit->clear();
    testing_support::typeText(edit, text);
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

    testing_support::ProgramUnderTest run;
    screens::Program& program = run.program();

    program.window<screens::Form3>().show();
    QTest::qWait(300);
    save(program.window<screens::Form3>().widget(), QStringLiteral("Form3"));

    click(program.window<screens::Form3>(), "Command1");
    type(program.window<screens::sarvon>(), "Text1", QStringLiteral("10101"));
    // The first explanation, as it stands over the main screen; the answerer
    // dismisses every box once it has been looked at.
    const QStringList messages = testing_support::explanations(5, 3, QStringLiteral("00010101"));
    run.boxes().expect(messages[0],
                       [] { save(QApplication::activeModalWidget(), QStringLiteral("message")); });
    run.boxes().expect(messages[1]);
    run.boxes().expect(messages[2]);
    click(program.window<screens::sarvon>(), "Command1");
    if (!run.boxes().satisfied()) {
        std::fprintf(stderr, "%s\n", qPrintable(run.boxes().report()));
        ok = false;
    }
    save(program.window<screens::sarvon>().widget(), QStringLiteral("sarvon"));

    click(program.window<screens::sarvon>(), "Command2");
    save(program.window<screens::Form5>().widget(), QStringLiteral("Form5"));
    click(program.window<screens::Form5>(), "Command1");
    save(program.window<screens::Form1>().widget(), QStringLiteral("Form1"));
    click(program.window<screens::Form5>(), "Command2");
    save(program.window<screens::Form2>().widget(), QStringLiteral("Form2"));

    program.window<screens::sarvon>().show();
    type(program.window<screens::sarvon>(), "Text1", QStringLiteral("0110"));
    click(program.window<screens::sarvon>(), "Command4");
    save(program.window<screens::sarvon3>().widget(), QStringLiteral("sarvon3"));

    click(program.window<screens::sarvon>(), "Command6");
    type(program.window<screens::dekadikosFrm>(), "dekadTxt", QStringLiteral("1234"));
    click(program.window<screens::dekadikosFrm>(), "transformCmd");
    save(program.window<screens::dekadikosFrm>().widget(), QStringLiteral("dekadikosFrm"));

    return ok ? 0 : 1;
}
