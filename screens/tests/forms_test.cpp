// The forms layer on windows of its own: a window that names a key in its
// design opens with that key from whichever window of the program has the
// focus, and from nowhere else.
#include "screens/forms.h"
#include "tests/support/message_boxes.h"

#include <QtTest>

#include <optional>

namespace {

// build() returns this struct from a braced list, so the order of the pointers here must match the
// order in which it creates the controls.
struct SmallControls {
    forms::TextBox* Text1;
    forms::Button* Command1;
};

// A window with one box and one button; `key` opens it.
class SmallWindow : public forms::Form<SmallControls> {
public:
    // Without a key the sequence stays empty; that is how First is built, so it registers a window
    // that no key press should open.
    SmallWindow(forms::Runtime& runtime, QString name, QKeySequence key = {})
        : Form(runtime, std::move(name))
        , key_(std::move(key)) {}

    // Counts runs of onLoad(), which tells a window merely shown again from one loaded a second
    // time.
    int loads = 0;

private:
    forms::WindowDesign design() const override {
        forms::WindowDesign d;
        d.caption = designName();
        d.width = 3000;
        d.height = 2000;
        d.openingKey = key_;
        d.controls = {
            {.name = "Text1",
             .kind = forms::Kind::TextBox,
             .place = {120, 120, 2000, 400},
             .tab = 1},
            {.name = "Command1",
             .kind = forms::Kind::Button,
             .place = {120, 800, 2000, 600},
             .tab = 2},
        };
        return d;
    }
    // The names asked of place() are those design() gives its controls, so a control renamed there
    // has to be renamed here too.
    SmallControls build(QWidget& form) override {
        const QFont font = forms::designFont(10);
        return {
            new forms::TextBox(&form, "Text1", place("Text1"), font),
            new forms::Button(&form, "Command1", QStringLiteral("OK"), place("Command1"), font)};
    }
    void onLoad() override { ++loads; }

    QKeySequence key_;
};

} // namespace

class FormsTest : public QObject {
    Q_OBJECT

    std::optional<forms::Runtime> runtime;
    // Both windows are built on the runtime's reference, so they stand after it and are reset
    // before it.
    std::optional<SmallWindow> first, help;

    // Sends the press straight to the widget and returns once it is handled, so no window has to
    // be active; autoRepeat marks the key as held down.
    void press(QWidget* widget, Qt::Key key, bool autoRepeat = false) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(widget, &event);
    }

private slots:
    void init() {
        runtime.emplace(QStringLiteral("TITLE"));
        first.emplace(*runtime, QStringLiteral("First"));
        help.emplace(*runtime, QStringLiteral("Help"), QKeySequence(Qt::Key_F1));
        runtime->opensWith(first->description().openingKey, *first);
        runtime->opensWith(help->description().openingKey, *help);
        first->show();
    }
    void cleanup() {
        help.reset();
        first.reset();
        runtime.reset();
    }

    void theKeyOpensItsWindowFromTheFocusedControlOfAnother() {
        QVERIFY(!help->isLoaded());
        press(first->controls().Text1, Qt::Key_F1);
        QVERIFY(help->isLoaded());
        QVERIFY(help->isVisible());
        QCOMPARE(help->loads, 1);
        // Pressed again, from the open window itself, it stays the one window.
        help->hide();
        // hide() leaves the window loaded, so its button can still take the press and loads stays
        // at 1.
        press(help->controls().Command1, Qt::Key_F1);
        QVERIFY(help->isVisible());
        QCOMPARE(help->loads, 1);
    }

    void otherKeysHeldKeysAndTypingGoOnAsBefore() {
        press(first->controls().Text1, Qt::Key_F2);
        // A repeat from a held key must not count as a press, or holding F1 would open the window.
        press(first->controls().Text1, Qt::Key_F1, /*autoRepeat=*/true);
        QVERIFY(!help->isLoaded());
        QTest::keyClicks(first->controls().Text1, QStringLiteral("101"));
        QCOMPARE(first->controls().Text1->text(), QStringLiteral("101"));
    }

    void aMessageBoxKeepsTheKeyToItself() {
        testing_support::MessageBoxes boxes;
        // The expectation is set before messageBox() is called, because its action needs the box
        // already up as the active modal widget.
        boxes.expect(QStringLiteral("PROMPT"), [] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            QKeyEvent event(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
            QApplication::sendEvent(box, &event);
        });
        runtime->messageBox(QStringLiteral("PROMPT"));
        QVERIFY2(boxes.satisfied(), qPrintable(boxes.report()));
        QVERIFY(!help->isLoaded());
    }
};

QTEST_MAIN(FormsTest)
#include "forms_test.moc"
