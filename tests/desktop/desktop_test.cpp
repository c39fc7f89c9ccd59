// What a desktop program on a school's computers must offer around its seven
// windows: captions that fit, names for screen readers, and the keyboard
// alone as a way through.
#include "tests/support/gui_fixture.h"
#include "tests/support/prompts.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QMessageBox>
#include <QStyle>
#include <QtTest>

#include <optional>

using testing_support::control;
using testing_support::ProgramUnderTest;

namespace {

// The seven windows of a run, each loaded.
QList<forms::Window*> allWindows(screens::Program& program) {
    QList<forms::Window*> windows{&program.startScreen(),  &program.mainScreen(),
                                  &program.methodsMenu(),  &program.firstMethod(),
                                  &program.secondMethod(), &program.complementScreen(),
                                  &program.decimalScreen()};
    for (forms::Window* w : windows)
        w->load();
    return windows;
}

QString where(forms::Window* window, const QWidget* control) {
    return window->designName() + QLatin1Char('.') + control->objectName();
}

// Whether `text`, laid out with `flags` in `area`, stays inside it.
bool fits(const QFontMetrics& metrics, const QRect& area, int flags, const QString& text,
          QRect* needed) {
    *needed = metrics.boundingRect(area, flags, text);
    return needed->width() <= area.width() && needed->height() <= area.height() &&
           area.contains(*needed);
}

void collectUnnamed(QAccessibleInterface* iface, const QString& path, QStringList& unnamed) {
    if (!iface)
        return;
    const QAccessible::State state = iface->state();
    if (state.focusable && !state.invisible && iface->text(QAccessible::Name).trimmed().isEmpty())
        unnamed << path + QLatin1Char('/') + iface->object()->objectName();
    for (int i = 0; i < iface->childCount(); ++i)
        collectUnnamed(iface->child(i), path, unnamed);
}

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT

private:
    std::optional<ProgramUnderTest> p;

private slots:
    void init() { p.emplace(); }
    void cleanup() { p.reset(); }

    void everyCaptionFitsItsControlWithTheFontReallyUsed() {
        QStringList clipped;
        for (forms::Window* window : allWindows(p->program())) {
            QWidget* form = window->widget();
            // Labels and buttons both say where and how they lay out their caption.
            const auto check = [&](auto* control) {
                const QRect area = control->captionRect();
                QRect needed;
                if (!fits(control->fontMetrics(), area, control->textFlags(), control->text(),
                          &needed))
                    clipped << QStringLiteral("%1 needs %2x%3 in %4x%5")
                                   .arg(where(window, control))
                                   .arg(needed.width())
                                   .arg(needed.height())
                                   .arg(area.width())
                                   .arg(area.height());
            };
            for (forms::Label* label : form->findChildren<forms::Label*>())
                check(label);
            for (forms::Button* button : form->findChildren<forms::Button*>())
                check(button);
            for (QGroupBox* frame : form->findChildren<QGroupBox*>()) {
                // The title runs along the top edge, clear of the corners.
                const int advance = frame->fontMetrics().horizontalAdvance(frame->title());
                const int room =
                    frame->width() - 2 * frame->style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
                if (advance > room)
                    clipped << QStringLiteral("%1 title needs %2 px in %3")
                                   .arg(where(window, frame))
                                   .arg(advance)
                                   .arg(frame->width());
            }
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
        qInfo("captions drawn in %s", qPrintable(forms::standInFamily()));
    }

    void everyFocusableControlHasAnAccessibleName() {
        QStringList unnamed;
        for (forms::Window* window : allWindows(p->program())) {
            window->show();
            collectUnnamed(QAccessible::queryAccessibleInterface(window->widget()),
                           window->designName(), unnamed);
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    }

    void everyPictureHasAnAccessibleName() {
        QStringList unnamed;
        for (forms::Window* window : allWindows(p->program()))
            for (forms::Picture* picture : window->widget()->findChildren<forms::Picture*>())
                if (picture->accessibleName().isEmpty())
                    unnamed << where(window, picture);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    }

    void tabWalksEveryWindowInItsDesignOrder_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("start screen") << "Form3" << QStringList{"Command1", "Command2"};
        QTest::newRow("main screen, methods still disabled")
            << "sarvon" << QStringList{"Text1",    "Text2",    "Command4", "Command1",
                                       "Command3", "Command5", "Command6"};
        QTest::newRow("methods menu") << "Form5" << QStringList{"Command1", "Command2", "Command3"};
        QTest::newRow("first method")
            << "Form1" << QStringList{"Text3", "Text2", "Text1", "Command1"};
        QTest::newRow("second method")
            << "Form2" << QStringList{"Text4", "Text5", "Text6", "Text7", "Command1"};
        QTest::newRow("complement screen") << "sarvon3" << QStringList{"Text1", "Text2"};
        QTest::newRow("decimal screen")
            << "dekadikosFrm" << QStringList{"transformCmd", "dekadTxt", "hexaTxt",
                                             "BinarTxt",     "Command1", "Command2"};
    }
    void tabWalksEveryWindowInItsDesignOrder() {
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        forms::Window* target = nullptr;
        for (forms::Window* w : allWindows(p->program()))
            if (w->designName() == window)
                target = w;
        QVERIFY(target);
        // The complement screen needs an accepted entry behind it.
        if (window == QLatin1String("sarvon3")) {
            logic::BinaryReading reading;
            logic::ReadBinaryEntry(logic::SharedState(), reading, U"10",
                                   logic::ReadMode::Complement);
        }
        target->unload();
        target->show();
        QVERIFY(QTest::qWaitForWindowActive(target->widget()));

        // The first control of the order has the focus; Tab goes round once.
        QStringList seen;
        for (int i = 0; i <= order.size(); ++i) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            seen << focus->objectName();
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        QCOMPARE(seen, order + QStringList{order.first()});
    }

    void enterPressesTheFocusedButtonAsSpaceDoes_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("repeats"); // auto-repeated presses while the key is held
        QTest::addColumn<QString>("opens");
        QTest::newRow("Return on start")
            << "Form3"
            << "Command1" << int(Qt::Key_Return) << int(Qt::NoModifier) << 0 << "sarvon";
        QTest::newRow("keypad Enter on start")
            << "Form3"
            << "Command1" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 0 << "sarvon";
        QTest::newRow("Return held on first method")
            << "Form5"
            << "Command1" << int(Qt::Key_Return) << int(Qt::NoModifier) << 3 << "Form1";
        QTest::newRow("keypad Enter held on back")
            << "Form5"
            << "Command3" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 2 << "sarvon";
    }
    void enterPressesTheFocusedButtonAsSpaceDoes() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, repeats);
        QFETCH(QString, opens);
        forms::Window* target = nullptr;
        forms::Window* opened = nullptr;
        for (forms::Window* w : allWindows(p->program())) {
            if (w->designName() == window)
                target = w;
            if (w->designName() == opens)
                opened = w;
        }
        QVERIFY(target && opened);
        opened->hide();
        target->show();
        QVERIFY(QTest::qWaitForWindowActive(target->widget()));
        auto* pressed = target->widget()->findChild<forms::Button*>(button);
        QVERIFY(pressed);
        pressed->setFocus();
        QSignalSpy clicks(pressed, &QAbstractButton::clicked);

        const auto mods = Qt::KeyboardModifiers(modifiers);
        QTest::sendKeyEvent(QTest::Press, pressed, Qt::Key(key), QString(), mods);
        for (int i = 0; i < repeats; ++i) {
            QKeyEvent again(QEvent::KeyPress, key, mods, QString(), true);
            QApplication::sendEvent(pressed, &again);
        }
        QTest::sendKeyEvent(QTest::Release, pressed, Qt::Key(key), QString(), mods);
        // Pressed once, however long the key was held.
        QCOMPARE(clicks.count(), 1);
        QVERIFY(opened->isVisible());
        QVERIFY(p->boxes().seen().isEmpty());
    }

    void aStudentCanConvertWithTheKeyboardAlone() {
        screens::Program& program = p->program();
        program.startScreen().show();
        QVERIFY(QTest::qWaitForWindowActive(program.startScreen().widget()));
        // Space presses the focused start button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(program.mainScreen().isVisible());
        QVERIFY(QTest::qWaitForWindowActive(program.mainScreen().widget()));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text1"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("110110"));
        // Enter presses nothing, on the main keys or on the keypad.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(p->boxes().seen().isEmpty());

        // Text1 -> Text2 -> Command4 -> Command1 (the methods button is off).
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));
        // Every explanation is answered from the keyboard too.
        // A message box answers to Enter, which presses its OK button.
        const auto answerByKey = [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QTest::keyClick(box, Qt::Key_Return);
            QVERIFY(!box->isVisible());
        };
        const QStringList messages =
            testing_support::explanations(6, 2, QStringLiteral("00110110"));
        for (const QString& message : messages)
            p->boxes().expect(message, answerByKey);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY2(p->boxes().satisfied(), qPrintable(p->boxes().report()));
        QCOMPARE(control<QLineEdit>(program.mainScreen(), "Text2")->text(), QStringLiteral("36"));
    }
};

QTEST_MAIN(DesktopTest)
#include "desktop_test.moc"
