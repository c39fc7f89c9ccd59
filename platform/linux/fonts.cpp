#include "platform/fonts.h"

namespace forms {

void provideFonts() {}

const char* greekFontAdvice() {
    // The Debian package that brings the font the windows ask for.
    return "install the package fonts-liberation2";
}

} // namespace forms
