// Where the program finds its own files, installed and in a build tree.
#include "Platform.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace tk;

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    // An installed program finds its data folder; a program in a build tree (no such folder)
    // keeps looking beside itself.
    void dataFolderInstalledOrBeside_data()
    {
        QTest::addColumn<QString>("folders"); // made under the prefix
        QTest::addColumn<QString>("file");    // a plain file made under the prefix, or ""
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("expected"); // under the prefix; "" for the program folder
        QTest::newRow("installed") << "bin,share/lesson"
                                   << ""
                                   << "../share/lesson"
                                   << "share/lesson/";
        QTest::newRow("build tree") << "bin"
                                    << ""
                                    << "../share/lesson"
                                    << "";
        QTest::newRow("another program's data") << "bin,share/other"
                                                << ""
                                                << "../share/lesson"
                                                << "";
        QTest::newRow("a file, not a folder") << "bin,share"
                                              << "share/lesson"
                                              << "../share/lesson"
                                              << "";
        QTest::newRow("no relative path") << "bin,share/lesson"
                                          << ""
                                          << ""
                                          << "";
    }
    void dataFolderInstalledOrBeside()
    {
        QFETCH(QString, folders);
        QFETCH(QString, file);
        QFETCH(QString, relative);
        QFETCH(QString, expected);
        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        for (const QString& folder : folders.split(QLatin1Char(',')))
            QVERIFY(QDir(prefix.path()).mkpath(folder));
        if (!file.isEmpty()) {
            QFile f(prefix.filePath(file));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QString program = prefix.filePath(QStringLiteral("bin")) + QLatin1Char('/');
        const QString want = expected.isEmpty() ? program : prefix.filePath(expected);
        QCOMPARE(DataFolderOf(program, relative), want);
    }

    // The real platform, run from the build tree: the data folder is the program's own.
    void dataFolderOfBuildTree() { QCOMPARE(platform().DataFolder(), platform().ProgramFolder()); }
};

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
