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

} // namespace language
