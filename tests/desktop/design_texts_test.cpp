// Every caption and title the windows show is the design's, to the letter,
// checked against the design's texts as the tests write them out
// (tests/support/design_texts.h), not against the program's own constants:
// a changed letter, a lost space or a Greek letter where a Latin one belongs,
// on either side, fails here.
#include "tests/support/design_texts.h"
#include "tests/support/gui_fixture.h"
#include "tests/support/prompts.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QtTest>

#include <optional>

using testing_support::ProgramUnderTest;
using testing_support::prompt;

namespace {

// The caption a control shows, and whether it is a control with one.
std::optional<QString> captionOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(control))
        return frame->title();
    return std::nullopt;
}

// Spaces and the script of every letter made visible, for the failure message.
QString spelled(const QString& text) {
    QString out;
    for (const QChar c : text) {
        if (c == QLatin1Char(' '))
            out += QStringLiteral("·");
        else if (c.isLetter() && c.unicode() < 0x80)
            out += QStringLiteral("[%1]").arg(c);
        else
            out += c;
    }
    return out;
}

} // namespace

class DesignTextsTest : public QObject {
    Q_OBJECT

    std::optional<ProgramUnderTest> p;

    forms::Window* window(const char* name) {
        for (forms::Window* w : p->program().windows())
            if (w->designName() == QLatin1String(name))
                return w;
        return nullptr;
    }

private slots:
    void init() { p.emplace(); }
    void cleanup() { p.reset(); }

    void everyCaptionIsTheDesigns_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("expected");
        for (const design_texts::Caption& c : design_texts::kCaptions)
            QTest::addRow("%s.%s", c.window, c.control)
                << QString::fromLatin1(c.window) << QString::fromLatin1(c.control)
                << prompt(c.text);
        for (const design_texts::Caption& c : design_texts::kTitles)
            QTest::addRow("%s title", c.window)
                << QString::fromLatin1(c.window) << QString() << prompt(c.text);
    }

    void everyCaptionIsTheDesigns() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, expected);
        forms::Window* w = this->window(qPrintable(window));
        QVERIFY2(w, qPrintable(window));
        QString shown;
        if (control.isEmpty()) {
            shown = w->widget()->windowTitle();
        } else {
            const auto* c = w->widget()->findChild<QWidget*>(control);
            QVERIFY2(c, qPrintable(window + QLatin1Char('.') + control));
            const std::optional<QString> caption = captionOf(c);
            QVERIFY2(caption, qPrintable(control + QStringLiteral(" shows no caption")));
            shown = *caption;
        }
        QVERIFY2(
            shown == expected,
            qPrintable(
                QStringLiteral("shows %1, the design %2").arg(spelled(shown), spelled(expected))));
    }

    // And no window shows a caption that the design's texts do not hold.
    void everyCaptionShownIsInTheDesign() {
        QStringList unknown;
        for (forms::Window* w : p->program().windows()) {
            for (const QWidget* c : w->widget()->findChildren<QWidget*>()) {
                const std::optional<QString> caption = captionOf(c);
                if (!caption || caption->isEmpty())
                    continue;
                bool found = false;
                for (const design_texts::Caption& d : design_texts::kCaptions)
                    found = found || (w->designName() == QLatin1String(d.window) &&
                                      c->objectName() == QLatin1String(d.control));
                if (!found)
                    unknown << w->designName() + QLatin1Char('.') + c->objectName() +
                                   QStringLiteral(": ") + spelled(*caption);
            }
        }
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(DesignTextsTest)
#include "design_texts_test.moc"
