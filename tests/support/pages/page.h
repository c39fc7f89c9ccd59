// What every page object shares: the program under test, and a press of a
// button as a student makes it, which must raise exactly the message boxes
// armed before it. A page object is what tests do to one window, on that
// window's typed controls; each window has its own header here, so that a
// test includes the pages (and so the windows) it uses.
#pragma once

#include "tests/support/gui_fixture.h"

#include <QAbstractButton>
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
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY2(boxes().satisfied(), qPrintable(boxes().report()));
    }

    // Empties a box and types `text` into it key by key.
    static void enter(QWidget* box, const QString& text) {
        if (auto* edit = qobject_cast<QLineEdit*>(box))
            edit->clear();
        typeText(box, text);
    }

private:
    ProgramUnderTest& run_;
};

// The page of the window of class W, on its typed controls.
template <class W> class PageOf : public Page {
public:
    using Page::Page;
    W& window() { return program().template window<W>(); }
    auto& controls() { return window().controls(); }
};

} // namespace testing_support
