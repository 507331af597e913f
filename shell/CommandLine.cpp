#include "CommandLine.h"

#include "MenuTexts.h"

#include <QCommandLineParser>
#include <algorithm>

namespace shell {

namespace {

const QString kProgram = QStringLiteral(PED_PROGRAM);
const QString kVersion = QStringLiteral(PED_VERSION);

struct Texts {
    const char* usage;       // %1: program
    const char* description; // after the lesson's title
    const char* options;
    const char* help;
    const char* version;
    const char* qtOptions;
    const char* unknown;    // %1: program, %2: option
    const char* unexpected; // %1: program, %2: argument
    const char* invalid;    // %1: program, %2: Qt's reason
    const char* tryHelp;    // %1: program
    const char* noDisplay;  // %1: program, %2: the variable that names the display
};

const Texts kPolish = {
    "Użycie: %1 [opcje]",
    "Interaktywna lekcja fizyki o pędzie i zasadzie jego zachowania.",
    "Opcje:",
    "Wyświetla tę pomoc i kończy działanie.",
    "Wyświetla nazwę i wersję programu i kończy działanie.",
    "Program przyjmuje też standardowe opcje Qt, na przykład -platform i -style.",
    "%1: nieznana opcja „%2”.",
    "%1: nieoczekiwany argument „%2”; program nie przyjmuje plików.",
    "%1: błędne wywołanie (%2).",
    "Polecenie „%1 --help” wyświetli listę opcji.",
    "%1: lekcja potrzebuje ekranu graficznego, a tu żadnego nie ma (zmienna %2 nie jest "
    "ustawiona); uruchom ją na pulpicie.",
};

const Texts kEnglish = {
    "Usage: %1 [options]",
    "An interactive physics lesson on momentum and its conservation (in Polish).",
    "Options:",
    "Shows this help and exits.",
    "Shows the program's name and version and exits.",
    "Qt's standard options, such as -platform and -style, are accepted too.",
    "%1: unknown option '%2'.",
    "%1: unexpected argument '%2'; the program opens no files.",
    "%1: invalid command line (%2).",
    "Try '%1 --help' for the list of options.",
    "%1: the lesson needs a graphical display and there is none here (%2 is not set); start it "
    "on a desktop.",
};

// Options that QApplication reads itself: those that take a value, then the switches.
const char* const kQtValueOptions[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",       "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display",      "geometry",
    "style",       "stylesheet",         "name",          "qmljsdebugger"};
const char* const kQtSwitches[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

const Texts& ForLocale(const QLocale& locale)
{
    return locale.language() == QLocale::Polish ? kPolish : kEnglish;
}

// The value of Qt's option `name` (-name value, -name=value, --name ...), or a null string.
QString QtOption(const QStringList& arguments, const QString& name)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString word = arguments[i];
        if (word.startsWith(QLatin1String("--")))
            word.remove(0, 1);
        if (word == QLatin1Char('-') + name)
            return i + 1 < arguments.size() ? arguments[i + 1] : QString();
        if (word.startsWith(QLatin1Char('-') + name + QLatin1Char('=')))
            return word.mid(name.size() + 2);
    }
    return {};
}

QString Tr(const char* text)
{
    return QString::fromUtf8(text);
}

QString HelpText(const Texts& t)
{
    const QString help = QStringLiteral("-h, --help");
    const QString version = QStringLiteral("-v, --version");
    const int column = int(std::max(help.size(), version.size())) + 2;
    return Tr(t.usage).arg(kProgram) + QLatin1String("\n\n") + kLessonTitle + QLatin1Char('\n') +
           Tr(t.description) + QLatin1String("\n\n") + Tr(t.options) + QLatin1String("\n  ") +
           help.leftJustified(column) + Tr(t.help) + QLatin1String("\n  ") +
           version.leftJustified(column) + Tr(t.version) + QLatin1String("\n\n") + Tr(t.qtOptions) +
           QLatin1Char('\n');
}

// The argument that named option `name`, as the user typed it.
QString AsTyped(const QStringList& arguments, const QString& name)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString word = arguments[i].section(QLatin1Char('='), 0, 0);
        if (word == QLatin1Char('-') + name || word == QLatin1String("--") + name)
            return word;
    }
    return QLatin1Char('-') + name;
}

CommandLine Refuse(const Texts& t, const QString& line)
{
    CommandLine c;
    c.run = false;
    c.status = kUsageStatus;
    c.err = line + QLatin1Char('\n') + Tr(t.tryHelp).arg(kProgram) + QLatin1Char('\n');
    return c;
}

} // namespace

CommandLine ReadCommandLine(const QStringList& arguments, const QLocale& locale)
{
    const Texts& t = ForLocale(locale);
    QCommandLineParser parser;
    // Qt's options are single-dash words; "-style" must not read as -s -t -y -l -e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    for (const char* name : kQtValueOptions)
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(name), {}, QStringLiteral("value")));
    for (const char* name : kQtSwitches)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            return Refuse(t, Tr(t.unknown).arg(kProgram, AsTyped(arguments, unknown.first())));
        }
        return Refuse(t, Tr(t.invalid).arg(kProgram, parser.errorText()));
    }
    CommandLine c;
    if (parser.isSet(help)) {
        c.run = false;
        c.out = HelpText(t);
        return c;
    }
    if (parser.isSet(version)) {
        c.run = false;
        c.out = kProgram + QLatin1String(" (") + kLessonTitle + QLatin1String(") ") + kVersion +
                QLatin1Char('\n');
        return c;
    }
    if (!parser.positionalArguments().isEmpty())
        return Refuse(t, Tr(t.unexpected).arg(kProgram, parser.positionalArguments().first()));
    return c;
}

CommandLine CheckDisplay(const QStringList& arguments, const QProcessEnvironment& environment,
                         const QLocale& locale)
{
    QString platforms = QtOption(arguments, QStringLiteral("platform"));
    if (platforms.isNull())
        platforms = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    if (platforms.isEmpty())
        platforms = QStringLiteral("xcb;wayland");
    const bool x = !environment.value(QStringLiteral("DISPLAY")).isEmpty() ||
                   !QtOption(arguments, QStringLiteral("display")).isEmpty();
    const bool wayland = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
    // A list ("wayland;xcb") is tried in turn: one usable entry is enough.
    QString missing;
    for (const QString& entry : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed();
        const bool needsX = name == QLatin1String("xcb");
        const bool needsWayland = name.startsWith(QLatin1String("wayland"));
        if ((!needsX && !needsWayland) || (needsX && x) || (needsWayland && wayland))
            return {};
        if (missing.isEmpty() || needsX)
            missing = needsX ? QStringLiteral("DISPLAY") : QStringLiteral("WAYLAND_DISPLAY");
    }
    if (missing.isEmpty()) // nothing named at all: Qt falls back to its default
        missing = QStringLiteral("DISPLAY");
    CommandLine c;
    c.run = false;
    c.status = kNoDisplayStatus;
    c.err = Tr(ForLocale(locale).noDisplay).arg(kProgram, missing) + QLatin1Char('\n');
    return c;
}

} // namespace shell
