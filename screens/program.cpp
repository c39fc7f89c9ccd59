#include "screens/program.h"

namespace screens {

const QString kApplicationTitle = QStringLiteral("ΣΥΣΤΗΜΑΤΑ ΑΡΙΘΜΗΣΗΣ");

Program::Program(forms::Runtime& runtime)
    : runtime_(runtime)
    , form3_(*this)
    , sarvon_(*this)
    , form5_(*this)
    , form1_(*this)
    , form2_(*this)
    , sarvon3_(*this)
    , dekadikos_(*this) {}

void Program::start() {
    form3_.show();
}

} // namespace screens
