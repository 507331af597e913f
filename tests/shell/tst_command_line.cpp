// The command line: help and version in the user's language, refusals with status 2.
#include "CommandLine.h"

#include <QtTest>

using shell::ReadCommandLine;

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void arguments_data()
    {
        QTest::addColumn<QStringList>("args"); // after the program's name
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("run");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out"); // a line standard output must hold; "" for none
        QTest::addColumn<QString>("err"); // likewise for standard error

        const QString usagePl = QStringLiteral("Użycie: ped-lekcja [opcje]");
        const QString usageEn = QStringLiteral("Usage: ped-lekcja [options]");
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
        QTest::newRow("version") << QStringList{"--version"} << "en_US" << false << 0 << version
                                 << "";
        QTest::newRow("-v") << QStringList{"-v"} << "pl_PL" << false << 0 << version << "";
        QTest::newRow("unknown, Polish")
            << QStringList{"--pelny-ekran"} << "pl_PL" << false << 2 << ""
            << "ped-lekcja: nieznana opcja „--pelny-ekran”.";
        QTest::newRow("unknown, English") << QStringList{"-x"} << "C" << false << 2 << ""
                                          << "ped-lekcja: unknown option '-x'.";
        QTest::newRow("unknown among good ones")
            << QStringList{"-style", "fusion", "--bogus=1"} << "en_US" << false << 2 << ""
            << "ped-lekcja: unknown option '--bogus'.";
        QTest::newRow("a file") << QStringList{"lekcja.txt"} << "en_US" << false << 2 << ""
                                << "ped-lekcja: unexpected argument 'lekcja.txt'";
        QTest::newRow("Qt option without its value")
            << QStringList{"-platform"} << "en_US" << false << 2 << ""
            << "Try 'ped-lekcja --help'";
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
        const shell::CommandLine c =
            ReadCommandLine(QStringList{QStringLiteral("ped-lekcja")} + args, QLocale(locale));
        QCOMPARE(c.run, run);
        QCOMPARE(c.status, status);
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
        QTest::newRow("nothing, Polish") << none << "" << "" << "" << "pl_PL" << pl;
        QTest::newRow("nothing, English") << none << "" << "" << "" << "C" << en;
        QTest::newRow("X display") << none << "" << ":0" << "" << "C" << "";
        QTest::newRow("Wayland session") << none << "" << "" << "wayland-0" << "C" << "";
        QTest::newRow("xcb named, no display") << none << "xcb" << "" << "wayland-0" << "C" << en;
        QTest::newRow("xcb with options") << none << "xcb:nograb" << ":1" << "" << "C" << "";
        QTest::newRow("wayland named, X only")
            << none << "wayland" << ":0" << "" << "C"
            << "there is none here (WAYLAND_DISPLAY is not set)";
        QTest::newRow("fallback list") << none << "wayland;xcb" << ":0" << "" << "C" << "";
        QTest::newRow("offscreen") << none << "offscreen" << "" << "" << "C" << "";
        QTest::newRow("vnc") << none << "vnc:size=800x600" << "" << "" << "C" << "";
        QTest::newRow("-platform beats the variable")
            << QStringList{"-platform", "offscreen"} << "xcb" << "" << "" << "C" << "";
        QTest::newRow("-platform=xcb beats offscreen")
            << QStringList{"-platform=xcb"} << "offscreen" << "" << "" << "C" << en;
        QTest::newRow("-display names one") << QStringList{"-display", ":2"} << "" << "" << ""
                                            << "C" << "";
    }
    void display()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(QString, locale);
        QFETCH(QString, err);
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), QStringLiteral("/root"));
        const auto set = [&](const char* name, const QString& value) {
            if (!value.isEmpty())
                env.insert(QString::fromLatin1(name), value);
        };
        set("QT_QPA_PLATFORM", platform);
        set("DISPLAY", display);
        set("WAYLAND_DISPLAY", wayland);
        const shell::CommandLine c = shell::CheckDisplay(
            QStringList{QStringLiteral("ped-lekcja")} + args, env, QLocale(locale));
        QCOMPARE(c.run, err.isEmpty());
        QCOMPARE(c.status, err.isEmpty() ? 0 : shell::kNoDisplayStatus);
        QVERIFY(c.out.isEmpty());
        QVERIFY2(err.isEmpty() ? c.err.isEmpty() : c.err.contains(err), qPrintable(c.err));
        if (!err.isEmpty()) // one sentence, one line
            QCOMPARE(c.err.count(QLatin1Char('\n')), 1);
    }

    // Both languages describe the same options, and the help ends in a newline for the shell.
    void helpListsBothOptions_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("pl") << "pl_PL";
        QTest::newRow("en") << "en_US";
    }
    void helpListsBothOptions()
    {
        QFETCH(QString, locale);
        const QString help =
            ReadCommandLine({QStringLiteral("ped-lekcja"), QStringLiteral("--help")},
                            QLocale(locale))
                .out;
        QVERIFY(help.contains(QLatin1String("-h, --help")));
        QVERIFY(help.contains(QLatin1String("-v, --version")));
        QVERIFY(help.contains(QStringLiteral("Pęd. Zasada zachowania pędu.")));
        QVERIFY(help.endsWith(QLatin1Char('\n')));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
