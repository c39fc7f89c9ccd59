/*
 * Fits Qt to the user's language and character set at start-up. In main, the message filter goes
 * in first, because Qt's warning comes while the application object is being built. The character
 * set and the translation follow once that object exists, since the translator needs it as its
 * owner. The filter keeps the handler it replaced in a variable of this file and passes on to it
 * what it does not drop.
 */
#include "app/language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <clocale>
#include <cstring>
#if defined(Q_OS_UNIX)
#include <langinfo.h>
#endif

namespace language {

namespace {

// The texts of Qt's own that the program can show, under the contexts Qt
// translates them in, so that lupdate keeps them in the translation: the
// entries of a text box's menu, the button of a message box (the design's
// "OK", in Latin letters, in both languages), and what the command line
// answers (app/command_line.cpp), with the options of Qt's window systems
// that --help-all lists. (Qt writes the one of its QML debugger untranslated.)
[[maybe_unused]] const char* const kQtTexts[] = {
    QT_TRANSLATE_NOOP("QLineEdit", "&Undo"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Redo"),
    QT_TRANSLATE_NOOP("QLineEdit", "Cu&t"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Copy"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Paste"),
    QT_TRANSLATE_NOOP("QLineEdit", "Delete"),
    QT_TRANSLATE_NOOP("QLineEdit", "Select All"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays version information."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Arguments:"),
    QT_TRANSLATE_NOOP("QGuiApplication", "QPA plugin. See QGuiApplication documentation for "
                                         "available options for each plugin."),
    QT_TRANSLATE_NOOP("QGuiApplication", "Path to the platform plugins."),
    QT_TRANSLATE_NOOP("QGuiApplication", "Platform theme."),
    QT_TRANSLATE_NOOP("QGuiApplication",
                      "Additional plugins to load, can be specified multiple times."),
    QT_TRANSLATE_NOOP("QGuiApplication", "Window geometry for the main window, using the "
                                         "X11-syntax, like 100x100+50+50."),
    QT_TRANSLATE_NOOP("QGuiApplication", "Default window icon."),
    QT_TRANSLATE_NOOP("QGuiApplication", "Title of the first window."),
    QT_TRANSLATE_NOOP("QGuiApplication", "Sets the application's layout direction to "
                                         "Qt::RightToLeft (debugging helper)."),
    QT_TRANSLATE_NOOP("QGuiApplication", "Restores the application from an earlier session."),
    QT_TRANSLATE_NOOP("QGuiApplication", "Display name, overrides $DISPLAY."),
    QT_TRANSLATE_NOOP("QGuiApplication", "Instance name according to ICCCM 4.1.2.5."),
    QT_TRANSLATE_NOOP("QGuiApplication", "Disable mouse grabbing (useful in debuggers)."),
    QT_TRANSLATE_NOOP("QGuiApplication", "Force mouse grabbing (even when running in a debugger)."),
    QT_TRANSLATE_NOOP("QGuiApplication", "ID of the X11 Visual to use."),
    QT_TRANSLATE_NOOP("QGuiApplication", "Alias for --qwindowgeometry."),
    QT_TRANSLATE_NOOP("QGuiApplication", "Alias for --qwindowicon."),
    QT_TRANSLATE_NOOP("QGuiApplication", "Alias for --qwindowtitle."),
};

} // namespace

bool install(const QLocale& locale) {
    QCoreApplication* app = QCoreApplication::instance();
    // The application owns the translator, so a call before one is constructed installs nothing.
    if (!app)
        return false;
    const QStringList languages = locale.uiLanguages();
    // Only the first language counts, and its country does not: el_GR and el_CY both pass, while a
    // list with English first and Greek second is turned down.
    if (languages.isEmpty() || QLocale(languages.first()).language() != QLocale::Greek)
        return false;
    auto* translator = new QTranslator(app);
    if (!translator->load(QStringLiteral(":/i18n/arithmisi_el.qm")) ||
        !QCoreApplication::installTranslator(translator)) {
        // A translator that failed to load or install would otherwise stay a child of the
        // application until exit.
        delete translator;
        return false;
    }
    return true;
}

namespace {

// Null until the filter is installed, so it also tells whether that has been done.
QtMessageHandler beforeQuiet = nullptr;

// A message is dropped only if its type, its opening words and the later phrase all match; a
// warning that fails one test is passed on. While main's PlatformStartWatch is in place it holds
// messages back, then replays them through this filter with an empty context, so the test rests on
// type and text alone.
void leaveOutLocaleSwitch(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text.startsWith(QLatin1String("Detected locale \"")) &&
        text.contains(QLatin1String("has switched to")))
        return;
    beforeQuiet(type, context, text);
}

} // namespace

void quietLocaleSwitch() {
    // A second call must not install again: it would get this filter back as the previous handler,
    // and the filter would then call itself without end.
    if (!beforeQuiet)
        beforeQuiet = qInstallMessageHandler(&leaveOutLocaleSwitch);
}

void keepCharactersUtf8() {
#if defined(Q_OS_UNIX)
    // Reads the character set of the locale now in force. If the system has no C.UTF-8, setlocale
    // returns null and leaves the locale unchanged.
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0)
        std::setlocale(LC_CTYPE, "C.UTF-8");
#endif
}

} // namespace language
