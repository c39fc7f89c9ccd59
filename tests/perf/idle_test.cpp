// The start screen at rest. Its timer keeps ticking every 10 ms for the whole
// run, but once the first tick has put everything in place the later ticks
// must draw nothing and move nothing.
#include "screens/Form3.h"

#include "forms/picture.h"
#include "tests/support/gui_fixture.h"

#include <QApplication>
#include <QPointer>
#include <QtTest>

#include <optional>

using testing_support::control;
using testing_support::ProgramUnderTest;

namespace {

// Counts the paint events that reach a window or any widget inside it,
// wherever they come from.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* window)
        : window_(window) {
        qApp->installEventFilter(this);
    }
    ~PaintCounter() override { qApp->removeEventFilter(this); }

    int count = 0;
    QStringList painted; // the object names, for the failure message

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && window_) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && (widget == window_ || window_->isAncestorOf(widget))) {
                ++count;
                if (!painted.contains(widget->objectName()))
                    painted << widget->objectName();
            }
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
};

struct Places {
    QPoint window;
    float top = 0;
    QList<QRect> pictures;
    QList<float> lefts, tops;
};

} // namespace

class IdleTest : public QObject {
    Q_OBJECT

private:
    std::optional<ProgramUnderTest> p;

    screens::Form3& start() { return p->program().window<screens::Form3>(); }

    Places places() {
        Places now;
        now.window = start().widget()->pos();
        now.top = start().top();
        for (const char* name : {"Image1", "Image2", "Image3"}) {
            auto* picture = control<forms::Picture>(start(), name);
            now.pictures << picture->geometry();
            now.lefts << picture->left();
            now.tops << picture->top();
        }
        return now;
    }

    // Shown, the first tick done (it is the one that shows the pictures) and
    // its drawing finished.
    void showAndSettle() {
        start().show();
        QVERIFY(QTest::qWaitForWindowExposed(start().widget()));
        QTRY_VERIFY_WITH_TIMEOUT(control<forms::Picture>(start(), "Image3")->isVisible(), 2000);
        QTest::qWait(200);
    }

private slots:
    void init() { p.emplace(); }
    void cleanup() { p.reset(); }

    void laterTicksDrawNothingAndMoveNothing() {
        showAndSettle();
        auto* timer = start().widget()->findChild<QTimer*>(QStringLiteral("Timer1"));
        QVERIFY(timer);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 10);

        const Places before = places();
        QSignalSpy ticks(timer, &QTimer::timeout);
        PaintCounter paints(start().widget());
        QTest::qWait(500);

        // The timer really ran through the half second.
        QVERIFY2(ticks.count() >= 20, qPrintable(QStringLiteral("%1 ticks").arg(ticks.count())));
        QVERIFY2(paints.count == 0,
                 qPrintable(QStringLiteral("%1 paint events during %2 ticks, on: %3")
                                .arg(paints.count)
                                .arg(ticks.count())
                                .arg(paints.painted.join(QStringLiteral(", ")))));
        const Places after = places();
        QCOMPARE(after.window, before.window);
        QCOMPARE(after.top, before.top);
        QCOMPARE(after.pictures, before.pictures);
        QCOMPARE(after.lefts, before.lefts);
        QCOMPARE(after.tops, before.tops);
    }

    // The counter itself sees a repaint of the window and of a picture in it,
    // so a silent half second above means nothing was drawn.
    void aRepaintWouldBeCounted() {
        showAndSettle();
        PaintCounter paints(start().widget());
        control<forms::Picture>(start(), "Image2")->update();
        QTRY_VERIFY_WITH_TIMEOUT(paints.painted.contains(QStringLiteral("Image2")), 2000);
        start().widget()->update();
        QTRY_VERIFY_WITH_TIMEOUT(paints.painted.contains(QStringLiteral("Form3")), 2000);
    }
};

QTEST_MAIN(IdleTest)
#include "idle_test.moc"
