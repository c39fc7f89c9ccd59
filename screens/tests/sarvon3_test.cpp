// The complement screen, reached the way a student reaches it: the start
// screen's start button, an entry on the main screen, its complement button.
#include "screens/Form3.h"

#include "forms/accessibility.h"
#include "forms/text_box.h"
#include "forms/theme.h"
#include "screens/program.h"
#include "screens/sarvon.h"
#include "screens/sarvon3.h"
#include "tests/support/design_texts.h"
#include "tests/support/gui_fixture.h"
#include "tests/support/pages/complement_page.h"
#include "tests/support/prompts.h"
#include "tests/support/window_texts.h"

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QtTest>

using testing_support::control;

namespace {

// What the complement screen says, as the design writes it; a comment names
// the Latin letters among the Greek ones.
const testing_support::WindowTexts kTexts = {
    .title = U"Form2",
    .accessibleName = U"ΤΟ ΣΥΜΠΛΗΡΩΜΑ ΩΣ ΠΡΟΣ 1 ΚΑΙ ΩΣ ΠΡΟΣ 2",
    .captions =
        {
            {"Label1", U"TO ΣΥΜΠΛΗΡΩΜΑ ΩΣ ΠΡΟΣ 1 ΕΙΝΑΙ :"}, // Latin: T O
            {"Label2", U"ΤΟ ΣΥΜΠΛΗΡΩΜΑ ΩΣ ΠΡΟΣ 2 ΕΙΝΑΙ :"},
        },
    .spokenNames =
        {
            {"Text1", U"ΤΟ ΣΥΜΠΛΗΡΩΜΑ ΩΣ ΠΡΟΣ 1 ΕΙΝΑΙ"}, // Greek, as a listener hears it
            {"Text2", U"ΤΟ ΣΥΜΠΛΗΡΩΜΑ ΩΣ ΠΡΟΣ 2 ΕΙΝΑΙ"},
        },
};

// The student's way in: the start screen, its start button, the main screen.
class ComplementRun {
public:
    ComplementRun() { testing_support::StartPage(put_).start(); }

    screens::Program& program() { return put_.program(); }
    testing_support::MessageBoxes& boxes() { return put_.boxes(); }
    screens::sarvon3& screen() { return program().window<screens::sarvon3>(); }

    // The main screen's entry box gets exactly `entry`, typed key by key.
    void enter(const QString& entry) {
        testing_support::MainPage main(put_);
        main.enter(entry);
        QCOMPARE(main.controls().Text1->text(), entry);
    }
    QPushButton* complementButton() {
        return control<QPushButton>(program().window<screens::sarvon>(), "Command4");
    }
    QPushButton* mainButton(const char* name) {
        return control<QPushButton>(program().window<screens::sarvon>(), name);
    }
    forms::TextBox* box(const char* name) { return control<forms::TextBox>(screen(), name); }

private:
    testing_support::ProgramUnderTest put_;
};

// Whether a pixel is drawn dark, as the default line colour is.
bool dark(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 100;
}

} // namespace

class Sarvon3Test : public QObject {
    Q_OBJECT

private slots:
    void itSaysTheDesignsTexts();
    void captionsFontsAndColours();
    void theRuleIsThreePixelsThickUnderThePlusOne();
    void windowIsFixedCentredAndTitledForm2();

    void complementsOfTheEntry_data();
    void complementsOfTheEntry();
    void refusedEntryOpensNothing();
    void staysWithItsEntryUntilClosedByItsCloseBox();
    void disabledTwosComplementIsDimmedUntilTheNextLoad();
    void focusStartsInTheOnesComplementAndTabsToTheTwos();
    void onlyTheTwosComplementIsLocked();
    void mainScreenButtonsLeaveItOpen();
};

// ---------------------------------------------------------------------------
// The design

// Every caption, the title bar, the window's name and every box's spoken
// name are the design's to the letter, and it shows no other.
void Sarvon3Test::itSaysTheDesignsTexts() {
    ComplementRun run;
    const QStringList wrong = testing_support::textsDiffering(run.screen(), kTexts);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void Sarvon3Test::captionsFontsAndColours() {
    ComplementRun run;
    run.enter(QStringLiteral("0110"));
    ANSWERED_CLICK(run.boxes(), run.complementButton());

    auto* label1 = control<QLabel>(run.screen(), "Label1");
    auto* label2 = control<QLabel>(run.screen(), "Label2");
    // The first word: Latin T and O above, Greek Tau and Omicron below.
    QCOMPARE(label1->text(), kTexts.caption("Label1"));
    QCOMPARE(label1->text().left(2), QStringLiteral("TO"));
    QCOMPARE(label2->text(), kTexts.caption("Label2"));
    QCOMPARE(label2->text().left(2), QStringLiteral(u"ΤΟ"));

    const QList<QWidget*> textBearing = {label1, run.box("Text1"), label2, run.box("Text2")};
    for (QWidget* w : textBearing) {
        const QFont font = w->font();
        QCOMPARE(font.family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(font.pixelSize(), 13); // 9.75 points
        QVERIFY2(font.bold(), qPrintable(w->objectName()));
        QVERIFY(!font.underline());
    }
    QCOMPARE(label1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(label2->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(run.box("Text1")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(run.box("Text2")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    QCOMPARE(run.box("Text1")->palette().color(QPalette::Active, QPalette::Text),
             QColor(255, 0, 0));
    QCOMPARE(run.box("Text2")->palette().color(QPalette::Active, QPalette::Text),
             QColor(0, 192, 0));
    // The labels keep the window system's colours.
    QCOMPARE(label1->palette().color(QPalette::WindowText),
             QApplication::palette().color(QPalette::WindowText));
    QCOMPARE(label2->palette().color(QPalette::WindowText),
             QApplication::palette().color(QPalette::WindowText));
}

void Sarvon3Test::theRuleIsThreePixelsThickUnderThePlusOne() {
    ComplementRun run;
    run.enter(QStringLiteral("0110"));
    ANSWERED_CLICK(run.boxes(), run.complementButton());
    const QImage shot = run.screen().widget()->grab().toImage();

    // From (2640, 1560) to (5400, 1560): x 176 to 360 at y 104.
    const int middle = 268;
    QList<int> rows;
    for (int y = 101; y <= 110; ++y)
        if (dark(shot, middle, y))
            rows << y;
    QCOMPARE(rows.size(), 3);
    QVERIFY(rows.contains(104));
    QCOMPARE(rows.last() - rows.first(), 2);
    QVERIFY(dark(shot, 178, 104));
    QVERIFY(dark(shot, 358, 104));
    QVERIFY(!dark(shot, 172, 104));
    QVERIFY(!dark(shot, 364, 104));
}

void Sarvon3Test::windowIsFixedCentredAndTitledForm2() {
    ComplementRun run;
    run.enter(QStringLiteral("0110"));
    ANSWERED_CLICK(run.boxes(), run.complementButton());
    QWidget* form = run.screen().widget();
    QCOMPARE(form->windowTitle(), QStringLiteral("Form2"));
    QCOMPARE(form->size(), QSize(402, 219));
    QCOMPARE(form->minimumSize(), form->maximumSize());
    const Qt::WindowFlags flags = form->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Centred to the pixel, give or take the rounding of odd sizes and the frame.
    const QPoint at = form->frameGeometry().center();
    QVERIFY2(qAbs(at.x() - centre.x()) <= 2 && qAbs(at.y() - centre.y()) <= 2,
             qPrintable(QStringLiteral("window centred at %1,%2, screen at %3,%4")
                            .arg(at.x())
                            .arg(at.y())
                            .arg(centre.x())
                            .arg(centre.y())));
}

// ---------------------------------------------------------------------------
// What it shows

void Sarvon3Test::complementsOfTheEntry_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("ones");
    QTest::addColumn<QString>("twos");
    QTest::addColumn<bool>("twosEnabled");
    QTest::newRow("carry stops inside: 0110") << "0110"
                                              << "1001"
                                              << "1010" << true;
    QTest::newRow("leading zeros stay digits: 0011") << "0011"
                                                     << "1100"
                                                     << "1101" << true;
    QTest::newRow("no padding to four: 111") << "111"
                                             << "000"
                                             << "001" << true;
    QTest::newRow("a single 1") << "1"
                                << "0"
                                << "1" << true;
    QTest::newRow("zeros only carry out: 000") << "000"
                                               << "111"
                                               << "1000" << false;
    QTest::newRow("a single 0") << "0"
                                << "1"
                                << "10" << false;
    QTest::newRow("empty entry") << ""
                                 << ""
                                 << "1" << false;
    QTest::newRow("thirty zeros") << QString(30, u'0') << QString(30, u'1')
                                  << QStringLiteral("1") + QString(30, u'0') << false;
    QTest::newRow("thirty ones") << QString(30, u'1') << QString(30, u'0')
                                 << QString(29, u'0') + QStringLiteral("1") << true;
}

void Sarvon3Test::complementsOfTheEntry() {
    QFETCH(QString, entry);
    QFETCH(QString, ones);
    QFETCH(QString, twos);
    QFETCH(bool, twosEnabled);
    ComplementRun run;
    run.enter(entry);
    ANSWERED_CLICK(run.boxes(), run.complementButton());
    QVERIFY(run.screen().isVisible());
    QCOMPARE(run.box("Text1")->text(), ones);
    QCOMPARE(run.box("Text2")->text(), twos);
    QCOMPARE(run.box("Text2")->isEnabled(), twosEnabled);
    QVERIFY(run.box("Text1")->isEnabled());
    // The written sum, told from the box the focus opens in, ends with the
    // two's complement the screen shows. It does not say the box's name
    // again: a screen reader drops a description that holds the name.
    QAccessibleInterface* onesBox = QAccessible::queryAccessibleInterface(run.box("Text1"));
    const QString reading = onesBox->text(QAccessible::Description);
    QVERIFY2(reading.startsWith(QStringLiteral(u"ΣΤΟ ΣΥΜΠΛΗΡΩΜΑ ΩΣ ΠΡΟΣ 1, ")),
             qPrintable(reading));
    QVERIFY2(!reading.contains(onesBox->text(QAccessible::Name)), qPrintable(reading));
    QVERIFY2(reading.endsWith(QStringLiteral(u"ΤΟ ΣΥΜΠΛΗΡΩΜΑ ΩΣ ΠΡΟΣ 2 ΕΙΝΑΙ ") +
                              accessibility::spokenValue(run.box("Text2")) + QLatin1Char('.')),
             qPrintable(reading));
}

void Sarvon3Test::refusedEntryOpensNothing() {
    ComplementRun run;
    run.enter(QStringLiteral("102"));
    run.boxes().expect(QStringLiteral(u" ΠΡΟΣΟΧΗ ΔΕ ΔΩΣΑΤΕ ΔΥΑΔΙΚΟ ΑΡΙΘΜΟ "));
    ANSWERED_CLICK(run.boxes(), run.complementButton());
    QVERIFY(!run.screen().isLoaded());
}

void Sarvon3Test::staysWithItsEntryUntilClosedByItsCloseBox() {
    ComplementRun run;
    run.enter(QStringLiteral("0110"));
    ANSWERED_CLICK(run.boxes(), run.complementButton());
    QPointer<QWidget> first = run.screen().widget();
    QCOMPARE(run.box("Text1")->text(), QStringLiteral("1001"));
    QCOMPARE(run.box("Text2")->text(), QStringLiteral("1010"));

    // A new entry is read into the shared state, but the open window keeps
    // the complements it was loaded with; it only comes to the front.
    run.enter(QStringLiteral("111"));
    run.program().window<screens::sarvon>().widget()->activateWindow();
    ANSWERED_CLICK(run.boxes(), run.complementButton());
    QCOMPARE(run.screen().widget(), first.data());
    QCOMPARE(run.box("Text1")->text(), QStringLiteral("1001"));
    QCOMPARE(run.box("Text2")->text(), QStringLiteral("1010"));
    QTRY_COMPARE(QApplication::activeWindow(), first.data());

    // Neither does a refused entry change it.
    run.enter(QStringLiteral("2"));
    run.boxes().expect(QStringLiteral(u" ΠΡΟΣΟΧΗ ΔΕ ΔΩΣΑΤΕ ΔΥΑΔΙΚΟ ΑΡΙΘΜΟ "));
    ANSWERED_CLICK(run.boxes(), run.complementButton());
    QVERIFY(run.screen().isLoaded());
    QCOMPARE(run.box("Text2")->text(), QStringLiteral("1010"));

    // The close box unloads it; the next press computes from the new entry.
    run.screen().widget()->close();
    QVERIFY(!run.screen().isLoaded());
    testing_support::settle();
    QVERIFY(first.isNull());
    run.enter(QStringLiteral("111"));
    ANSWERED_CLICK(run.boxes(), run.complementButton());
    QCOMPARE(run.box("Text1")->text(), QStringLiteral("000"));
    QCOMPARE(run.box("Text2")->text(), QStringLiteral("001"));
}

void Sarvon3Test::disabledTwosComplementIsDimmedUntilTheNextLoad() {
    ComplementRun run;
    run.enter(QStringLiteral("000"));
    ANSWERED_CLICK(run.boxes(), run.complementButton());
    forms::TextBox* text2 = run.box("Text2");
    QCOMPARE(text2->text(), QStringLiteral("1000"));
    QVERIFY(!text2->isEnabled());
    // Drawn dimmed: the disabled text is not the green of the enabled box.
    QVERIFY(text2->palette().color(QPalette::Disabled, QPalette::Text) != QColor(0, 192, 0));
    // Dimmed as the windows' own scheme dims every other control, whatever
    // the desktop's palette.
    QCOMPARE(text2->palette().color(QPalette::Disabled, QPalette::Text),
             forms::designPalette().color(QPalette::Disabled, QPalette::Text));

    // Pressed again while loaded: still disabled.
    ANSWERED_CLICK(run.boxes(), run.complementButton());
    QVERIFY(!run.box("Text2")->isEnabled());

    run.screen().widget()->close();
    testing_support::settle();
    run.enter(QStringLiteral("0110"));
    ANSWERED_CLICK(run.boxes(), run.complementButton());
    QCOMPARE(run.box("Text2")->text(), QStringLiteral("1010"));
    QVERIFY(run.box("Text2")->isEnabled());
}

void Sarvon3Test::focusStartsInTheOnesComplementAndTabsToTheTwos() {
    ComplementRun run;
    run.enter(QStringLiteral("0110"));
    ANSWERED_CLICK(run.boxes(), run.complementButton());
    QWidget* form = run.screen().widget();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QCOMPARE(QApplication::focusWidget(), run.box("Text1"));
    // Once round the design's order, back to the one's complement.
    const QStringList order = testing_support::tabOrder(run.screen());
    QCOMPARE(order.first(), QStringLiteral("Text1"));
    QCOMPARE(testing_support::focusAfterTabs(order.size()), order + QStringList{"Text1"});
    QCOMPARE(control<QWidget>(run.screen(), "Label1")->focusPolicy(), Qt::NoFocus);
    QCOMPARE(control<QWidget>(run.screen(), "Label2")->focusPolicy(), Qt::NoFocus);

    // A disabled Text2 takes no focus: Tab stays in Text1.
    form->close();
    testing_support::settle();
    run.enter(QStringLiteral("00"));
    ANSWERED_CLICK(run.boxes(), run.complementButton());
    QVERIFY(QTest::qWaitForWindowActive(run.screen().widget()));
    QCOMPARE(QApplication::focusWidget(), run.box("Text1"));
    const QStringList rest = testing_support::tabOrder(run.screen(), {"Text2"});
    QCOMPARE(testing_support::focusAfterTabs(rest.size()), rest + QStringList{"Text1"});
}

void Sarvon3Test::onlyTheTwosComplementIsLocked() {
    ComplementRun run;
    run.enter(QStringLiteral("0110"));
    ANSWERED_CLICK(run.boxes(), run.complementButton());

    // The student may type into Text1; nothing reads it back.
    testing_support::typeText(run.box("Text1"), QStringLiteral("9"));
    QCOMPARE(run.box("Text1")->text(), QStringLiteral("10019"));
    ANSWERED_CLICK(run.boxes(), run.complementButton());
    QCOMPARE(run.box("Text1")->text(), QStringLiteral("10019"));

    // Text2 can be selected and copied but not changed.
    forms::TextBox* text2 = run.box("Text2");
    QVERIFY(text2->isReadOnly());
    QCOMPARE(text2->cursor().shape(), Qt::ForbiddenCursor);
    testing_support::typeText(text2, QStringLiteral("7"));
    QTest::keyClick(text2, Qt::Key_Backspace);
    QCOMPARE(text2->text(), QStringLiteral("1010"));
    text2->selectAll();
    QCOMPARE(text2->selectedText(), QStringLiteral("1010"));
}

void Sarvon3Test::mainScreenButtonsLeaveItOpen() {
    ComplementRun run;
    run.enter(QStringLiteral("0101"));
    ANSWERED_CLICK(run.boxes(), run.complementButton());
    QPointer<QWidget> form = run.screen().widget();

    // New data unloads the method screens only.
    ANSWERED_CLICK(run.boxes(), run.mainButton("Command3"));
    // The main screen's OK closes the main screen only.
    ANSWERED_CLICK(run.boxes(), run.mainButton("Command5"));
    testing_support::settle();
    QVERIFY(!run.program().window<screens::sarvon>().isLoaded());
    QVERIFY(run.screen().isLoaded());
    QVERIFY(run.screen().isVisible());
    QCOMPARE(run.screen().widget(), form.data());
    QCOMPARE(run.box("Text1")->text(), QStringLiteral("1010"));
    QCOMPARE(run.box("Text2")->text(), QStringLiteral("1011"));
}

QTEST_MAIN(Sarvon3Test)
#include "sarvon3_test.moc"
