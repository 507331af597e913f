// The session bus connected ahead on X11, where Qt's screen-reader bridge connects to it anyway,
// and left alone on other platforms, which have no bridge; a bus of the test's own either way.
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

// Starts a private session bus, then runs a small child program under a chosen Qt platform and
// compares what it prints with the expected connection state. The bus address is read once in
// initTestCase and handed to each child through its environment, so the user's own bus is not
// involved. The bus must therefore run until cleanupTestCase stops it.
class TestSessionBusAhead : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
            QSKIP("no dbus-daemon (tools/install-deps test)");
        // With --nofork the daemon stays the process bus_ started, so terminate reaches it later;
        // --print-address=1 writes the address to standard output.
        bus_.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"),
                    QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
        QVERIFY(bus_.waitForStarted());
        // The address may arrive in pieces, so reading goes on until the line ends, or until 10
        // seconds bring nothing new.
        while (!address_.endsWith('\n') && bus_.waitForReadyRead(10000))
            address_ += bus_.readAllStandardOutput();
        address_ = address_.trimmed();
        QVERIFY(!address_.isEmpty());
    }
    void cleanupTestCase()
    {
        bus_.terminate();
        bus_.waitForFinished();
    }

    void connectedWhereTheBridgeConnects_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("X11") << "xcb" << QByteArray("connected");
        QTest::newRow("offscreen") << "offscreen" << QByteArray("not connected");
    }
    void connectedWhereTheBridgeConnects()
    {
        QFETCH(QString, platform);
        QFETCH(QByteArray, expected);
        if (platform == QLatin1String("xcb") && qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("no X server");
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromUtf8(address_));
        child.setProcessEnvironment(env);
        child.start(QStringLiteral(PED_BUS_CHILD), {});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(child.readAllStandardOutput().trimmed(), expected);
    }

private:
    QProcess bus_;
    QByteArray address_;
};

QTEST_MAIN(TestSessionBusAhead)
#include "tst_session_bus_ahead.moc"
