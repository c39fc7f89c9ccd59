// The complement screen, sarvon3.
#pragma once

#include "screens/program.h"
#include "screens/sarvon3.h"
#include "tests/support/pages/main_page.h"

namespace testing_support {

class ComplementPage : public PageOf<screens::sarvon3> {
public:
    using PageOf::PageOf;

    // The one's and the two's complement.
    struct Boxes {
        QString ones, twos;
        bool operator==(const Boxes&) const = default;
    };
    Boxes shown() { return {controls().Text1->text(), controls().Text2->text()}; }
};

} // namespace testing_support
