// The start screen: where it starts and settles, and its two ways on.
#include "screens/Form3.h"

#include "forms/button.h"
#include "forms/picture.h"
#include "forms/scale.h"
#include "tests/support/gui_fixture.h"
#include "tests/support/window_texts.h"

#include <QApplication>
#include <QScreen>
#include <QtTest>

#include <optional>

using testing_support::control;
using testing_support::ProgramUnderTest;

namespace {

// What the start screen says, as the design writes it.
const testing_support::WindowTexts kTexts = {
    .title = U"Form3",
    .accessibleName = U"ΣΥΣΤΗΜΑΤΑ ΑΡΙΘΜΗΣΗΣ, Η ΟΘΟΝΗ ΕΝΑΡΞΗΣ",
    .captions =
        {
            {"Command1", U"ΕΚΚΙΝΗΣΗ ΕΦΑΡΜΟΓΗΣ"},
            {"Command2", U"ΕΞΟΔΟΣ ΠΡΟΓΡΑΜΜΑΤΟΣ"},
        },
    .spokenNames = {},
};

} // namespace

class Form3Test : public QObject {
    Q_OBJECT

private:
    std::optional<ProgramUnderTest> p;

    screens::Form3& start() { return p->program().window<screens::Form3>(); }
    forms::Picture* image(const char* name) { return control<forms::Picture>(start(), name); }
    forms::Button* button(const char* name) { return control<forms::Button>(start(), name); }

    void waitForFirstTick() { QTRY_VERIFY_WITH_TIMEOUT(image("Image3")->isVisible(), 2000); }

private slots:
    void init() { p.emplace(); }
    void cleanup() { p.reset(); }

    void loadPutsTheWindowAboveTheScreenWithItsPicturesHidden() {
        start().load();
        QCOMPARE(start().top(), -500.0f);
        for (const char* name : {"Image1", "Image2", "Image3"})
            QVERIFY2(!image(name)->isVisibleTo(start().widget()), name);
        QCOMPARE(image("Image1")->top(), 4003.0f);
        QCOMPARE(image("Image2")->left(), 4019.0f);
        QCOMPARE(image("Image3")->left(), -3020.0f);
        // The other coordinates keep their design values.
        QCOMPARE(image("Image1")->left(), 3652.0f);
        QCOMPARE(image("Image2")->top(), 23.0f);
        QCOMPARE(image("Image3")->top(), 3360.0f);
    }

    void theFirstTickSlidesEverythingIntoPlace() {
        start().show();
        waitForFirstTick();
        QCOMPARE(start().top(), 2700.0f);
        QCOMPARE(start().widget()->y(), 180);
        struct Rest {
            const char* name;
            float left, top;
        };
        // Image3 stops 60 twips short of its design place, as its steps fall.
        for (const Rest& r :
             {Rest{"Image1", 3652, 1943}, Rest{"Image2", 719, 23}, Rest{"Image3", 780, 3360}}) {
            QVERIFY2(image(r.name)->isVisible(), r.name);
            QCOMPARE(image(r.name)->left(), r.left);
            QCOMPARE(image(r.name)->top(), r.top);
            QCOMPARE(image(r.name)->pos(), QPoint(forms::pixels(r.left), forms::pixels(r.top)));
        }
        // Centred across the screen.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(qAbs(start().widget()->geometry().center().x() - screen.center().x()) <= 1);
    }

    void laterTicksNeverMoveTheWindowUp() {
        start().show();
        waitForFirstTick();
        start().setTop(3000);
        QTest::qWait(50);
        QCOMPARE(start().top(), 3000.0f);
        QCOMPARE(image("Image3")->left(), 780.0f);
    }

    // Its task-bar entry and its place under the others are asked of the
    // window manager, and checked from outside (tests/desktop/stacking.sh).
    void itIsABorderlessFixedWindowThatOpensBehind() {
        start().show();
        QVERIFY(QTest::qWaitForWindowActive(start().widget()));
        const Qt::WindowFlags flags = start().widget()->windowFlags();
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window); // a tool window stays above
        // Behind while other windows come forward, never kept at the bottom:
        // the user brings it to the front to press its buttons.
        QVERIFY(start().description().opensBehind);
        QVERIFY(!flags.testFlag(Qt::WindowStaysOnBottomHint));
        QCOMPARE(start().widget()->size(), QSize(646, 397)); // 9690 x 5955 twips
        QCOMPARE(QApplication::focusWidget(), button("Command1"));
    }

    void theStartButtonOpensOneMainScreenOnly() {
        start().show();
        QTest::mouseClick(button("Command1"), Qt::LeftButton);
        QTest::mouseClick(button("Command1"), Qt::LeftButton);
        QVERIFY(p->program().windowOf<screens::sarvon>().isVisible());
        int mainScreens = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("sarvon") && w->isVisible())
                ++mainScreens;
        QCOMPARE(mainScreens, 1);
        QVERIFY(start().isVisible()); // it stays open underneath
    }

    void theExitButtonEndsTheProgramWhateverIsOpen() {
        start().show();
        QTest::mouseClick(button("Command1"), Qt::LeftButton);
        QTest::mouseClick(
            control<forms::Button>(p->program().windowOf<screens::sarvon>(), "Command6"),
            Qt::LeftButton);
        QVERIFY(p->program().windowOf<screens::dekadikosFrm>().isVisible());

        QTest::mouseClick(button("Command2"), Qt::LeftButton);
        QCOMPARE(p->finishedCount(), 1);
        QVERIFY(p->runtime().ended());
        QCOMPARE(p->runtime().loadedWindows(), 0);
        QVERIFY(!start().isLoaded());
        QVERIFY(!p->program().windowOf<screens::sarvon>().isLoaded());
        QVERIFY(!p->program().windowOf<screens::dekadikosFrm>().isLoaded());
    }

    void closingTheStartScreenThroughTheWindowSystemEndsTheProgram() {
        // Otherwise a hidden window could keep the program running with
        // nothing left on the screen to end it.
        start().show();
        QTest::mouseClick(button("Command1"), Qt::LeftButton);
        start().widget()->close();
        QCOMPARE(p->finishedCount(), 1);
        QCOMPARE(p->runtime().loadedWindows(), 0);
    }

    void closingTheMainScreenLeavesTheStartScreenRunning() {
        start().show();
        QTest::mouseClick(button("Command1"), Qt::LeftButton);
        QTest::mouseClick(
            control<forms::Button>(p->program().windowOf<screens::sarvon>(), "Command5"),
            Qt::LeftButton);
        QVERIFY(!p->program().windowOf<screens::sarvon>().isLoaded());
        QVERIFY(start().isVisible());
        QCOMPARE(p->finishedCount(), 0);
        QTest::mouseClick(button("Command1"), Qt::LeftButton);
        QVERIFY(p->program().windowOf<screens::sarvon>().isVisible());
    }

    // Every caption, the title bar, the window's name and every box's
    // spoken name are the design's to the letter, and it shows no other.
    void itSaysTheDesignsTexts() {
        const QStringList wrong = testing_support::textsDiffering(start(), kTexts);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // The buttons' places: screens/tests/design_test.cpp, from the description.
    void thePicturesHaveTheirNaturalSizes() {
        start().load();
        QCOMPARE(image("Image2")->size(), QSize(554, 135));
        QCOMPARE(image("Image3")->size(), QSize(554, 64));
        QCOMPARE(image("Image1")->size(), QSize(163, 74));
    }
};

QTEST_MAIN(Form3Test)
#include "form3_test.moc"
