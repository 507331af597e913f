// Saving the laboratory's runs: the columns and conventions of the files, the suffix rule, and
// saves that fail at every step (a sink that fails, a file size limit, a full file system)
// leaving the old file byte for byte.
#include "LabExport.h"
#include "LabModel.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#include <zlib.h>

namespace {

// Run i cycles the weights through 0 to 5 and the restitution through 0 to 10 tenths, while both
// speeds grow by 1 px/s, so neighbouring rows differ. For i = 7 that is weights 1 and 4,
// velocities 107 and -47, and 7 tenths.
lab::RunTable SampleTable(int runs)
{
    lab::RunTable table;
    for (int i = 0; i < runs; ++i)
        table.Add(lab::MakeRow({i % 6, 100.0 + i}, {(i + 3) % 6, -40.0 - i}, i % 11));
    return table;
}

// The marker text stands for a file that can't be opened, so a missing file never compares equal
// to an expected empty or old content.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Returns void because QVERIFY and QCOMPARE leave the function with a bare return when they fail.
// That ends only this helper: the failure is recorded, but the calling test goes on. The file is
// closed, and so flushed, when f goes out of scope.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

// One member of a zip archive, read through its central directory (deflated or stored).
QByteArray ZipMember(const QByteArray& zip, const QByteArray& name)
{
    // Zip fields are little-endian: bytes 34 12 (hex) give 0x1234. The cast to quint8 comes first,
    // since a plain char of 0x80 or above may be negative and would spread its sign over the high
    // bits.
    const auto u16 = [&](qsizetype at) {
        return quint32(quint8(zip[at])) | quint32(quint8(zip[at + 1])) << 8;
    };
    const auto u32 = [&](qsizetype at) { return u16(at) | u16(at + 2) << 16; };
    // The end record sits at the tail of the archive, so the search runs from the back; the same
    // four bytes could also turn up earlier inside packed data.
    const qsizetype end = zip.lastIndexOf(QByteArrayLiteral("PK\x05\x06"));
    if (end < 0)
        return {};
    qsizetype at = u32(end + 16);
    for (quint32 n = u16(end + 10); n > 0; --n) {
        // Sizes are taken from the central directory because a local header may hold zeros for
        // them when the archive was written as a stream.
        const quint32 method = u16(at + 10), packed = u32(at + 20), size = u32(at + 24);
        const quint32 nameLength = u16(at + 28), extra = u16(at + 30), comment = u16(at + 32);
        const quint32 local = u32(at + 42);
        if (zip.mid(at + 46, nameLength) == name) {
            // The data starts after the local header's 30 fixed bytes, its name and its extra
            // field. Both lengths are read again from the local header, as its extra field may
            // differ in length from the central one.
            const qsizetype data = local + 30 + u16(local + 26) + u16(local + 28);
            if (method == 0)
                return zip.mid(data, size);
            QByteArray out(qsizetype(size), '\0');
            z_stream z{};
            // Negative window bits select raw deflate: a zip member carries no zlib header or
            // checksum, and inflate would reject it with the default setting. The zeroed z_stream
            // makes zlib use its own allocator.
            inflateInit2(&z, -MAX_WBITS);
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zip.constData() + data));
            z.avail_in = packed;
            z.next_out = reinterpret_cast<Bytef*>(out.data());
            z.avail_out = size;
            // The output buffer has exactly the recorded size, so one call must reach the end of
            // the stream. Any other result, such as truncated data or a wrong size, yields an
            // empty array.
            const int done = inflate(&z, Z_FINISH);
            inflateEnd(&z);
            return done == Z_STREAM_END ? out : QByteArray();
        }
        // The next directory entry follows 46 fixed bytes and three fields of variable length;
        // leaving one out would misread each entry after it.
        at += 46 + nameLength + extra + comment;
    }
    return {};
}

// A sink over the real QSaveFile that fails the chosen step, as a full disk would.
enum class FailAt { Open, FirstWrite, LaterWrite, Flush, Commit };

// Steps other than the chosen one go to the real sink, so the temporary file really exists when
// the failure comes and its removal can be checked.
class FailingSink : public lab::FileSink {
public:
    using Step = FailAt;
    FailingSink(const QString& path, Step step) : real_(path), step_(step) {}
    bool Open() override { return step_ != FailAt::Open && real_.Open(); }
    qint64 Write(const char* data, qint64 size) override
    {
        // Calls are counted from 1, so LaterWrite fails on the second call and takes effect only
        // if the save writes at least twice.
        ++writes_;
        if ((step_ == FailAt::FirstWrite && writes_ == 1) ||
            (step_ == FailAt::LaterWrite && writes_ == 2)) {
            // The failure shows as a short count, not as -1: for 4096 bytes, 2048 are written and
            // 2048 returned. The saver has to compare the count with the size it asked for.
            real_.Write(data, size / 2); // part of it reached the temporary file
            return size / 2;
        }
        return real_.Write(data, size);
    }
    bool Flush() override { return step_ != FailAt::Flush && real_.Flush(); }
    bool Commit() override
    {
        // The real sink is cancelled directly, which leaves the old file in place without setting
        // the cancelled flag; that flag records only a Cancel() made by the saver.
        if (step_ == FailAt::Commit) {
            real_.Cancel();
            return false;
        }
        return real_.Commit();
    }
    void Cancel() override
    {
        cancelled = true;
        real_.Cancel();
    }
    QString ErrorString() const override { return QStringLiteral("test"); }
    // The saver's message is expected to name the lack of space, and this error code is what tells
    // it the cause.
    int SystemError() const override { return ENOSPC; }
    bool cancelled = false;

private:
    lab::SaveFileSink real_;
    Step step_;
    int writes_ = 0;
};

// Runs f with a file size limit of `bytes` for this process (the hard limit stays).
template <class F> void WithFileSizeLimit(rlim_t bytes, F f)
{
    // The signal is ignored before the limit is lowered, because the default action of SIGXFSZ
    // ends the process. Only the soft limit changes, so even an unprivileged process can raise it
    // again. The limit covers each file the process writes, a redirected test log included, so f
    // should hold the save alone and leave the checks to the caller.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN); // a write past it fails with EFBIG
    rlimit limited = old;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
    f();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
}

} // namespace

// These let the enums travel through the QVariant-based data tables read by QFETCH. The macro has
// to stand outside any namespace.
Q_DECLARE_METATYPE(lab::FileFormat)
Q_DECLARE_METATYPE(FailAt)

class TestLabExport : public QObject {
    Q_OBJECT
private slots:
    void csvConventions_data();
    void csvConventions();
    void csvReadsBack();
    void xlsxHoldsNumbers();
    void suffixRule_data();
    void suffixRule();
    void failedStepKeepsTheOldFile_data();
    void failedStepKeepsTheOldFile();
    void fileSizeLimitKeepsTheOldFile_data();
    void fileSizeLimitKeepsTheOldFile();
    void fullFileSystemKeepsTheOldFile();
    // An ordinary pass runs this slot too, and it skips itself there; it does its work only in the
    // child process started by the test above it.
    void fullFileSystemRun();
};

void TestLabExport::csvConventions_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<char>("field");
    QTest::addColumn<char>("decimal");
    QTest::newRow("Polish") << "pl" << ';' << ',';
    QTest::newRow("Ukrainian") << "uk" << ';' << ',';
    QTest::newRow("English") << "en" << ',' << '.';
}

void TestLabExport::csvConventions()
{
    QFETCH(QString, language);
    QFETCH(char, field);
    QFETCH(char, decimal);
    const lab::CsvConvention c = lab::CsvConventionFor(language.toStdString());
    QCOMPARE(c.field, field);
    QCOMPARE(c.decimal, decimal);
    lab::RunTable table;
    table.Add(lab::MakeRow({1, 120}, {0, -40}, 0));
    // A text that ends in a line break splits into one more, empty part: header, run and "" make
    // three.
    const QStringList lines = QString::fromStdString(table.Csv(c)).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 3); // header, one run, and nothing after the last line break
    QCOMPARE(lines[2], QString());
    QStringList cells = lines[1].split(QLatin1Char(field));
    // With a decimal comma a cell arrives as "0,400" inside quotes, seven characters, and mid(1,
    // 5) leaves 0,400. Splitting at the field character first is sound because that character is
    // then a semicolon and does not occur in a number.
    for (QString& cell : cells)
        if (decimal == ',' && cell.contains(','))
            cell = cell.mid(1, cell.size() - 2); // quoted: the comma is no separator
    QCOMPARE(cells.size(), int(lab::ExportColumns().size()));
    // Every cell is a number in the convention, whole for the run's number.
    const QString d = QRegularExpression::escape(QString(QLatin1Char(decimal)));
    // The separator is escaped since a bare dot would match any character. For English the pattern
    // takes -0.400 but neither -0,400 nor -0.4.
    const QRegularExpression number(QStringLiteral("^-?\\d+") + d + QStringLiteral("\\d{3}$"));
    const QRegularExpression whole(QStringLiteral("^\\d+$"));
    QCOMPARE(cells[0], QStringLiteral("1"));
    for (int i = 1; i < cells.size(); ++i)
        QVERIFY2((lab::ExportColumns()[std::size_t(i)].decimals == 0 ? whole : number)
                     .match(cells[i])
                     .hasMatch(),
                 qPrintable(cells[i]));
    QCOMPARE(cells.back(), QStringLiteral("1")); // the impacts of the run
}

void TestLabExport::csvReadsBack()
{
    // 0.4 kg at 1.2 m/s onto 0.2 kg at -0.4 m/s, coupled; then 0.2 kg at 1 m/s onto 0.6 kg at
    // rest, elastic.
    lab::RunTable table;
    table.Add(lab::MakeRow({1, 120}, {0, -40}, 0));
    table.Add(lab::MakeRow({0, 100}, {2, 0}, 10));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("przebiegi.csv"));
    // An empty string from SaveRuns means success; otherwise it is the message for the user.
    QCOMPARE(lab::SaveRuns(table, lab::FileFormat::Csv, lab::kCommaCsv, path), QString());

    const QByteArray bytes = ReadAll(path);
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    // The three bytes of the byte order mark are cut off before decoding, or the first heading
    // would not compare equal. Skipping empty parts drops the one after the last line break, so
    // three lines are the header and two runs.
    const QStringList lines =
        QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0].section(';', 0, 2),
             QStringLiteral("Nr przebiegu;Masa wózka lewego [kg];Masa wózka prawego [kg]"));
    QVERIFY(lines[0].endsWith(
        QStringLiteral(";Energia stracona w zderzeniu [J];Liczba zderzeń wózków")));
    QVERIFY(lines[0].contains(
        QStringLiteral(";Współczynnik restytucji e;Współczynnik odbicia zderzaków;")));
    // number; m1 m2; v1 v2; e e-stops; p1 p2 p; p1' p2' p'; v1' v2'; Ek1 Ek2 Ek; Ek1' Ek2' Ek';
    // lost; impacts
    // Decimal commas are quoted, so that no import splits a number at its comma.
    const auto quoted = [](QString line) {
        // Starts at 1 because the run number is whole. Other whole cells, such as the impact
        // count, also stay bare, as they hold no comma.
        QStringList cells = line.split(';');
        for (int i = 1; i < cells.size(); ++i)
            if (cells[i].contains(','))
                cells[i] = '"' + cells[i] + '"';
        return cells.join(';');
    };
    // The common velocity is (0.48 - 0.08) / 0.6 = 0.667 m/s. The energy falls from 0.288 + 0.016
    // = 0.304 J to 0.5 * 0.6 * 0.667² = 0.133 J, so 0.171 J is lost; that is rounded from the
    // exact loss, not from the printed cells.
    QCOMPARE(lines[1], quoted("1;0,400;0,200;1,200;-0,400;0,000;0,000;0,480;-0,080;0,400;"
                              "0,267;0,133;0,400;0,667;0,667;0,288;0,016;0,304;0,089;"
                              "0,044;0,133;0,171;1"));
    // The velocities after are -0.5 and 0.5 m/s: momentum stays at -0.1 + 0.3 = 0.2, and energy at
    // 0.025 + 0.075 = 0.1 J, so nothing is lost.
    QCOMPARE(lines[2], quoted("2;0,200;0,600;1,000;0,000;1,000;0,000;0,200;0,000;0,200;"
                              "-0,100;0,300;0,200;-0,500;0,500;0,100;0,000;0,100;0,025;"
                              "0,075;0,100;0,000;1"));
}

void TestLabExport::xlsxHoldsNumbers()
{
    // More runs than the table keeps, so the sheet must start at run 31 and the row-to-run mapping
    // below is tested on a table that has dropped its oldest runs.
    const lab::RunTable table = SampleTable(130);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("przebiegi.xlsx"));
    QCOMPARE(lab::SaveRuns(table, lab::FileFormat::Xlsx, lab::kCommaCsv, path), QString());
    const QByteArray zip = ReadAll(path);
    const QString sheet = QString::fromUtf8(ZipMember(zip, "xl/worksheets/sheet1.xml"));
    const QString strings = QString::fromUtf8(ZipMember(zip, "xl/sharedStrings.xml"));
    QVERIFY(!sheet.isEmpty());
    QVERIFY(strings.contains(QStringLiteral("Masa wózka lewego [kg]")));
    QVERIFY(strings.contains(QStringLiteral("Energia stracona w zderzeniu [J]")));

    const auto& columns = lab::ExportColumns();
    // Captures the column letters, the row, the remaining attributes and the content. The lazy
    // last group stops at the first closing tag, so a match can't swallow the next cell.
    const QRegularExpression cell(QStringLiteral("<c r=\"([A-Z]+)(\\d+)\"([^>]*)>(.*?)</c>"));
    int numbers = 0;
    for (auto m = cell.globalMatch(sheet); m.hasNext();) {
        const auto c = m.next();
        const int row = c.captured(2).toInt();
        // A cell of type "s" holds an index into the shared strings instead of its text, which is
        // why the headings were looked up in that other member.
        const bool text = c.captured(3).contains(QStringLiteral("t=\"s\""));
        QCOMPARE(text, row == 1); // headings are text, every data cell a number
        if (row == 1)
            continue;
        const QString ref = c.captured(1);
        // Turns column letters into an index from 0: C gives 2, and AA gives (0 + 1) * 26 + 0 =
        // 26. It handles one or two letters.
        const int column = ref.size() == 1
                               ? ref[0].unicode() - 'A'
                               : (ref[0].unicode() - 'A' + 1) * 26 + ref[1].unicode() - 'A';
        // Sheet rows count from 1 and row 1 holds the headings, so row 2 is the first kept run.
        const lab::RunRow& run = table.Rows()[std::size_t(row - 2)];
        const double value =
            c.captured(4).remove(QStringLiteral("<v>")).remove(QStringLiteral("</v>")).toDouble();
        QVERIFY2(std::abs(value - columns[std::size_t(column)].value(run)) < 1e-12,
                 qPrintable(ref + c.captured(2)));
        ++numbers;
    }
    // Guards the loop above: with no matches, or with cells missing, its checks would pass without
    // having compared everything.
    QCOMPARE(numbers, int(lab::kKeptRuns * columns.size()));
    QVERIFY(sheet.contains(QStringLiteral("<c r=\"A2\"")) &&
            sheet.contains(QStringLiteral("<v>31</v>")));
}

void TestLabExport::suffixRule_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<lab::FileFormat>("format");
    QTest::addColumn<QString>("path");
    const QString xlsx = QStringLiteral("Arkusz kalkulacyjny (*.xlsx)");
    const QString csv = QStringLiteral("Tekst CSV (*.csv)");
    const auto X = lab::FileFormat::Xlsx, C = lab::FileFormat::Csv;
    QTest::newRow("no suffix, spreadsheet") << "/d/wyniki" << xlsx << X << "/d/wyniki.xlsx";
    QTest::newRow("no suffix, CSV") << "/d/wyniki" << csv << C << "/d/wyniki.csv";
    QTest::newRow("its suffix") << "/d/wyniki.xlsx" << xlsx << X << "/d/wyniki.xlsx";
    QTest::newRow("its suffix, capitals") << "/d/WYNIKI.CSV" << csv << C << "/d/WYNIKI.CSV";
    // The suffix is added unless the name already ends in that of the chosen format, in either
    // case of letters. A foreign suffix is therefore kept as part of the name.
    QTest::newRow("the other suffix: the filter decides")
        << "/d/wyniki.csv" << xlsx << X << "/d/wyniki.csv.xlsx";
    // The ".5" is not the format's suffix, so it stays and .csv goes after it; replacing whatever
    // follows the last dot would turn the name into "pomiar 3.csv".
    QTest::newRow("a dot in the name") << "/d/pomiar 3.5" << csv << C << "/d/pomiar 3.5.csv";
    QTest::newRow("a bare dot") << "/d/wyniki." << xlsx << X << "/d/wyniki.xlsx";
    QTest::newRow("a dotted folder") << "/d.x/wyniki" << csv << C << "/d.x/wyniki.csv";
    QTest::newRow("no filter told: the suffix") << "/d/wyniki.csv"
                                                << "" << C << "/d/wyniki.csv";
    QTest::newRow("no filter, no suffix") << "/d/wyniki"
                                          << "" << X << "/d/wyniki.xlsx";
}

void TestLabExport::suffixRule()
{
    QFETCH(QString, chosen);
    QFETCH(QString, filter);
    QFETCH(lab::FileFormat, format);
    QFETCH(QString, path);
    QCOMPARE(lab::FormatOf(filter, chosen), format);
    // Uses the expected format from the row, so this line tests the suffix rule apart from the
    // choice of format.
    QCOMPARE(lab::WithSuffix(chosen, format), path);
    QVERIFY(lab::DialogFilters().startsWith(QStringLiteral("Arkusz kalkulacyjny (*.xlsx);;")));
}

void TestLabExport::failedStepKeepsTheOldFile_data()
{
    QTest::addColumn<FailAt>("step");
    QTest::addColumn<lab::FileFormat>("format");
    // Only the first element spells out std::pair: the type of the list is deduced from it, and
    // the second element converts to it.
    for (auto [name, format] :
         {std::pair{"CSV", lab::FileFormat::Csv}, {"xlsx", lab::FileFormat::Xlsx}}) {
        QTest::addRow("open, %s", name) << FailAt::Open << format;
        QTest::addRow("first write, %s", name) << FailAt::FirstWrite << format;
        QTest::addRow("a later write, %s", name) << FailAt::LaterWrite << format;
        QTest::addRow("flush, %s", name) << FailAt::Flush << format;
        QTest::addRow("commit, %s", name) << FailAt::Commit << format;
    }
}

void TestLabExport::failedStepKeepsTheOldFile()
{
    QFETCH(FailAt, step);
    QFETCH(lab::FileFormat, format);
    const lab::RunTable table = SampleTable(100); // more than one write's worth
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wyniki"));
    const QByteArray old("stary plik\r\n1;2;3\r\n");
    WriteFile(path, old);
    FailingSink sink(path, step);
    const QString error = lab::SaveRuns(table, format, lab::kCommaCsv, sink, path);
    QVERIFY2(error.startsWith(QStringLiteral("Nie można zapisać pliku ")), qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("przebiegi pozostają w tabeli")), qPrintable(error));
    // Open and Commit are left out: a sink that never opened has nothing to abandon, and a failed
    // commit here cleans up on its own without setting the flag.
    if (step == FailAt::FirstWrite || step == FailAt::LaterWrite || step == FailAt::Flush) {
        QVERIFY(sink.cancelled);
        QVERIFY2(error.contains(QStringLiteral("zabrakło miejsca")), qPrintable(error));
    }
    QCOMPARE(ReadAll(path), old);
    QCOMPARE(table.Rows().size(), lab::kKeptRuns);
    // The sink is still alive at this point, so a temporary file must have been removed by the
    // cancel and not by a destructor. Hidden files are listed too, so that a leftover with a dot
    // name would show.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"wyniki"});
}

void TestLabExport::fileSizeLimitKeepsTheOldFile_data()
{
    // 100 runs make about 12 KB of CSV; the limit stops the temporary file mid-way, or lets
    // every write into Qt's buffer so that only the final flush fails.
    QTest::addColumn<int>("runs");
    QTest::addColumn<int>("limit");
    QTest::newRow("mid-way") << 100 << 4096;
    QTest::newRow("at the flush") << 10 << 512;
    QTest::newRow("nothing fits") << 1 << 1;
}

void TestLabExport::fileSizeLimitKeepsTheOldFile()
{
    QFETCH(int, runs);
    QFETCH(int, limit);
    const lab::RunTable table = SampleTable(runs);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("przebiegi.csv"));
    // For the limit of 4096 this is 12288 bytes. The limit stops a file from growing but leaves an
    // existing larger one alone, and WriteFile runs before it is set.
    const QByteArray old(limit * 3, 'x'); // larger than the limit: it was there before
    WriteFile(path, old);
    QString error;
    WithFileSizeLimit(rlim_t(limit), [&] {
        error = lab::SaveRuns(table, lab::FileFormat::Csv, lab::kCommaCsv, path);
    });
    QVERIFY2(error.startsWith(QStringLiteral("Nie można zapisać pliku ")), qPrintable(error));
    // Passing the size limit (EFBIG) has its own message, distinct from the one for a full disk.
    QVERIFY2(error.contains(QStringLiteral("większy, niż pozwala system")), qPrintable(error));
    QCOMPARE(ReadAll(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"przebiegi.csv"});
    // Without the limit the same save succeeds.
    QCOMPARE(lab::SaveRuns(table, lab::FileFormat::Csv, lab::kCommaCsv, path), QString());
}

void TestLabExport::fullFileSystemKeepsTheOldFile()
{
    // A real 8 KiB file system (two pages: the old file takes one), in a mount namespace of its own
    // so that nothing outlives the test: only where this process may mount (as root, outside a
    // locked-down container).
    if (geteuid() != 0)
        QSKIP("mounting a small file system needs root");
    const QStringList ownNamespace{QStringLiteral("--mount"), QStringLiteral("--propagation"),
                                   QStringLiteral("private")};
    // A trial run of the harmless command true separates a system that forbids namespaces, which
    // skips the test, from a real failure of the run below. A missing unshare program also gives a
    // nonzero result.
    if (QProcess::execute(QStringLiteral("unshare"), ownNamespace + QStringList{"true"}) != 0)
        QSKIP("no mount namespace of its own can be made here");
    const QString self = QCoreApplication::applicationFilePath();
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // The argument after the script becomes $0 in the shell, so the path of this program needs no
    // quoting within the script. Exit code 77 is the script's own sign that the folder or the
    // mount could not be made.
    p.start(QStringLiteral("unshare"),
            {QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private"),
             QStringLiteral("sh"), QStringLiteral("-c"),
             QStringLiteral("d=$(mktemp -d) && mount -t tmpfs -o size=8k tmpfs \"$d\" || exit 77; "
                            "PED_FULL_FS=\"$d\" \"$0\" fullFileSystemRun"),
             self});
    if (!p.waitForFinished(60000))
        QFAIL("the run on a small file system did not end");
    const QByteArray out = p.readAll();
    if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 77)
        QSKIP("no small file system could be mounted here");
    QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, out.constData());
    // A child that skipped its test also exits with 0, so the PASS line is needed to prove that
    // the test really ran.
    QVERIFY2(out.contains("PASS   : TestLabExport::fullFileSystemRun"), out.constData());
}

void TestLabExport::fullFileSystemRun()
{
    const QString folder = qEnvironmentVariable("PED_FULL_FS");
    if (folder.isEmpty())
        QSKIP("run by fullFileSystemKeepsTheOldFile on its own file system");
    // An old file of 1,000 bytes (a page), then 100 runs (about 12 KB) do not fit beside it.
    const QString path = QDir(folder).filePath(QStringLiteral("przebiegi.csv"));
    const QByteArray old(1000, 'o');
    WriteFile(path, old);
    // Each format must leave the folder as it found it. A leftover temporary file would hold the
    // free page and make the later saves fail for another reason.
    for (auto format : {lab::FileFormat::Csv, lab::FileFormat::Xlsx}) {
        const lab::RunTable table = SampleTable(100);
        const QString error = lab::SaveRuns(table, format, lab::kCommaCsv, path);
        QVERIFY2(error.contains(QStringLiteral("zabrakło miejsca")), qPrintable(error));
        QCOMPARE(ReadAll(path), old);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"przebiegi.csv"});
    }
    // A small table fits and replaces it.
    QCOMPARE(lab::SaveRuns(SampleTable(2), lab::FileFormat::Csv, lab::kCommaCsv, path), QString());
    // The old file holds its page until the commit, so the two runs had to fit into the other one.
    // The mark and first heading show that the new content took over the path.
    QVERIFY(ReadAll(path).startsWith("\xEF\xBB\xBFNr przebiegu;"));
}

// Supplies a QCoreApplication without a GUI, which applicationFilePath() relies on to find this
// program for the child run.
QTEST_GUILESS_MAIN(TestLabExport)
#include "tst_lab_export.moc"
