// What one window says, as its own test writes it out character for
// character: the caption of every control that shows one, the title bar, the
// name a screen reader gives the window, and the name it speaks for every
// text box. One check compares all of it with the loaded window, both ways:
// every text listed is shown exactly, and the window shows no caption and has
// no box that the list leaves out. Leading and trailing spaces are part of
// the texts; where Latin letters stand among the Greek ones the test's table
// names them in a comment.
#pragma once

#include "forms/window.h"

#include <QString>
#include <QStringList>

#include <string_view>
#include <vector>

namespace testing_support {

struct WindowTexts {
    struct Text {
        const char* control;
        std::u32string_view text;
    };
    std::u32string_view title;
    std::u32string_view accessibleName; // the window's, for a screen reader
    std::vector<Text> captions;         // labels, buttons and frames
    std::vector<Text> spokenNames;      // every text box: its accessible name

    // The caption listed for a control; stops the test program if none is.
    QString caption(const char* control) const;
};

// Every way the loaded window differs from `texts`, one line each, the texts
// spelled out (a space as ·, a Latin letter in brackets); empty when they
// agree. Loads the window if need be.
QStringList textsDiffering(forms::Window& window, const WindowTexts& texts);

// What the window's notification last said, as a screen reader reads it from
// its line of text (what a braille display shows); empty when it has said
// nothing. Lets pending announcements go out first.
QString announced(forms::Window& window);

} // namespace testing_support
