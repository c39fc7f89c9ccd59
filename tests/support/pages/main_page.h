// The main screen, sarvon.
#pragma once

#include "screens/program.h"
#include "screens/sarvon.h"
#include "tests/support/pages/start_page.h"
#include "tests/support/prompts.h"

namespace testing_support {

class MainPage : public PageOf<screens::sarvon> {
public:
    using PageOf::PageOf;

    // The main screen the way a student reaches it: the start screen's start
    // button.
    static MainPage opened(ProgramUnderTest& run) {
        StartPage(run).start();
        return MainPage(run);
    }

    void enter(const QString& entry) { Page::enter(controls().Text1, entry); }

    // Enters a binary number and converts it, answering the explanations it
    // must give (explanations() of tests/support/prompts.h).
    void convert(const QString& entry, const QStringList& explanations) {
        enter(entry);
        press(controls().Command1, explanations);
    }

    void openMethods() { press(controls().Command2); }
    // The complement button; a refused entry gives its message.
    void complement(const QString& entry, const QStringList& messages = {}) {
        enter(entry);
        press(controls().Command4, messages);
    }
    void ok() { press(controls().Command5); }
    void openDecimal() { press(controls().Command6); }

    // The entry, the hexadecimal result and the hidden box of 4-bit groups.
    struct Boxes {
        QString entry, result, groups;
        bool operator==(const Boxes&) const = default;
    };
    Boxes shown() {
        return {controls().Text1->text(), controls().Text2->text(), controls().Text3->text()};
    }
};

} // namespace testing_support
