// The lesson's end after its loop: straight out with its status and all it wrote, or, while it
// holds the clipboard, through Qt's teardown, which hands the clipboard to the desktop.
#include <QProcess>
#include <QtTest>

// A sanitized build keeps the teardown, which the sanitizers check.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

class TestEndWithoutTeardown : public QObject {
    Q_OBJECT
private slots:
    void endsWithItsStatusAndOutput_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("tornDown");
        QTest::newRow("nothing held") << "" << (kSanitized ? 5 : 3) << kSanitized;
        QTest::newRow("clipboard held") << "copy" << 5 << true;
    }
    void endsWithItsStatusAndOutput()
    {
        QFETCH(QString, argument);
        QFETCH(int, status);
        QFETCH(bool, tornDown);
        QProcess child;
        child.start(QStringLiteral(PED_END_CHILD),
                    argument.isEmpty() ? QStringList() : QStringList{argument});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), status);
        const QByteArray out = child.readAllStandardOutput();
        QVERIFY2(out.contains("written before the end\n"), out.constData());
        QVERIFY2(out.contains("and through the stream\n"), out.constData());
        QCOMPARE(out.contains("torn down\n"), tornDown);
    }
};

QTEST_MAIN(TestEndWithoutTeardown)
#include "tst_end_without_teardown.moc"
