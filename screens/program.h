// The seven windows of one run and the runtime they share. Each window is one
// object for the whole run and reaches the others through this.
#pragma once

#include "screens/Form1.h"
#include "screens/Form2.h"
#include "screens/Form3.h"
#include "screens/Form5.h"
#include "screens/dekadikosFrm.h"
#include "screens/forms.h"
#include "screens/sarvon.h"
#include "screens/sarvon3.h"

namespace screens {

// The application's title, in every message box's title bar.
extern const QString kApplicationTitle;

class Program {
public:
    explicit Program(forms::Runtime& runtime);

    // Loads and shows the start screen.
    void start();

    forms::Runtime& runtime() { return runtime_; }
    Form3& startScreen() { return form3_; }
    sarvon& mainScreen() { return sarvon_; }
    Form5& methodsMenu() { return form5_; }
    Form1& firstMethod() { return form1_; }
    Form2& secondMethod() { return form2_; }
    sarvon3& complementScreen() { return sarvon3_; }
    dekadikosFrm& decimalScreen() { return dekadikos_; }

private:
    forms::Runtime& runtime_;
    Form3 form3_;
    sarvon sarvon_;
    Form5 form5_;
    Form1 form1_;
    Form2 form2_;
    sarvon3 sarvon3_;
    dekadikosFrm dekadikos_;
};

} // namespace screens
