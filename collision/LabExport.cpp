/*
 * Turns a table of runs into spreadsheet or CSV bytes and puts them in a file that is replaced
 * only at the final commit. SaveRuns builds the complete bytes in memory first, then drives a sink
 * through open, chunked writes, flush and commit, cancelling if a write or the flush fails. The
 * spreadsheet comes from libxlsxwriter, loaded on first use and kept for the life of the process;
 * it is built in a temporary folder and read back, so both formats share one writing path.
 * Failures travel upwards as translated text, and an empty text means success.
 */
#include "LabExport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cerrno>
#include <dlfcn.h>
#include <unistd.h>
#include <vector>
#include <xlsxwriter.h>

namespace lab {

namespace {

struct Kind {
    FileFormat format;
    const char* filter;
    const char* suffix;
};
// The order matters: the first entry is the fallback in KindOf and FormatOf, and leads the
// dialog's filter list. Suffixes carry no dot, which is what QFileInfo::suffix gives back to
// compare with.
const Kind kKinds[] = {
    {FileFormat::Xlsx, QT_TRANSLATE_NOOP("LabExport", "Arkusz kalkulacyjny (*.xlsx)"), "xlsx"},
    {FileFormat::Csv, QT_TRANSLATE_NOOP("LabExport", "Tekst CSV (*.csv)"), "csv"},
};

const Kind& KindOf(FileFormat format)
{
    for (const Kind& k : kKinds)
        if (k.format == format)
            return k;
    return kKinds[0];
}

constexpr qint64 kChunk = 4096; // each write is checked on its own
// In points: a default row is 15, so a wrapped heading has room for about four lines.
constexpr double kHeaderRowHeight = 64;
constexpr double kColumnWidth = 16; // characters
const char* const kSheetName = QT_TRANSLATE_NOOP("LabExport", "Przebiegi");
const char* const kNumberFormat = "0.000";

QString Tr(const char* text)
{
    // The context must equal the one in the QT_TRANSLATE_NOOP marks, or the lookup finds nothing
    // and the Polish source text is shown as it stands.
    return QCoreApplication::translate("LabExport", text);
}

// The saved columns' headings in the lesson's language.
std::vector<std::string> Headings()
{
    std::vector<std::string> headings;
    // These texts are looked up under the model's context, not this file's, so Tr would not find
    // them. The result keeps the order of ExportColumns, and XlsxBytes pairs headings with columns
    // by index.
    for (const ExportColumn& c : ExportColumns())
        headings.push_back(QCoreApplication::translate("LabModel", c.heading).toStdString());
    return headings;
}

// A complete zip archive ends in its end-of-central-directory record.
bool WholeZip(const QByteArray& bytes)
{
    constexpr int kEndRecord = 22;
    constexpr int kLongestComment = 0xFFFF;
    // Searches from the back, since the record is last and the same four bytes may also turn up
    // inside compressed data. Without a comment, a 1000-byte archive has it at 978, and 978 + 22
    // just fits. A file cut short loses the record or part of it; empty input gives -1 and is
    // refused.
    const qsizetype end = bytes.lastIndexOf(QByteArrayLiteral("PK\x05\x06"));
    return end >= 0 && end + kEndRecord <= bytes.size() &&
           end >= bytes.size() - kEndRecord - kLongestComment;
}

// libxlsxwriter, and the cryptography library it brings, loaded when a record is first saved
// as a spreadsheet rather than with the program: the lesson starts without them.
struct Xlsx {
    // Each pointer takes its type from the library's header, so calls are still checked by the
    // compiler. decltype does not evaluate its operand, so naming the functions here creates no
    // link-time need for the library.
    decltype(&::workbook_new_opt) workbook_new_opt;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet;
    decltype(&::workbook_add_format) workbook_add_format;
    decltype(&::workbook_close) workbook_close;
    decltype(&::format_set_bold) format_set_bold;
    decltype(&::format_set_text_wrap) format_set_text_wrap;
    decltype(&::format_set_align) format_set_align;
    decltype(&::format_set_num_format) format_set_num_format;
    decltype(&::worksheet_set_row) worksheet_set_row;
    decltype(&::worksheet_set_column) worksheet_set_column;
    decltype(&::worksheet_freeze_panes) worksheet_freeze_panes;
    decltype(&::worksheet_write_string) worksheet_write_string;
    decltype(&::worksheet_write_number) worksheet_write_number;
    decltype(&::lxw_strerror) lxw_strerror;
};

template <typename F> bool Find(void* library, const char* name, F& into)
{
    into = reinterpret_cast<F>(dlsym(library, name));
    return into != nullptr;
}

// The library's functions, or null with the loader's reason.
const Xlsx* LoadXlsx(QString* why)
{
    static Xlsx xlsx{};
    static QString failed;
    static bool tried = false;
    // The load is tried once per process. Success and failure are both remembered, so later calls
    // return the same table or the same reason without touching the loader.
    if (!tried) {
        tried = true;
        // RTLD_NOW resolves the library's own symbols here, so an unmet dependency shows up as a
        // load failure rather than in the middle of a workbook. The handle is not closed, because
        // the stored pointers stay in use.
        void* library = dlopen(PED_XLSXWRITER_SONAME, RTLD_NOW | RTLD_LOCAL);
        const bool found = library && Find(library, "workbook_new_opt", xlsx.workbook_new_opt) &&
                           Find(library, "workbook_add_worksheet", xlsx.workbook_add_worksheet) &&
                           Find(library, "workbook_add_format", xlsx.workbook_add_format) &&
                           Find(library, "workbook_close", xlsx.workbook_close) &&
                           Find(library, "format_set_bold", xlsx.format_set_bold) &&
                           Find(library, "format_set_text_wrap", xlsx.format_set_text_wrap) &&
                           Find(library, "format_set_align", xlsx.format_set_align) &&
                           Find(library, "format_set_num_format", xlsx.format_set_num_format) &&
                           Find(library, "worksheet_set_row", xlsx.worksheet_set_row) &&
                           Find(library, "worksheet_set_column", xlsx.worksheet_set_column) &&
                           Find(library, "worksheet_freeze_panes", xlsx.worksheet_freeze_panes) &&
                           Find(library, "worksheet_write_string", xlsx.worksheet_write_string) &&
                           Find(library, "worksheet_write_number", xlsx.worksheet_write_number) &&
                           Find(library, "lxw_strerror", xlsx.lxw_strerror);
        if (!found) {
            // The && chain stops at the first lookup that fails, so dlerror still describes that
            // one; another dl call in between would replace the message. The library's name stands
            // in when there is no message, since a non-empty text is what marks the failure below.
            const char* reason = dlerror();
            failed =
                reason ? QString::fromLocal8Bit(reason) : QStringLiteral(PED_XLSXWRITER_SONAME);
        }
    }
    if (!failed.isEmpty()) {
        *why = failed;
        return nullptr;
    }
    return &xlsx;
}

// Returns the finished file's bytes, or an empty array with the reason in *error.
QByteArray XlsxBytes(const RunTable& table, QString* error)
{
    QString missing;
    const Xlsx* lxw = LoadXlsx(&missing);
    if (!lxw) {
        *error = Tr(QT_TRANSLATE_NOOP("LabExport", "nie można zbudować arkusza (%1)")).arg(missing);
        return {};
    }
    // libxlsxwriter writes to a path: build the file in a private folder, then hand its bytes
    // to the same checked writing as the CSV text.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        *error = Tr(QT_TRANSLATE_NOOP("LabExport", "nie można utworzyć folderu tymczasowego (%1)"))
                     .arg(dir.errorString());
        return {};
    }
    // The folder goes away with dir on every return, so the file has to be read back before this
    // function ends.
    const QString path = dir.filePath(QStringLiteral("przebiegi.xlsx"));
    const QByteArray nativePath = QFile::encodeName(path);
    // A named array keeps the encoded path alive while options points into it. The library's own
    // temporary files then land in the same folder and are removed with it.
    QByteArray tmp = QFile::encodeName(dir.path());
    lxw_workbook_options options{};
    options.tmpdir = tmp.data();
    lxw_workbook* book = lxw->workbook_new_opt(nativePath.constData(), &options);
    if (!book) {
        *error = Tr(QT_TRANSLATE_NOOP("LabExport", "nie można utworzyć arkusza"));
        return {};
    }
    const QByteArray sheetName = Tr(kSheetName).toUtf8();
    lxw_worksheet* sheet = lxw->workbook_add_worksheet(book, sheetName.constData());
    lxw_format* heading = lxw->workbook_add_format(book);
    lxw->format_set_bold(heading);
    lxw->format_set_text_wrap(heading);
    lxw->format_set_align(heading, LXW_ALIGN_VERTICAL_TOP);
    lxw_format* number = lxw->workbook_add_format(book);
    lxw->format_set_num_format(number, kNumberFormat);

    const auto& columns = ExportColumns();
    lxw->worksheet_set_row(sheet, 0, kHeaderRowHeight, nullptr);
    // The last column is inclusive: five columns give the range 0 to 4. The column list must not
    // be empty, as the subtraction is unsigned.
    lxw->worksheet_set_column(sheet, 0, lxw_col_t(columns.size() - 1), kColumnWidth, nullptr);
    lxw->worksheet_freeze_panes(sheet, 1, 0);
    const std::vector<std::string> headings = Headings();
    for (std::size_t c = 0; c < columns.size(); ++c)
        lxw->worksheet_write_string(sheet, 0, lxw_col_t(c), headings[c].c_str(), heading);
    lxw_row_t row = 1;
    for (const RunRow& r : table.Rows()) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            double v = columns[c].value(r);
            // Negative zero compares equal to 0, so it enters this branch and is overwritten with
            // positive zero.
            if (v == 0)
                v = 0; // no "-0" in a cell
            // Columns without decimals get no format and show as plain numbers; the others use
            // 0.000, so 1.5 appears as 1.500 while the cell keeps the full value.
            lxw->worksheet_write_number(sheet, row, lxw_col_t(c), v,
                                        columns[c].decimals > 0 ? number : nullptr);
        }
        ++row;
    }
    // Closing is what assembles the file, so most write errors surface only here. It also frees
    // the workbook with its sheet and formats, whatever it returns: none of them may be used
    // afterwards.
    const lxw_error closed = lxw->workbook_close(book);
    if (closed != LXW_NO_ERROR) {
        *error = Tr(QT_TRANSLATE_NOOP("LabExport", "nie można zbudować arkusza (%1)"))
                     .arg(QString::fromUtf8(lxw->lxw_strerror(closed)));
        return {};
    }
    QFile built(path);
    QByteArray bytes;
    // A file that cannot be opened leaves bytes empty, which WholeZip rejects, so both cases end
    // in the same message.
    if (built.open(QIODevice::ReadOnly))
        bytes = built.readAll();
    if (!WholeZip(bytes)) {
        *error = Tr(QT_TRANSLATE_NOOP("LabExport", "arkusz w folderze tymczasowym jest niepełny"));
        return {};
    }
    return bytes;
}

QString Reason(int systemError)
{
    // A systemError of 0, when the system gave no cause, falls to the general text.
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
        return Tr(QT_TRANSLATE_NOOP("LabExport", "na dysku zabrakło miejsca"));
    case EFBIG:
        return Tr(QT_TRANSLATE_NOOP("LabExport", "plik byłby większy, niż pozwala system"));
    case EACCES:
    case EPERM:
    case EROFS:
        return Tr(QT_TRANSLATE_NOOP("LabExport", "brak uprawnień do zapisu w tym miejscu"));
    default:
        return Tr(QT_TRANSLATE_NOOP("LabExport", "zapis się nie powiódł"));
    }
}

} // namespace

QString DialogFilters()
{
    QStringList filters;
    for (const Kind& k : kKinds)
        filters << Tr(k.filter);
    return filters.join(QStringLiteral(";;"));
}

FileFormat FormatOf(const QString& chosenFilter, const QString& path)
{
    // The chosen filter wins over the name: the CSV filter with "a.xlsx" gives Csv. The comparison
    // is with translated text, so the language must be the one DialogFilters used. The suffix
    // decides only when no filter matches, and an unknown suffix gives the first kind.
    for (const Kind& k : kKinds)
        if (chosenFilter == Tr(k.filter))
            return k.format;
    const QString suffix = QFileInfo(path).suffix();
    for (const Kind& k : kKinds)
        if (suffix.compare(QLatin1String(k.suffix), Qt::CaseInsensitive) == 0)
            return k.format;
    return kKinds[0].format;
}

QString WithSuffix(const QString& path, FileFormat format)
{
    const QString suffix = QLatin1String(KindOf(format).suffix);
    // For CSV, "runs.CSV" stays as it is, "runs" and "runs." become "runs.csv", and "runs.txt"
    // becomes "runs.txt.csv", because a foreign suffix is kept as part of the name.
    if (QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) == 0)
        return path;
    // A name ending in a bare dot has no suffix yet: the dot is the suffix's own.
    return (path.endsWith(QLatin1Char('.')) ? path : path + QLatin1Char('.')) + suffix;
}

QByteArray ExportBytes(const RunTable& table, FileFormat format, const CsvConvention& convention,
                       QString* error)
{
    // The convention shapes only the CSV text; spreadsheet cells hold real numbers.
    if (format == FileFormat::Xlsx)
        return XlsxBytes(table, error);
    return QByteArray::fromStdString(table.Csv(convention, Headings()));
}

SaveFileSink::SaveFileSink(const QString& path) : file_(std::make_unique<QSaveFile>(path)) {}

SaveFileSink::~SaveFileSink() = default;

bool SaveFileSink::Note(bool ok)
{
    // errno is copied before any other call can change it. Callers set it to 0 first, so a stored
    // 0 means the operation failed without a system error, not that an old value was left over.
    if (!ok)
        errno_ = errno;
    return ok;
}

bool SaveFileSink::Open()
{
    errno = 0;
    return Note(file_->open(QIODevice::WriteOnly));
}

qint64 SaveFileSink::Write(const char* data, qint64 size)
{
    errno = 0;
    const qint64 n = file_->write(data, size);
    // A short write counts as a failure too, not only a negative result.
    Note(n == size);
    return n;
}

bool SaveFileSink::Flush()
{
    // QSaveFile::commit flushes too but, in Qt 6.4, commits even when that flush fails; and a
    // file system may report a full disk only when the data reach it, so sync it here.
    errno = 0;
    if (!Note(file_->flush()))
        return false;
    // EINVAL and EROFS are what fsync gives for a file that does not support syncing, so they do
    // not count as lost data.
    if (::fsync(file_->handle()) != 0 && errno != EINVAL && errno != EROFS)
        return Note(false);
    return true;
}

bool SaveFileSink::Commit()
{
    errno = 0;
    return Note(file_->commit());
}

void SaveFileSink::Cancel()
{
    file_->cancelWriting();
    file_->commit(); // after cancelWriting, only removes the temporary file
}

QString SaveFileSink::ErrorString() const
{
    return file_->errorString();
}

QString SaveRuns(const RunTable& table, FileFormat format, const CsvConvention& convention,
                 FileSink& sink, const QString& shownPath)
{
    const auto failed = [&](const QString& why) {
        return Tr(QT_TRANSLATE_NOOP("LabExport",
                                    "Nie można zapisać pliku %1: %2. Żaden plik nie został "
                                    "zmieniony; przebiegi pozostają w tabeli."))
            .arg(QDir::toNativeSeparators(shownPath), why);
    };
    QString error;
    const QByteArray bytes = ExportBytes(table, format, convention, &error);
    // Nothing has been opened yet, so a failed build leaves the target alone and needs no Cancel.
    if (bytes.isEmpty())
        return failed(error);
    if (!sink.Open())
        return failed(
            Tr(QT_TRANSLATE_NOOP("LabExport", "nie można utworzyć pliku w tym folderze (%1)"))
                .arg(sink.ErrorString()));
    const auto cancelled = [&] {
        // The system's own words for what failed, where it said; else the file's.
        const QString detail =
            sink.SystemError() != 0 ? qt_error_string(sink.SystemError()) : sink.ErrorString();
        // The message is composed before Cancel, whose calls on the file may replace the error it
        // quotes.
        const QString why = QStringLiteral("%1 (%2)").arg(Reason(sink.SystemError()), detail);
        sink.Cancel();
        return failed(why);
    };
    // 10000 bytes go out as 4096, 4096 and 1808; the first piece not taken whole ends the save.
    for (qint64 at = 0; at < bytes.size(); at += kChunk) {
        const qint64 n = std::min(kChunk, bytes.size() - at);
        if (sink.Write(bytes.constData() + at, n) != n)
            return cancelled();
    }
    if (!sink.Flush())
        return cancelled();
    if (!sink.Commit())
        return failed(Tr(QT_TRANSLATE_NOOP("LabExport", "nie można zastąpić pliku (%1)"))
                          .arg(sink.ErrorString()));
    return {};
}

QString SaveRuns(const RunTable& table, FileFormat format, const CsvConvention& convention,
                 const QString& path)
{
    SaveFileSink sink(path);
    return SaveRuns(table, format, convention, sink, path);
}

} // namespace lab
