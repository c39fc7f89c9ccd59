// The methods menu (Form5) and the two method screens (Form1, Form2).
#pragma once

#include "screens/Form1.h"
#include "screens/Form2.h"
#include "screens/Form5.h"
#include "screens/program.h"
#include "tests/support/pages/main_page.h"

namespace testing_support {

class MenuPage : public PageOf<screens::Form5> {
public:
    using PageOf::PageOf;
    void openFirst() { press(controls().Command1); }
    void openSecond() { press(controls().Command2); }
    void back() { press(controls().Command3); }
};

using FirstMethodPage = PageOf<screens::Form1>;
using SecondMethodPage = PageOf<screens::Form2>;

} // namespace testing_support
