// The texts that Qt itself writes for the program (the text boxes' menu, the
// message boxes' button, the command line's help and refusals) in the user's
// language: in Greek where the locale asks for Greek first, from the
// translation compiled into the program; otherwise as Qt writes them.
#pragma once

class QLocale;

namespace language {

// Installs the Greek translation into the running application when the
// locale's languages (QLocale::uiLanguages: LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG for the system's) put Greek before any other; returns whether it did.
// The translation lives as long as the application.
bool install(const QLocale& locale);

// Where the C library's locale has a character set other than UTF-8 (the C
// locale of a system where none is set), makes its characters UTF-8's
// (C.UTF-8), the rest of the locale as it was. Qt writes each window's title
// for the window manager twice: in UTF-8, and in the legacy property that
// Xlib encodes by this locale's character set, which under the C locale
// takes the UTF-8 bytes of a Greek title for Latin-1 letters. Called once Qt
// has set the locale from the environment (in QCoreApplication's
// constructor), before any window has a title. Qt 6.8 makes the same switch
// itself in that constructor; Qt 6.4 (Debian 12) does not, and there it is
// this call that makes it.
void keepCharactersUtf8();

// Qt 6.8, when it switches the characters to UTF-8 as above, also warns on
// standard error that it did, with advice to reconfigure the locale: four
// lines on every start under the C locale, --version and --help included,
// about a switch the program wants anyway. Called first thing in main,
// before any Q*Application, this leaves that one warning unsaid; every other
// message goes where it went, Qt's warning that no UTF-8 locale could be
// found included.
void quietLocaleSwitch();

} // namespace language
