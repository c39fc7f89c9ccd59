// The decimal screen, dekadikosFrm.
#pragma once

#include "screens/dekadikosFrm.h"
#include "screens/program.h"
#include "tests/support/pages/main_page.h"

namespace testing_support {

class DecimalPage : public PageOf<screens::dekadikosFrm> {
public:
    using PageOf::PageOf;

    // The decimal screen the way a student reaches it: the start screen, then
    // the main screen's decimal-conversion button.
    static DecimalPage opened(ProgramUnderTest& run) {
        MainPage::opened(run).openDecimal();
        return DecimalPage(run);
    }

    void enter(const QString& entry) { Page::enter(controls().dekadTxt, entry); }
    void convert(const QStringList& messages = {}) { press(controls().transformCmd, messages); }

    // The three boxes, entry first.
    struct Boxes {
        QString dekad, binar, hexa;
        bool operator==(const Boxes&) const = default;
    };
    Boxes shown() {
        return {controls().dekadTxt->text(), controls().BinarTxt->text(),
                controls().hexaTxt->text()};
    }
};

} // namespace testing_support
