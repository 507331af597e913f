// Saved tables opened as a Polish teacher opens them: LibreOffice, under a Polish locale, reads
// the spreadsheet and the Polish CSV file (with the separators its import dialog offers at first,
// and with the Polish ones) and every data cell comes out a number with the saved value.
#include "LabExport.h"
#include "LabModel.h"
#include "NumberText.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <cmath>

namespace {

// Builds a table of runs, saves it with lab::SaveRuns, lets a headless LibreOffice convert the
// file to flat XML and compares what ReadFods finds there with the table in memory. Each data row
// supplies the format, the import filter and the tolerance for one such round trip. In the
// resulting Sheet, row 0 holds the headings and row r pairs with table.Rows()[r - 1]. The
// temporary directory is shared by the data rows, so their saved files need different names.
struct Cell {
    QString type; // office:value-type
    double value = 0;
    QString text;
};
using Sheet = std::vector<std::vector<Cell>>;

// The first table of a flat OpenDocument spreadsheet, rows without a value left out.
Sheet ReadFods(const QString& path)
{
    QFile f(path);
    Sheet sheet;
    // A missing file gives an empty sheet, which the caller's size check turns into a failure.
    if (!f.open(QIODevice::ReadOnly))
        return sheet;
    QXmlStreamReader xml(&f);
    int tables = 0;
    std::vector<Cell> row;
    // Points into row's storage, so it is cleared at the cell's end tag, before another push_back
    // can move that storage.
    Cell* cell = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView name = xml.qualifiedName();
        if (xml.isStartElement()) {
            if (name == u"table:table")
                ++tables;
            if (tables != 1)
                continue;
            if (name == u"table:table-row") {
                row.clear();
            } else if (name == u"table:table-cell") {
                const auto a = xml.attributes();
                // Equal neighbouring cells may be written once with a count. Expanding them keeps
                // indexes equal to columns: a count of 3 fills three places. Without the attribute
                // toInt() gives 0, raised here to 1.
                const int repeat =
                    std::max(1, a.value(QLatin1String("table:number-columns-repeated")).toInt());
                Cell c{a.value(QLatin1String("office:value-type")).toString(),
                       a.value(QLatin1String("office:value")).toDouble(),
                       {}};
                for (int i = 0; i < repeat; ++i)
                    row.push_back(c);
                cell = &row.back();
            } else if (name == u"text:p" && cell) {
                // A text:p may hold child elements, which the default mode of readElementText
                // treats as an error.
                cell->text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (xml.isEndElement() && tables == 1) {
            if (name == u"table:table-cell")
                cell = nullptr;
            if (name == u"table:table-row") {
                // Trailing cells without a type are padding. Left in, they would make the row
                // longer than the list of exported columns.
                while (!row.empty() && row.back().type.isEmpty())
                    row.pop_back();
                if (!row.empty())
                    sheet.push_back(row);
            }
        }
    }
    return sheet;
}

} // namespace

// QTest::addColumn and QFETCH need the type known to Qt's meta-type system; the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(lab::FileFormat)

class TestLabSpreadsheet : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void opensAsNumbers_data();
    void opensAsNumbers();

private:
    QString soffice_;
    QTemporaryDir dir_;
};

void TestLabSpreadsheet::initTestCase()
{
    soffice_ = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    // A skip in initTestCase skips the whole test class.
    if (soffice_.isEmpty())
        QSKIP("LibreOffice is not installed (tools/install-deps installs libreoffice-calc-nogui)");
    QVERIFY(dir_.isValid());
}

void TestLabSpreadsheet::opensAsNumbers_data()
{
    QTest::addColumn<lab::FileFormat>("format");
    QTest::addColumn<QString>("importOptions");
    QTest::addColumn<double>("tolerance");
    // A double-clicked CSV file opens LibreOffice's text import with these settings at first:
    // comma, semicolon and tab as separators, quotes, UTF-8, the locale's language.
    QTest::newRow("CSV, the import's first settings")
        << lab::FileFormat::Csv << "Text - txt - csv (StarCalc):44/59/9,34,76,1,,0" << 1e-12;
    // Only the semicolon separates here, whereas in the row above a decimal comma depends on its
    // quotes to stay inside one field.
    QTest::newRow("CSV, Polish separators")
        << lab::FileFormat::Csv << "Text - txt - csv (StarCalc):59,34,76,1,,1045" << 1e-12;
    QTest::newRow("spreadsheet") << lab::FileFormat::Xlsx << "" << 1e-12;
}

void TestLabSpreadsheet::opensAsNumbers()
{
    QFETCH(lab::FileFormat, format);
    QFETCH(QString, importOptions);
    QFETCH(double, tolerance);
    lab::RunTable table;
    for (int i = 0; i < 130; ++i) // the numbers go on past the 100 kept
        table.Add(lab::MakeRow({i % 6, 100.0 + 3 * i}, {(i + 3) % 6, -40.0 - i}, i % 11));
    const QString name = format == lab::FileFormat::Xlsx ? QStringLiteral("przebiegi.xlsx")
                                                         : QStringLiteral("przebiegi.csv");
    // The data tag keeps the two CSV rows from writing to the same file.
    const QString saved =
        QDir(dir_.path())
            .filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_') + name);
    QCOMPARE(lab::SaveRuns(table, format, lab::CsvConventionFor("pl"), saved), QString());

    const QString out = dir_.filePath(QStringLiteral("out"));
    // A profile of its own keeps the user's settings, or an instance already running, from
    // affecting the conversion.
    QStringList args{QStringLiteral("-env:UserInstallation=") +
                         QUrl::fromLocalFile(dir_.filePath(QStringLiteral("profile"))).toString(),
                     QStringLiteral("--headless"), QStringLiteral("--norestore")};
    if (!importOptions.isEmpty())
        args << QStringLiteral("--infilter=") + importOptions;
    args << QStringLiteral("--convert-to") << QStringLiteral("fods") << QStringLiteral("--outdir")
         << out << saved;
    QProcess lo;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides LANG, and LANGUAGE can override the message language, so an inherited value
    // of any of them could undo the Polish locale.
    for (const char* v : {"LANG", "LC_ALL", "LANGUAGE"})
        env.insert(QString::fromLatin1(v), QStringLiteral("pl_PL.UTF-8"));
    env.insert(QStringLiteral("HOME"), dir_.path());
    lo.setProcessEnvironment(env);
    lo.setProcessChannelMode(QProcess::MergedChannels);
    lo.start(soffice_, args);
    QVERIFY2(lo.waitForFinished(120000), "LibreOffice did not finish");
    const QByteArray said = lo.readAll();
    QVERIFY2(lo.exitStatus() == QProcess::NormalExit && lo.exitCode() == 0, said.constData());

    const Sheet sheet =
        ReadFods(QDir(out).filePath(QFileInfo(saved).completeBaseName() + QStringLiteral(".fods")));
    const auto& columns = lab::ExportColumns();
    // Checked before any indexing, as a failed QCOMPARE leaves the function.
    QCOMPARE(sheet.size(), lab::kKeptRuns + 1);
    QCOMPARE(sheet[0].size(), columns.size());
    for (std::size_t c = 0; c < columns.size(); ++c)
        QCOMPARE(sheet[0][c].text, QString::fromUtf8(columns[c].heading));
    for (std::size_t r = 1; r < sheet.size(); ++r) {
        QCOMPARE(sheet[r].size(), columns.size());
        const lab::RunRow& run = table.Rows()[r - 1];
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const Cell& cell = sheet[r][c];
            const QString where = QStringLiteral("row %1, column %2: %3 %4")
                                      .arg(r + 1)
                                      .arg(c + 1)
                                      .arg(cell.type, cell.text);
            // A number imported as text would have the type "string" and no office:value.
            QVERIFY2(cell.type == QStringLiteral("float"), qPrintable(where));
            // A CSV cell holds the written value, the spreadsheet's the value itself.
            double expected = columns[c].value(run);
            // Rounds as the file does: with 3 decimals, 1.23456 is expected back as 1.235.
            if (format == lab::FileFormat::Csv)
                expected =
                    QString::fromStdString(tk::FixedText(expected, columns[c].decimals)).toDouble();
            QVERIFY2(std::abs(cell.value - expected) <= tolerance, qPrintable(where));
        }
    }
    // Of 130 runs the last 100 are kept, so numbers 1 to 30 are gone.
    QCOMPARE(sheet[1][0].value, 31.0);
    QCOMPARE(sheet.back()[0].value, 130.0);
}

QTEST_GUILESS_MAIN(TestLabSpreadsheet)
#include "tst_lab_spreadsheet.moc"
