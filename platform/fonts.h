// The fonts the windows draw with, as each platform provides them.
#pragma once

namespace forms {

// Makes the fonts the windows need available before the first window is
// made. Linux: the system's fonts serve (fontconfig). Windows: the program
// carries Liberation Sans and registers it, and where the system's font for
// Qt's own texts (message boxes) is missing or has no Greek letters, that
// font takes its place.
void provideFonts();

// What the warning that no font has Greek letters tells the user to do.
const char* greekFontAdvice();

} // namespace forms
