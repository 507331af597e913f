// The program's faces registered on a worker as soon as the application exists: a window that
// asks for any of them at once, while the worker may still be at it, gets the same faces and the
// same widths as a start that registers them where they are first asked for.
#include <QProcess>
#include <QtTest>

class TestFontsAhead : public QObject {
    Q_OBJECT
private slots:
    void sameFacesAsAskedFirstHere_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::newRow("offscreen") << "offscreen";
        QTest::newRow("X11") << "xcb";
    }
    void sameFacesAsAskedFirstHere()
    {
        QFETCH(QString, platform);
        if (platform == QLatin1String("xcb") && qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("no X server");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        const auto run = [&env](const QStringList& arguments) {
            QProcess child;
            child.setProcessEnvironment(env);
            child.start(QStringLiteral(PED_FONTS_CHILD), arguments);
            if (!child.waitForFinished(30000) || child.exitCode() != 0)
                return QByteArray();
            return child.readAllStandardOutput();
        };
        const QByteArray here = run({QStringLiteral("--here")});
        QVERIFY(here.count('\n') == 16);
        QVERIFY2(here.startsWith("Liberation Sans 11 0 0 11 "), here.constData());
        // Several starts: the worker and this thread meet at different points each time.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(run({}), here);
    }
};

QTEST_MAIN(TestFontsAhead)
#include "tst_fonts_ahead.moc"
