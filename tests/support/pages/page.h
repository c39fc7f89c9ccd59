// What every page object shares: the program under test, and a press of a
// button as a student makes it, which must raise exactly the message boxes
// armed before it. A page object is what tests do to one window, on that
// window's typed controls; each window has its own header here, so that a
// test includes the pages (and so the windows) it uses. The ways a student
// reaches a control (a click, typing, a paste, a key, the close box) are
// written here once, for every test and tool.
#pragma once

#include "tests/support/gui_fixture.h"

#include "forms/button.h"
#include "forms/text_box.h"
#include "forms/window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QStringList>
#include <QtTest>

namespace testing_support {

class Page {
public:
    explicit Page(ProgramUnderTest& run)
        : run_(run) {}

    screens::Program& program() { return run_.program(); }
    MessageBoxes& boxes() { return run_.boxes(); }

    // Clicks `button` with the mouse; the boxes `messages` must come, in
    // order, and no other (each answered with its OK button).
    void press(QAbstractButton* button, const QStringList& messages = {}) {
        boxes().expect(messages);
        click(button);
        QVERIFY2(boxes().satisfied(), qPrintable(boxes().report()));
    }

    // A click of the mouse on `button`, the boxes it raises answered as
    // armed on boxes() (a caller that checks them itself).
    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Empties a box and types `text` into it key by key.
    static void enter(QWidget* box, const QString& text) {
        if (auto* edit = qobject_cast<QLineEdit*>(box))
            edit->clear();
        typeText(box, text);
    }

    // Where typing or a paste goes: over all the box's text (selected with
    // Ctrl+A first), or after it (End first).
    enum class Where { OverAll, AtEnd };
    static void type(QWidget* box, const QString& text, Where where = Where::OverAll) {
        placeCursor(box, where);
        typeText(box, text);
    }
    // Puts `text` on the clipboard and pastes it with Ctrl+V.
    static void paste(QWidget* box, const QString& text, Where where = Where::OverAll) {
        placeCursor(box, where);
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    // A key pressed in a control.
    static void key(QWidget* control, Qt::Key key) { QTest::keyClick(control, key); }
    // The title bar's close box of a window.
    static void closeBox(forms::Window& window) { window.widget()->close(); }

private:
    static void placeCursor(QWidget* box, Where where) {
        if (where == Where::OverAll)
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        else
            QTest::keyClick(box, Qt::Key_End);
    }

    ProgramUnderTest& run_;
};

// The page of the window of class W, on its typed controls.
template <class W> class PageOf : public Page {
public:
    using Page::Page;
    W& window() { return program().template window<W>(); }
    auto& controls() { return window().controls(); }
};

// Any window of the program, its controls by the names of its description:
// for the tests that go through every control a description lists.
class AnyPage : public Page {
public:
    AnyPage(ProgramUnderTest& run, forms::Window& window)
        : Page(run)
        , window_(window) {}
    // The window of that design name; stops the test program if there is none.
    AnyPage(ProgramUnderTest& run, const QString& designName)
        : AnyPage(run, named(run.program(), designName)) {}

    forms::Window& window() { return window_; }
    forms::TextBox* box(const QString& name) { return find<forms::TextBox>(name); }
    forms::Button* button(const QString& name) { return find<forms::Button>(name); }

    void press(const QString& name, const QStringList& messages = {}) {
        Page::press(button(name), messages);
    }
    void closeBox() { Page::closeBox(window_); }

    static forms::Window& named(screens::Program& program, const QString& designName) {
        for (forms::Window* w : program.windows())
            if (w->designName() == designName)
                return *w;
        qFatal("the program has no window %s", qPrintable(designName));
    }

private:
    template <class T> T* find(const QString& name) {
        T* found = window_.widget()->findChild<T*>(name);
        if (!found)
            qFatal("%s has no control %s of that kind", qPrintable(window_.designName()),
                   qPrintable(name));
        return found;
    }

    forms::Window& window_;
};

} // namespace testing_support
