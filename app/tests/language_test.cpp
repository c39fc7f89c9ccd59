// The texts that Qt itself shows in the program's windows, in the language
// of the locale: the menu of every text box (the main screen's entry, and
// the complement screen's locked two's complement) and the button of a
// message box. Greek where the
// locale is Greek; Qt's own English, unchanged, otherwise.
#include "app/language.h"

#include "forms/text_box.h"
#include "screens/sarvon.h"
#include "screens/sarvon3.h"
#include "tests/support/gui_fixture.h"
#include "tests/support/pages/main_page.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <optional>

using testing_support::control;
using testing_support::MainPage;
using testing_support::ProgramUnderTest;

namespace {

// The entries of a menu as it shows them (separators left out), less the
// keys that stand beside them, which are the window system's.
QStringList entries(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    return texts;
}

bool allGreek(const QString& text) {
    for (const QChar c : text) {
        if (c.isLetter() && c.script() != QChar::Script_Greek)
            return false;
    }
    return !text.isEmpty();
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private:
    std::optional<ProgramUnderTest> p;

    screens::sarvon& main() { return p->program().window<screens::sarvon>(); }

    // Opens the box's menu by a right click and reads it; `whileOpen` runs
    // on the open menu before it closes.
    QStringList menuOf(QWidget* box, const std::function<void(QMenu&)>& whileOpen = {}) {
        QStringList texts;
        bool opened = false;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            opened = true;
            texts = entries(*menu);
            if (whileOpen)
                whileOpen(*menu);
            menu->close();
        });
        const QPoint at = box->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
        QApplication::sendEvent(box, &event);
        if (!opened)
            qWarning("the box opened no menu");
        return texts;
    }

    // The buttons of the program's message box, read while it is up.
    QStringList messageBoxButtons() {
        QStringList texts;
        const QString prompt = QStringLiteral(" ΠΡΟΣΟΧΗ ");
        p->boxes().expect(prompt, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                for (const QAbstractButton* button : box->buttons())
                    texts << button->text();
            }
        });
        p->runtime().messageBox(prompt);
        if (!p->boxes().satisfied())
            qWarning("%s", qPrintable(p->boxes().report()));
        return texts;
    }

private slots:
    void init() {
        p.emplace();
        MainPage::opened(*p);
    }
    void cleanup() {
        p.reset();
        // Each case installs the translation its locale asks for, if any.
        qDeleteAll(qApp->findChildren<QTranslator*>());
    }

    void qtTextsFollowTheLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("greek");
        QTest::addColumn<QStringList>("entryMenu");
        QTest::addColumn<QStringList>("resultMenu");
        QTest::addColumn<QStringList>("buttons");

        const QStringList greekEntry = {QStringLiteral("&Αναίρεση"),   QStringLiteral("&Επανάληψη"),
                                        QStringLiteral("Απο&κοπή"),    QStringLiteral("Αντι&γραφή"),
                                        QStringLiteral("Ε&πικόλληση"), QStringLiteral("Διαγραφή"),
                                        QStringLiteral("Επιλογή όλων")};
        const QStringList greekResult = {QStringLiteral("Αντι&γραφή"),
                                         QStringLiteral("Επιλογή όλων")};
        const QStringList qtEntry = {QStringLiteral("&Undo"),     QStringLiteral("&Redo"),
                                     QStringLiteral("Cu&t"),      QStringLiteral("&Copy"),
                                     QStringLiteral("&Paste"),    QStringLiteral("Delete"),
                                     QStringLiteral("Select All")};
        const QStringList qtResult = {QStringLiteral("&Copy"), QStringLiteral("Select All")};
        // The design's button reads OK, in Latin letters, in either language.
        const QStringList ok = {QStringLiteral("OK")};

        QTest::newRow("el_GR") << "el_GR" << true << greekEntry << greekResult << ok;
        QTest::newRow("el_CY") << "el_CY" << true << greekEntry << greekResult << ok;
        QTest::newRow("en_US") << "en_US" << false << qtEntry << qtResult << ok;
        QTest::newRow("C") << "C" << false << qtEntry << qtResult << ok;
        QTest::newRow("de_DE") << "de_DE" << false << qtEntry << qtResult << ok;
    }

    void qtTextsFollowTheLocale() {
        QFETCH(QString, locale);
        QFETCH(bool, greek);
        QFETCH(QStringList, entryMenu);
        QFETCH(QStringList, resultMenu);
        QFETCH(QStringList, buttons);

        QCOMPARE(language::install(QLocale(locale)), greek);
        auto* entry = control<forms::TextBox>(main(), "Text1");
        MainPage(*p).complement(QStringLiteral("0110"));
        auto* result = control<forms::TextBox>(p->program().window<screens::sarvon3>(), "Text2");
        QVERIFY(entry && !entry->isReadOnly());
        QVERIFY(result && result->isReadOnly());

        const QStringList entryTexts = menuOf(entry);
        QCOMPARE(entryTexts, entryMenu);
        QCOMPARE(menuOf(result), resultMenu);
        QCOMPARE(messageBoxButtons(), buttons);
        if (greek) {
            for (const QString& text : entryTexts)
                QVERIFY2(allGreek(QString(text).remove(QLatin1Char('&'))), qPrintable(text));
        }
    }

    // The translated menu's paste entry still pastes through the box's own
    // bounded paste.
    void greekMenuPastes() {
        QVERIFY(language::install(QLocale(QStringLiteral("el_GR"))));
        auto* entry = control<forms::TextBox>(main(), "Text1");
        QApplication::clipboard()->setText(QStringLiteral("1011"));
        menuOf(entry, [](QMenu& menu) {
            for (QAction* action : menu.actions()) {
                if (action->text().startsWith(QStringLiteral("Ε&πικόλληση")))
                    action->trigger();
            }
        });
        QCOMPARE(entry->text(), QStringLiteral("1011"));
    }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
