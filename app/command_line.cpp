#include "app/command_line.h"

#include "app/language.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>

#include <cstdio>
#include <memory>

namespace command_line {

namespace {

void describe(QCommandLineParser& parser) {
    QCoreApplication::setApplicationName(QStringLiteral("arithmisi"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ARITHMISI_VERSION));
    // -platform is one of Qt's options, not the letters p, l, a...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "arithmisi", "Number systems, for Greek students: binary to hexadecimal by two methods,\n"
                     "decimal to binary and hexadecimal, the one's and two's complements.\n"
                     "The program opens its windows. Besides these options it takes only Qt's\n"
                     "own, such as -platform, -display and -style (--help-all lists most)."));
    parser.addHelpOption();
    parser.addVersionOption();
}

void say(FILE* stream, const QString& line) {
    std::fputs(line.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

std::optional<int> answer(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Qt's options are not known yet, so a refusal waits (refuseTheRest).
    QCommandLineParser first;
    describe(first);
    first.parse(arguments);
    QString asked;
    for (const char* name : {"version", "help", "help-all"}) {
        if (first.isSet(QLatin1String(name)))
            asked = QLatin1String("--") + QLatin1String(name);
    }
    if (asked.isEmpty())
        return std::nullopt;

    // --help-all lists the options of Qt's window systems too, which only an
    // application of the windows knows: it starts on the window system of
    // Qt's that needs no display.
    std::unique_ptr<QCoreApplication> app;
    int qtArgc = 1;
    char platformOption[] = "-platform";
    char minimal[] = "minimal";
    char* qtArgv[] = {argv[0], platformOption, minimal, nullptr};
    if (asked == QLatin1String("--help-all")) {
        qtArgc = 3;
        app = std::make_unique<QApplication>(qtArgc, qtArgv);
    } else {
        app = std::make_unique<QCoreApplication>(qtArgc, qtArgv);
    }
    language::install(QLocale::system());
    QCommandLineParser parser;
    describe(parser);
    // Qt prints the answer and ends the program with 0.
    parser.process(QStringList{arguments.first(), asked});
    return 0;
}

std::optional<int> refuseTheRest(const QStringList& arguments) {
    QCommandLineParser parser;
    describe(parser);
    QString problem;
    if (!parser.parse(arguments))
        problem = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        problem = QCoreApplication::translate("arithmisi", "Unexpected argument '%1'.")
                      .arg(parser.positionalArguments().first());
    if (problem.isEmpty())
        return std::nullopt;
    say(stderr, QCoreApplication::translate("arithmisi", "arithmisi: %1 (arithmisi --help lists "
                                                         "the options)\n")
                    .arg(problem));
    return 2;
}

} // namespace command_line
