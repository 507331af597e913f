// The completeness check of the translation files, over small made-up areas: what it lets
// through and what it fails, each with its reason.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Both texts sit in context Demo, the name Ts() gives its context, so entries and marks can match.
// A row that drops or adds a mark here also changes the count in "demo/ marks 2 texts".
const char* const kSource = "// marked texts\n"
                            "const char* a = QT_TRANSLATE_NOOP(\"Demo\", \"Tekst\");\n"
                            "const char* b = QT_TRANSLATE_NOOP(\"Demo\", \"Drugi\");\n";
const char* const kUnmarked = "// nothing to translate\nint x = 1;\n";

// Builds one entry; a null type leaves the attribute out, which in the TS format means a finished
// translation. The strings go in unescaped, so a text with & or < would break the XML.
QByteArray Message(const char* source, const char* translation, const char* type = nullptr)
{
    QByteArray m =
        QByteArray("    <message>\n        <source>") + source + "</source>\n        <translation";
    if (type)
        m += QByteArray(" type=\"") + type + "\"";
    return m + ">" + translation + "</translation>\n    </message>\n";
}

// Every file made here carries the context Demo, pictures_uk.ts included, which is why the reason
// expected for that file also names Demo.
QByteArray Ts(const QByteArray& messages)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
           "<TS version=\"2.1\" language=\"uk\">\n<context>\n    <name>Demo</name>\n" +
           messages + "</context>\n</TS>\n";
}

// QVERIFY returns from this helper alone: a file that cannot be opened marks the row as failed,
// while check() carries on.
void Write(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).path());
    // The file closes, and so is flushed, when f goes out of scope; the checker started later
    // reads the whole text.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

} // namespace

class TestTsCheck : public QObject {
    Q_OBJECT
private slots:
    // Each row describes one directory tree and the expected outcome. An empty QByteArray means
    // that the file is not written at all, not that an empty file is written.
    void check_data()
    {
        QTest::addColumn<QByteArray>("source");  // the area's one source file
        QTest::addColumn<QByteArray>("file");    // i18n/demo_uk.ts; empty: none
        QTest::addColumn<QByteArray>("another"); // i18n/pictures_uk.ts; empty: none
        QTest::addColumn<bool>("pending");       // the area's files are still to come
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("reason"); // what standard error says
        const QByteArray both = Message("Tekst", "Текст") + Message("Drugi", "Другий");
        QTest::newRow("complete") << QByteArray(kSource) << Ts(both) << QByteArray() << false << 0
                                  << "";
        QTest::newRow("an unfinished entry")
            << QByteArray(kSource)
            << Ts(Message("Tekst", "Текст") + Message("Drugi", "", "unfinished")) << QByteArray()
            << false << 1 << "unfinished: Demo: \"Drugi\"";
        // No type here, so the entry claims to be finished; the empty text alone has to bring the
        // same reason as an entry marked unfinished.
        QTest::newRow("a translation left empty")
            << QByteArray(kSource) << Ts(Message("Tekst", "Текст") + Message("Drugi", ""))
            << QByteArray() << false << 1 << "unfinished: Demo: \"Drugi\"";
        QTest::newRow("a vanished entry")
            << QByteArray(kSource) << Ts(both + Message("Stary", "Старий", "vanished"))
            << QByteArray() << false << 1 << "obsolete (no longer in the sources): Demo: \"Stary\"";
        QTest::newRow("an obsolete entry")
            << QByteArray(kSource) << Ts(both + Message("Stary", "Старий", "obsolete"))
            << QByteArray() << false << 1 << "obsolete";
        // Unlike the two rows before, nothing in the entry says it is old. It can be found just by
        // comparing the file with the texts marked in the sources.
        QTest::newRow("a text gone from the sources, still translated")
            << QByteArray(kSource) << Ts(both + Message("Stary", "Старий")) << QByteArray() << false
            << 1 << "no longer in the sources: Demo: \"Stary\"";
        QTest::newRow("a marked text missing from the file")
            << QByteArray(kSource) << Ts(Message("Tekst", "Текст")) << QByteArray() << false << 1
            << "missing a marked text: Demo: \"Drugi\"";
        QTest::newRow("an area with texts and no file")
            << QByteArray(kSource) << QByteArray() << QByteArray() << false << 1
            << "demo_uk.ts: missing, while demo/ marks 2 texts";
        // With an empty reason check() wants standard error empty, so the note about the pending
        // area must not be written there.
        QTest::newRow("a pending area without its file is noted, not failed")
            << QByteArray(kSource) << QByteArray() << QByteArray() << true << 0 << "";
        // Being pending excuses the absence of the file, not its content: the same file as in the
        // row for a missing text fails in the same way.
        QTest::newRow("a pending area's file, once there, is checked")
            << QByteArray(kSource) << Ts(Message("Tekst", "Текст")) << QByteArray() << true << 1
            << "missing a marked text: Demo: \"Drugi\"";
        QTest::newRow("an area without texts needs no file")
            << QByteArray(kUnmarked) << QByteArray() << QByteArray() << false << 0 << "";
        // The demo file is complete and --areas names demo alone, so the failure can come from
        // nothing but the second file.
        QTest::newRow("a file of no source area is checked too")
            << QByteArray(kSource) << Ts(both) << Ts(Message("Kliknij", "", "unfinished")) << false
            << 1 << "pictures_uk.ts: unfinished: Demo: \"Kliknij\"";
    }
    void check()
    {
        QFETCH(QByteArray, source);
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, another);
        QFETCH(bool, pending);
        QFETCH(int, status);
        QFETCH(QString, reason);
        // A fresh directory for each row, removed when check() returns, keeps one row's files from
        // reaching the next.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Write(dir.filePath(QStringLiteral("src/demo/demo.cpp")), source);
        // Made even when no translation file follows, so that a row without files tests a missing
        // file and not a missing directory.
        QDir().mkpath(dir.filePath(QStringLiteral("i18n")));
        if (!file.isEmpty())
            Write(dir.filePath(QStringLiteral("i18n/demo_uk.ts")), file);
        if (!another.isEmpty())
            Write(dir.filePath(QStringLiteral("i18n/pictures_uk.ts")), another);
        QProcess run;
        // The two macros must expand to string literals, as QStringLiteral takes nothing else.
        // When nothing is pending, an empty argument is still passed, so --pending keeps a value
        // after it.
        run.start(QStringLiteral(PED_TS_CHECK),
                  {QStringLiteral("--lupdate"), QStringLiteral(PED_LUPDATE),
                   QStringLiteral("--i18n"), dir.filePath(QStringLiteral("i18n")),
                   QStringLiteral("--sources"), dir.filePath(QStringLiteral("src")),
                   QStringLiteral("--areas"), QStringLiteral("demo"), QStringLiteral("--languages"),
                   QStringLiteral("uk"), QStringLiteral("--pending"),
                   pending ? QStringLiteral("demo") : QString()});
        // False after 60 seconds, and also when the program could not be started.
        QVERIFY(run.waitForFinished(60000));
        const QString err = QString::fromUtf8(run.readAllStandardError());
        // Checked before the exit code, which has a meaning only after a normal exit.
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QVERIFY2(run.exitCode() == status, qPrintable(err));
        // A given reason may be any part of the output, but an empty one demands silence. Failing
        // rows show the whole of standard error.
        QVERIFY2(reason.isEmpty() ? err.isEmpty() : err.contains(reason), qPrintable(err));
    }
};

QTEST_GUILESS_MAIN(TestTsCheck)
#include "tst_ts_check.moc"
