// The command line: help and version in the user's language, refusals with status 2.
#include "CommandLine.h"
#include "Translations.h"

#include <QtTest>

using shell::ReadCommandLine;

// These tests hand argument lists, locales and environments straight to ReadCommandLine and
// CheckDisplay and look at the CommandLine value that comes back: whether to run, the exit status
// and the text for each output stream. No second process is started. A slot named with `_data`
// fills a table, and Qt Test then calls the slot of the same name once for each row, where QFETCH
// reads the row by column name.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first row, so the translated texts can be found by all tests. The macro
    // has to be a string literal, since QStringLiteral accepts nothing else.
    void initTestCase() { tk::SetLessonTranslationsFolder(QStringLiteral(PED_TRANSLATIONS_DIR)); }

    // A row's values must be streamed in the order of the columns and with their types. A plain ""
    // is accepted for a QString column because Qt Test turns C strings into QString.
    void arguments_data()
    {
        QTest::addColumn<QStringList>("args"); // after the program's name
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("run");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out"); // a line standard output must hold; "" for none
        QTest::addColumn<QString>("err"); // likewise for standard error

        // Just the first line of the help is expected here, so the wording of the options below it
        // can change without touching these rows.
        const QString usagePl = QStringLiteral("Użycie: ped-lekcja [opcje]");
        const QString usageEn = QStringLiteral("Usage: ped-lekcja [options]");
        // PED_VERSION is joined on as an adjacent string literal, so the expected version follows
        // the build. The lesson's title in brackets is translated, which is why English has its
        // own row below.
        const QString version =
            QStringLiteral("ped-lekcja (Pęd. Zasada zachowania pędu.) " PED_VERSION);
        QTest::newRow("no arguments") << QStringList{} << "pl_PL" << true << 0 << ""
                                      << "";
        QTest::newRow("help, Polish")
            << QStringList{"--help"} << "pl_PL" << false << 0 << usagePl << "";
        QTest::newRow("-h, Polish") << QStringList{"-h"} << "pl_PL" << false << 0 << usagePl << "";
        QTest::newRow("help, English")
            << QStringList{"--help"} << "en_GB" << false << 0 << usageEn << "";
        QTest::newRow("help, German falls back to English")
            << QStringList{"--help"} << "de_DE" << false << 0 << usageEn << "";
        QTest::newRow("version") << QStringList{"--version"} << "pl_PL" << false << 0 << version
                                 << "";
        QTest::newRow("version, English")
            << QStringList{"--version"} << "en_US" << false << 0
            << QStringLiteral(
                   "ped-lekcja (Momentum. The law of conservation of momentum.) " PED_VERSION)
            << "";
        QTest::newRow("help, Ukrainian")
            << QStringList{"--help"} << "uk_UA" << false << 0
            << QStringLiteral("Використання: ped-lekcja [параметри]") << "";
        // Here the language stands before --help and in the next row after it, once joined with
        // "=" and once as a separate argument. Both spellings and both orders must act on the
        // help's language.
        QTest::newRow("help, the language asked for beats the desktop's")
            << QStringList{"--language=uk", "--help"} << "pl_PL" << false << 0
            << QStringLiteral("Використання: ped-lekcja [параметри]") << "";
        QTest::newRow("help, English asked for on a Ukrainian desktop")
            << QStringList{"--help", "--language", "en"} << "uk_UA" << false << 0 << usageEn << "";
        // A row holds one expected fragment per stream, so the same help is requested again to
        // look for another piece of it.
        QTest::newRow("help names the language option")
            << QStringList{"--help"} << "pl_PL" << false << 0
            << QStringLiteral("--language=pl|uk|en") << "";
        QTest::newRow("a language asked for runs")
            << QStringList{"--language=en"} << "pl_PL" << true << 0 << ""
            << "";
        // The refusal is written in the desktop's language, Polish here, because "de" gives no
        // language to answer in.
        QTest::newRow("an unknown language is refused")
            << QStringList{"--language=de"} << "pl_PL" << false << 2 << ""
            << "ped-lekcja: nieznany język „de”; do wyboru są pl, uk i en.";
        // The checked fragment is the closing hint, so the wording before it is left open.
        QTest::newRow("a language option without its value")
            << QStringList{"--language"} << "en_GB" << false << 2 << ""
            << "Try 'ped-lekcja --help'";
        QTest::newRow("-v") << QStringList{"-v"} << "pl_PL" << false << 0 << version << "";
        QTest::newRow("unknown, Polish")
            << QStringList{"--pelny-ekran"} << "pl_PL" << false << 2 << ""
            << "ped-lekcja: nieznana opcja „--pelny-ekran”.";
        QTest::newRow("unknown, English") << QStringList{"-x"} << "C" << false << 2 << ""
                                          << "ped-lekcja: unknown option '-x'.";
        // "-style" must take "fusion" along as its value, or that word would be reported as a
        // stray argument first. The unknown option is named without its "=1".
        QTest::newRow("unknown among good ones")
            << QStringList{"-style", "fusion", "--bogus=1"} << "en_US" << false << 2 << ""
            << "ped-lekcja: unknown option '--bogus'.";
        QTest::newRow("a file") << QStringList{"lekcja.txt"} << "en_US" << false << 2 << ""
                                << "ped-lekcja: unexpected argument 'lekcja.txt'";
        QTest::newRow("Qt option without its value")
            << QStringList{"-platform"} << "en_US" << false << 2 << ""
            << "Try 'ped-lekcja --help'";
        // Covers three shapes of Qt option: value in the next argument, value after "=", and no
        // value at all.
        QTest::newRow("Qt's own options pass")
            << QStringList{"-platform", "offscreen", "-style=fusion", "-reverse"} << "en_US" << true
            << 0 << ""
            << "";
    }
    void arguments()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, locale);
        QFETCH(bool, run);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        // The program's name goes first, as in argv. No remembered language is passed here;
        // rememberedLanguage covers that parameter.
        const shell::CommandLine c =
            ReadCommandLine(QStringList{QStringLiteral("ped-lekcja")} + args, QLocale(locale));
        QCOMPARE(c.run, run);
        QCOMPARE(c.status, status);
        // An empty expectation is strict: the stream must then be empty too, so a refusal that
        // also printed the help on standard output would fail. Otherwise the fragment may stand
        // anywhere in the text.
        QVERIFY2(out.isEmpty() ? c.out.isEmpty() : c.out.contains(out), qPrintable(c.out));
        QVERIFY2(err.isEmpty() ? c.err.isEmpty() : c.err.contains(err), qPrintable(c.err));
    }

    // The lesson refuses to start, in one sentence and with status 1, only when the window system
    // Qt would use has no display; offscreen and other platforms need none.
    void display_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM; "" unset
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("err"); // "" when the lesson starts

        const QString pl = QStringLiteral("ped-lekcja: lekcja potrzebuje ekranu graficznego, a "
                                          "tu żadnego nie ma (zmienna DISPLAY nie jest ustawiona)");
        const QString en = QStringLiteral("ped-lekcja: the lesson needs a graphical display and "
                                          "there is none here (DISPLAY is not set)");
        const QStringList none;
        // name, arguments, QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY, locale, what stderr holds
        const auto row = [](const char* name, const QStringList& args, const char* platform,
                            const char* display, const char* wayland, const char* locale,
                            const QString& err) {
            // The C strings are converted by hand because the columns are QString; Latin-1 is
            // enough for the platform names, displays and locales used in these rows.
            QTest::newRow(name) << args << QString::fromLatin1(platform)
                                << QString::fromLatin1(display) << QString::fromLatin1(wayland)
                                << QString::fromLatin1(locale) << err;
        };
        // An empty text in the last column stands for "no refusal", and display() derives the
        // expected run flag and status from it.
        const QString starts;
        row("nothing, Polish", none, "", "", "", "pl_PL", pl);
        row("nothing, English", none, "", "", "", "C", en);
        row("X display", none, "", ":0", "", "C", starts);
        row("Wayland session", none, "", "", "wayland-0", "C", starts);
        // Once xcb is named, a Wayland display does not help: the named platform's own variable
        // decides.
        row("xcb named, no display", none, "xcb", "", "wayland-0", "C", en);
        // The part after the colon is the platform's options and must be cut off before the name
        // is compared.
        row("xcb with options", none, "xcb:nograb", ":1", "", "C", starts);
        // The reverse of the xcb case: DISPLAY is set but does not count, and the message names
        // the variable that is missing.
        row("wayland named, X only", none, "wayland", ":0", "", "C",
            QStringLiteral("there is none here (WAYLAND_DISPLAY is not set)"));
        // With a list, one usable entry is enough. Wayland has no display here, but xcb has ":0",
        // so the lesson starts.
        row("fallback list", none, "wayland;xcb", ":0", "", "C", starts);
        row("offscreen", none, "offscreen", "", "", "C", starts);
        row("vnc", none, "vnc:size=800x600", "", "", "C", starts);
        // This row and the next test precedence from both sides. Here the variable alone would
        // refuse and the argument lets the lesson start; there the variable alone would start it
        // and the argument brings the refusal.
        row("-platform beats the variable", {"-platform", "offscreen"}, "xcb", "", "", "C", starts);
        row("-platform=xcb beats offscreen", {"-platform=xcb"}, "offscreen", "", "", "C", en);
        // The display given as an argument stands in for the unset DISPLAY.
        row("-display names one", {"-display", ":2"}, "", "", "", "C", starts);
    }
    void display()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(QString, locale);
        QFETCH(QString, err);
        // The environment is built from nothing, so the DISPLAY or WAYLAND_DISPLAY of the session
        // running the tests cannot change a result.
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), QStringLiteral("/root"));
        const auto set = [&](const char* name, const QString& value) {
            // An empty value leaves the variable out altogether, so these rows test a missing
            // variable and not one set to an empty string.
            if (!value.isEmpty())
                env.insert(QString::fromLatin1(name), value);
        };
        set("QT_QPA_PLATFORM", platform);
        set("DISPLAY", display);
        set("WAYLAND_DISPLAY", wayland);
        const shell::CommandLine c = shell::CheckDisplay(
            QStringList{QStringLiteral("ped-lekcja")} + args, env, QLocale(locale));
        QCOMPARE(c.run, err.isEmpty());
        // Run flag and status must agree: 0 goes with a start, kNoDisplayStatus with a refusal.
        QCOMPARE(c.status, err.isEmpty() ? 0 : shell::kNoDisplayStatus);
        QVERIFY(c.out.isEmpty());
        QVERIFY2(err.isEmpty() ? c.err.isEmpty() : c.err.contains(err), qPrintable(c.err));
        if (!err.isEmpty()) // one sentence, one line
            QCOMPARE(c.err.count(QLatin1Char('\n')), 1);
    }

    // Every language describes the same options under the lesson's title in that language, and
    // the help ends in a newline for the shell.
    void helpListsTheOptions_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("title");
        QTest::newRow("pl") << "pl_PL" << QStringLiteral("Pęd. Zasada zachowania pędu.");
        QTest::newRow("uk") << "uk_UA" << QStringLiteral("Імпульс. Закон збереження імпульсу.");
        QTest::newRow("en") << "en_US"
                            << QStringLiteral("Momentum. The law of conservation of momentum.");
    }
    void helpListsTheOptions()
    {
        QFETCH(QString, locale);
        QFETCH(QString, title);
        const QString help =
            ReadCommandLine({QStringLiteral("ped-lekcja"), QStringLiteral("--help")},
                            QLocale(locale))
                .out;
        // Option names are not translated, so the same three fragments hold for each language; the
        // title is what differs from row to row.
        QVERIFY(help.contains(QLatin1String("-h, --help")));
        QVERIFY(help.contains(QLatin1String("-v, --version")));
        QVERIFY(help.contains(QLatin1String("--language=pl|uk|en")));
        QVERIFY2(help.contains(title), qPrintable(help));
        QVERIFY(help.endsWith(QLatin1Char('\n')));
    }

    // The remembered choice answers when nothing is asked for, and gives way to what is.
    void rememberedLanguage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("out");
        QTest::newRow("remembered beats the desktop")
            << QStringList{"--help"} << QStringLiteral("Використання:");
        QTest::newRow("asked for beats the remembered")
            << QStringList{"--help", "--language=pl"} << QStringLiteral("Użycie:");
    }
    void rememberedLanguage()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, out);
        // Three languages meet here so that the result tells its source: Ukrainian is the
        // remembered choice, English the desktop's, and Polish can come from the argument alone.
        const shell::CommandLine c =
            ReadCommandLine(QStringList{QStringLiteral("ped-lekcja")} + args,
                            QLocale(QStringLiteral("en_GB")), tk::Language::Ukrainian);
        QVERIFY2(c.out.startsWith(out), qPrintable(c.out));
    }
};

// The guiless main creates a QCoreApplication, so these tests need no display themselves. The moc
// file is included below because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
