// The command line. The program takes none of its own, but answers as a
// program on a Unix desktop does: --help (-h, and --help-all with Qt's own
// options) and --version (-v) print on standard output and end with 0;
// whatever neither the program nor Qt knows is refused in one line on
// standard error, with status 2. Qt's own options (-platform, -display,
// -style...) keep their meaning. In Greek where the locale is Greek
// (app/language.h).
#pragma once

#include <QStringList>

#include <optional>

namespace command_line {

// Before the window system starts, so that they work without a display:
// answers --help, --help-all and --version and returns 0; otherwise returns
// nothing and the program goes on.
std::optional<int> answer(int argc, char** argv);

// Once Qt has taken its own options out of the command line
// (QCoreApplication::arguments()): refuses whatever is left, an option or an
// argument, and returns 2; returns nothing when nothing is left.
std::optional<int> refuseTheRest(const QStringList& arguments);

} // namespace command_line
