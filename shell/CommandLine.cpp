/*
 * Decides from the arguments and the environment whether the program may open its window, and
 * otherwise prepares the text and exit status to end with. Nothing is printed here and the process
 * is not ended: both entry points return a CommandLine for the caller to act on. ReadCommandLine
 * settles the language first, so that even its error messages can use it, and then lets Qt's
 * parser check the words. CheckDisplay reads the same arguments again on its own and needs no
 * result from ReadCommandLine.
 */
#include "CommandLine.h"

#include "MenuTexts.h"
#include "Translations.h"

#include <QCommandLineParser>
#include <algorithm>

namespace shell {

namespace {

// Both macros must expand to string literals, since QStringLiteral builds its data at compile
// time.
const QString kProgram = QStringLiteral(PED_PROGRAM);
const QString kVersion = QStringLiteral(PED_VERSION);

// Marked for translation; shown in the language of the run (no application exists yet, so
// the translation is looked up directly).
struct Texts {
    const char* usage;       // %1: program
    const char* description; // after the lesson's title
    const char* options;
    const char* help;
    const char* version;
    const char* language; // the --language option
    const char* qtOptions;
    const char* unknown;     // %1: program, %2: option
    const char* unexpected;  // %1: program, %2: argument
    const char* invalid;     // %1: program, %2: Qt's reason
    const char* badLanguage; // %1: program, %2: the value given
    const char* tryHelp;     // %1: program
    const char* noDisplay;   // %1: program, %2: the variable that names the display
};

// Matched to the fields of Texts by position alone. As they all have the same type, two swapped
// entries would compile and show the wrong message. Translations must keep the %1 and %2 places.
const Texts kTexts = {
    QT_TRANSLATE_NOOP("CommandLine", "Użycie: %1 [opcje]"),
    QT_TRANSLATE_NOOP("CommandLine",
                      "Interaktywna lekcja fizyki o pędzie i zasadzie jego zachowania."),
    QT_TRANSLATE_NOOP("CommandLine", "Opcje:"),
    QT_TRANSLATE_NOOP("CommandLine", "Wyświetla tę pomoc i kończy działanie."),
    QT_TRANSLATE_NOOP("CommandLine", "Wyświetla nazwę i wersję programu i kończy działanie."),
    QT_TRANSLATE_NOOP("CommandLine",
                      "Język lekcji w tym uruchomieniu: pl (polski), uk (ukraiński), en "
                      "(angielski)."),
    QT_TRANSLATE_NOOP(
        "CommandLine",
        "Program przyjmuje też standardowe opcje Qt, na przykład -platform i -style."),
    QT_TRANSLATE_NOOP("CommandLine", "%1: nieznana opcja „%2”."),
    QT_TRANSLATE_NOOP("CommandLine",
                      "%1: nieoczekiwany argument „%2”; program nie przyjmuje plików."),
    QT_TRANSLATE_NOOP("CommandLine", "%1: błędne wywołanie (%2)."),
    QT_TRANSLATE_NOOP("CommandLine", "%1: nieznany język „%2”; do wyboru są pl, uk i en."),
    QT_TRANSLATE_NOOP("CommandLine", "Polecenie „%1 --help” wyświetli listę opcji."),
    QT_TRANSLATE_NOOP("CommandLine",
                      "%1: lekcja potrzebuje ekranu graficznego, a tu żadnego nie ma (zmienna %2 "
                      "nie jest ustawiona); uruchom ją na pulpicie."),
};

const QString kLanguageOption = QStringLiteral("language");

// Options that QApplication reads itself: those that take a value, then the switches.
const char* const kQtValueOptions[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",       "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display",      "geometry",
    "style",       "stylesheet",         "name",          "qmljsdebugger"};
// Switches stand apart because they take no value. Listed among the value options, -reverse would
// swallow the word after it; a value option listed here would leave its value behind as an
// unexpected argument.
const char* const kQtSwitches[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The language the command line is answered in: the one asked for, else the remembered
// choice, else the desktop's.
tk::Language LanguageOf(std::optional<tk::Language> asked, const QLocale& locale,
                        std::optional<tk::Language> remembered)
{
    if (asked)
        return *asked;
    if (remembered)
        return *remembered;
    return tk::DesktopLanguage(locale);
}

// The value of Qt's option `name` (-name value, -name=value, --name ...), or a null string.
QString QtOption(const QStringList& arguments, const QString& name)
{
    // Starts at 1 to pass over the program's name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString word = arguments[i];
        // Drops one of two dashes, so that --platform and -platform compare alike below.
        if (word.startsWith(QLatin1String("--")))
            word.remove(0, 1);
        if (word == QLatin1Char('-') + name)
            return i + 1 < arguments.size() ? arguments[i + 1] : QString();
        // The 2 covers the dash and the equals sign: for "-platform=xcb" the name has 8 letters,
        // so the value starts at position 10 and is "xcb".
        if (word.startsWith(QLatin1Char('-') + name + QLatin1Char('=')))
            return word.mid(name.size() + 2);
    }
    return {};
}

// Ties a language to the lookup, so that the functions below can write tr(text) without relying on
// an installed translator.
class Tr {
public:
    explicit Tr(tk::Language language) : language_(language) {}
    QString operator()(const char* text) const
    {
        return tk::TranslateIn(language_, "CommandLine", text);
    }
    // The title is marked in the menu's context, so a lookup under "CommandLine" would not find
    // it.
    QString Title() const { return tk::TranslateIn(language_, kMenuContext, kLessonTitle); }

private:
    tk::Language language_;
};

QString HelpText(const Texts& t, const Tr& tr)
{
    const QString help = QStringLiteral("-h, --help");
    const QString version = QStringLiteral("-v, --version");
    const QString language = QStringLiteral("--language=pl|uk|en");
    // The longest option text sets the column: "--language=pl|uk|en" has 19 characters, so
    // descriptions start 21 characters after the indent, and "-h, --help" is padded with 11
    // spaces. A longer option added to the help must join this maximum to stay aligned.
    const int column = int(std::max({help.size(), version.size(), language.size()})) + 2;
    return tr(t.usage).arg(kProgram) + QLatin1String("\n\n") + tr.Title() + QLatin1Char('\n') +
           tr(t.description) + QLatin1String("\n\n") + tr(t.options) + QLatin1String("\n  ") +
           help.leftJustified(column) + tr(t.help) + QLatin1String("\n  ") +
           version.leftJustified(column) + tr(t.version) + QLatin1String("\n  ") +
           language.leftJustified(column) + tr(t.language) + QLatin1String("\n\n") +
           tr(t.qtOptions) + QLatin1Char('\n');
}

// The argument that named option `name`, as the user typed it.
QString AsTyped(const QStringList& arguments, const QString& name)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        // The parser reports an unknown name without dashes or value, so the typed word is cut at
        // the equals sign before comparing: "--colour=red" gives "--colour".
        const QString word = arguments[i].section(QLatin1Char('='), 0, 0);
        if (word == QLatin1Char('-') + name || word == QLatin1String("--") + name)
            return word;
    }
    // With no matching word, the name is shown with a single dash.
    return QLatin1Char('-') + name;
}

// Builds every usage error: the given line, then the hint about --help, both for standard error.
// The language field stays unset, as no window will follow.
CommandLine Refuse(const Texts& t, const Tr& tr, const QString& line)
{
    CommandLine c;
    c.run = false;
    c.status = kUsageStatus;
    c.err = line + QLatin1Char('\n') + tr(t.tryHelp).arg(kProgram) + QLatin1Char('\n');
    return c;
}

// The value of --language (or -language) as given, or a null string.
QString AskedLanguage(const QStringList& arguments)
{
    // Runs ahead of the parser, because a failed parse must already be reported in the language
    // asked for.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& word = arguments[i];
        for (const QString& dash : {QStringLiteral("--"), QStringLiteral("-")}) {
            const QString name = dash + kLanguageOption;
            if (word == name)
                return i + 1 < arguments.size() ? arguments[i + 1] : QString();
            // "--language=uk" has a name of 10 characters with its dashes, so the value starts at
            // 11, after the equals sign.
            if (word.startsWith(name + QLatin1Char('=')))
                return word.mid(name.size() + 1);
        }
    }
    return {};
}

} // namespace

// The order of the checks decides what the user sees. Parse errors come first, then an unknown
// language, then help, version and stray arguments. So --help with a file name still prints the
// help, while --help with an unknown language code is refused.
CommandLine ReadCommandLine(const QStringList& arguments, const QLocale& locale,
                            std::optional<tk::Language> remembered)
{
    const Texts& t = kTexts;
    const QString askedCode = AskedLanguage(arguments);
    const std::optional<tk::Language> asked = tk::LanguageOfCode(askedCode);
    const Tr tr(LanguageOf(asked, locale, remembered));
    QCommandLineParser parser;
    // Qt's options are single-dash words; "-style" must not read as -s -t -y -l -e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    // The value name in third place is what makes the option take a value. Descriptions stay empty
    // because HelpText writes the help itself.
    const QCommandLineOption language(kLanguageOption, {}, QStringLiteral("code"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(language);
    // Declared only so that they are accepted: in "-style fusion" the parser takes "fusion" as the
    // value instead of leaving it as a stray argument.
    for (const char* name : kQtValueOptions)
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(name), {}, QStringLiteral("value")));
    for (const char* name : kQtSwitches)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    // parse() only reports failure, where process() would print and end the program by itself.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            // The two-argument arg() replaces both places in one pass, so a "%1" typed by the user
            // is shown as it is.
            return Refuse(t, tr, tr(t.unknown).arg(kProgram, AsTyped(arguments, unknown.first())));
        }
        // Reached when the names are known but their use is wrong, such as --language as the last
        // word with no value after it.
        return Refuse(t, tr, tr(t.invalid).arg(kProgram, parser.errorText()));
    }
    // The option was given but its code matched no language; without this check the run would
    // quietly use the remembered or desktop language.
    if (parser.isSet(language) && !asked)
        return Refuse(t, tr, tr(t.badLanguage).arg(kProgram, parser.value(language)));
    CommandLine c;
    c.language = asked;
    if (parser.isSet(help)) {
        c.run = false;
        c.out = HelpText(t, tr);
        return c;
    }
    if (parser.isSet(version)) {
        c.run = false;
        c.out = kProgram + QLatin1String(" (") + tr.Title() + QLatin1String(") ") + kVersion +
                QLatin1Char('\n');
        return c;
    }
    if (!parser.positionalArguments().isEmpty())
        return Refuse(t, tr, tr(t.unexpected).arg(kProgram, parser.positionalArguments().first()));
    return c;
}

CommandLine CheckDisplay(const QStringList& arguments, const QProcessEnvironment& environment,
                         const QLocale& locale, std::optional<tk::Language> remembered)
{
    QString platforms = QtOption(arguments, QStringLiteral("platform"));
    // Null means that -platform was not given, so the environment is asked only then.
    if (platforms.isNull())
        platforms = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    if (platforms.isEmpty())
        platforms = QStringLiteral("xcb;wayland");
    // Tests only that a display is named; no connection is tried.
    const bool x = !environment.value(QStringLiteral("DISPLAY")).isEmpty() ||
                   !QtOption(arguments, QStringLiteral("display")).isEmpty();
    const bool wayland = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
    // A list ("wayland;xcb") is tried in turn: one usable entry is enough.
    QString missing;
    for (const QString& entry : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // An entry may carry parameters after a colon, which are cut off before the name is
        // compared.
        const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed();
        const bool needsX = name == QLatin1String("xcb");
        const bool needsWayland = name.startsWith(QLatin1String("wayland"));
        // One usable entry ends the search with a default result, whose run is true. With
        // "wayland;xcb" and only DISPLAY set, the first entry fails and the second returns here.
        if ((!needsX && !needsWayland) || (needsX && x) || (needsWayland && wayland))
            return {};
        // Keeps the first variable found missing, except that DISPLAY takes precedence.
        // "wayland;xcb" with neither set names DISPLAY; "wayland" alone names WAYLAND_DISPLAY.
        if (missing.isEmpty() || needsX)
            missing = needsX ? QStringLiteral("DISPLAY") : QStringLiteral("WAYLAND_DISPLAY");
    }
    if (missing.isEmpty()) // nothing named at all: Qt falls back to its default
        missing = QStringLiteral("DISPLAY");
    CommandLine c;
    c.run = false;
    c.status = kNoDisplayStatus;
    // The language is worked out only now, when there is a message to write.
    const Tr tr(LanguageOf(tk::LanguageOfCode(AskedLanguage(arguments)), locale, remembered));
    c.err = tr(kTexts.noDisplay).arg(kProgram, missing) + QLatin1Char('\n');
    return c;
}

} // namespace shell
