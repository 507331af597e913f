// A picture the program names but cannot find or read is logged by name, so that a run with
// fatal warnings (the sanitized suite) stops at a missing or misspelt asset. Warnings made fatal
// end the process, so each case runs in a child: this program started with --load or --find.
#include "ImageList.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace tk;

namespace {

// The child: load one picture, or look one name up in a list of two; 0 when found, 2 when not.
int ChildRun(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString what = QString::fromLocal8Bit(argv[2]);
    if (qstrcmp(argv[1], "--load") == 0)
        return Picture(what).IsNull() ? 2 : 0;
    QImage sheet(20, 10, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    ImageList list;
    list.Add(QStringLiteral("tlo"), Picture(sheet), 10, 10);
    list.Add(QStringLiteral("DolnyPanel"), Picture(sheet));
    return list.Find(what) ? 0 : 2;
}

struct Outcome {
    bool finished = false; // ran to its end rather than stopping at a warning
    int exitCode = -1;
    QString log;
};

// Runs this program as a child; `scratch` is a private folder for Qt's runtime files.
Outcome RunChild(const QStringList& args, bool fatalWarnings, const QString& scratch)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("XDG_RUNTIME_DIR")))
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), scratch); // else Qt warns of it
    env.remove(QStringLiteral("QT_FATAL_WARNINGS"));
    if (fatalWarnings)
        env.insert(QStringLiteral("QT_FATAL_WARNINGS"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), args);
    Outcome o;
    if (!child.waitForFinished(60000))
        return o;
    o.finished = child.exitStatus() == QProcess::NormalExit && child.exitCode() != 134;
    o.exitCode = child.exitCode();
    o.log = QString::fromLocal8Bit(child.readAllStandardError());
    return o;
}

} // namespace

class TestMissingPictures : public QObject {
    Q_OBJECT
private slots:
    void picturesAndNames_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("name");       // a file in a scratch folder, or a list item
        QTest::addColumn<QByteArray>("content"); // of the file; empty: there is none
        QTest::addColumn<QString>("warning");    // %1: the picture's path or name
        QTest::addColumn<bool>("found");
        const QByteArray none;
        const QByteArray svg("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"4\">"
                             "<rect width=\"8\" height=\"4\" fill=\"red\"/></svg>");
        const QString notFound = QStringLiteral("Picture \"%1\" not found");
        const QString unreadable = QStringLiteral("Picture \"%1\" cannot be read");
        const QString noItem = QStringLiteral("Image list has no picture named \"%1\"");
        QTest::newRow("a picture that is there") << "--load"
                                                 << "dobry.svg" << svg << "" << true;
        QTest::newRow("missing SVG") << "--load"
                                     << "brak.svg" << none << notFound << false;
        QTest::newRow("missing PNG") << "--load"
                                     << "brak.png" << none << notFound << false;
        QTest::newRow("broken SVG") << "--load"
                                    << "zepsuty.svg" << QByteArray("<svg") << unreadable << false;
        QTest::newRow("broken PNG")
            << "--load"
            << "zepsuty.png" << QByteArray("\x89PNG\r\n\x1a\nxx") << unreadable << false;
        QTest::newRow("a name in the list, letter case aside")
            << "--find"
            << "DOLNYPANEL" << none << "" << true;
        QTest::newRow("a misspelt name") << "--find"
                                         << "DolnyPanell" << none << noItem << false;
    }
    void picturesAndNames()
    {
        QFETCH(QString, option);
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, warning);
        QFETCH(bool, found);
        QTemporaryDir dir;
        QString what = name;
        if (option == QLatin1String("--load")) {
            what = dir.filePath(name);
            if (!content.isEmpty()) {
                QFile f(what);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(content);
            }
        }
        // Warnings logged: the program goes on without the picture and names it.
        const Outcome plain = RunChild({option, what}, false, dir.path());
        QVERIFY2(plain.finished, qPrintable(plain.log));
        QCOMPARE(plain.exitCode, found ? 0 : 2);
        if (!warning.isEmpty())
            QVERIFY2(plain.log.contains(warning.arg(what)), qPrintable(plain.log));
        else
            QVERIFY2(!plain.log.contains(QLatin1String("Picture")) &&
                         !plain.log.contains(QLatin1String("Image list")),
                     qPrintable(plain.log));
        // Warnings fatal: a missing picture stops the run at a warning that names it (the SVG
        // reader's own comes first); one that is there does not.
        const Outcome fatal = RunChild({option, what}, true, dir.path());
        QCOMPARE(fatal.finished, found);
        if (!found)
            QVERIFY2(fatal.log.contains(what), qPrintable(fatal.log));
    }
};

int main(int argc, char** argv)
{
    if (argc == 3 && (qstrcmp(argv[1], "--load") == 0 || qstrcmp(argv[1], "--find") == 0))
        return ChildRun(argc, argv);
    QGuiApplication app(argc, argv);
    TestMissingPictures test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_missing_pictures.moc"
