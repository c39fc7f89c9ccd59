/*
 * Builds a program on its own runtime for a test, tears both down, and reads or drives its windows
 * through the keyboard. tabOrder() derives the expected focus order from a window's description,
 * while focusAfterTabs() presses real keys and records where the focus lands, so the two can be
 * compared. Deletions put off by deleteLater() wait for settle(), which the destructor calls last.
 */
#include "tests/support/gui_fixture.h"

#include "forms/description.h"
#include "forms/runtime.h"
#include "forms/window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>

namespace testing_support {

ProgramUnderTest::ProgramUnderTest()
    : runtime_(std::make_unique<forms::Runtime>(screens::kApplicationTitle)) {
    // Otherwise Qt would quit the application when a test closes the last window.
    QApplication::setQuitOnLastWindowClosed(false);
    program_ = std::make_unique<screens::Program>(*runtime_);
    finished_ = std::make_unique<QSignalSpy>(runtime_.get(), &forms::Runtime::finished);
}

ProgramUnderTest::~ProgramUnderTest() {
    // The program holds on to the runtime it was built on, so it goes first; the spy follows while
    // the object it watches still exists.
    program_.reset();
    finished_.reset();
    runtime_.reset();
    settle();
}

void typeText(QWidget* box, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is one character and travels in one event.
        const bool pair =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        // U+1D7D8 is stored as two units: mid(i, 2) takes both and the extra step skips the
        // second. A lone surrogate is sent by itself.
        const QString character = text.mid(i, pair ? 2 : 1);
        if (pair)
            ++i;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(box, &press);
        QApplication::sendEvent(box, &release);
    }
}

QStringList tabOrder(const forms::Window& window, const QStringList& skipped) {
    QStringList order = forms::tabOrder(window.description().controls);
    for (const QString& name : skipped)
        if (!order.removeOne(name))
            qFatal("%s is not in the Tab order of %s", qPrintable(name),
                   qPrintable(window.designName()));
    return order;
}

QStringList listenersStops(forms::Window& window) {
    const QStringList design = forms::namesOf(window.description().controls, forms::Kind::TextBox) +
                               forms::namesOf(window.description().controls, forms::Kind::Button) +
                               forms::namesOf(window.description().controls, forms::Kind::Picture) +
                               forms::namesOf(window.description().controls, forms::Kind::Frame);
    QStringList stops;
    // TabFocus is one bit of the policy, so StrongFocus and WheelFocus widgets match too; hidden
    // and disabled ones are not filtered out.
    for (const QWidget* w : window.widget()->findChildren<QWidget*>())
        if ((w->focusPolicy() & Qt::TabFocus) && !design.contains(w->objectName()))
            stops << w->objectName();
    return stops;
}

QStringList focusAfterTabs(qsizetype presses) {
    QStringList seen;
    for (qsizetype i = 0;; ++i) {
        QWidget* focus = QApplication::focusWidget();
        seen << (focus ? focus->objectName() : QStringLiteral("(no focus)"));
        // The starting control counts, so 2 presses give 3 names; a lost focus ends the list
        // early.
        if (!focus || i == presses)
            return seen;
        QTest::keyClick(focus, Qt::Key_Tab);
    }
}

void settle() {
    // Called outside an event loop, processEvents() leaves deleteLater() requests pending, so they
    // are sent by type first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace testing_support
