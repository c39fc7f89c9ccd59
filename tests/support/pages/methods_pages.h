// The methods menu (Form5) and the two method screens (Form1, Form2).
#pragma once

#include "screens/Form1.h"
#include "screens/Form2.h"
#include "screens/Form5.h"
#include "screens/program.h"
#include "tests/support/pages/main_page.h"

namespace testing_support {

class MenuPage : public Page {
public:
    using Page::Page;
    screens::Form5& window() { return program().methodsMenu(); }
    screens::Form5Controls& controls() { return window().controls(); }
    void openFirst() { press(controls().Command1); }
    void openSecond() { press(controls().Command2); }
    void back() { press(controls().Command3); }
};

class FirstMethodPage : public Page {
public:
    using Page::Page;
    screens::Form1& window() { return program().firstMethod(); }
    screens::Form1Controls& controls() { return window().controls(); }
};

class SecondMethodPage : public Page {
public:
    using Page::Page;
    screens::Form2& window() { return program().secondMethod(); }
    screens::Form2Controls& controls() { return window().controls(); }
};

} // namespace testing_support
