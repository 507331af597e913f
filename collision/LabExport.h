#pragma once
// Writes the table of runs to a file chosen by the pupil, whole or not at all: a spreadsheet
// (.xlsx, numbers as numbers in any spreadsheet) or CSV in a language's convention.

#include "LabModel.h"

#include <QByteArray>
#include <QString>
#include <memory>

class QSaveFile;

namespace lab {

enum class FileFormat { Xlsx, Csv };

// What the save dialog offers, the spreadsheet first, as one filter text for the dialog.
QString DialogFilters();
// The format of the dialog's chosen filter; with none recognised, that of the name's suffix,
// else the spreadsheet.
FileFormat FormatOf(const QString& chosenFilter, const QString& path);
// The path with the format's suffix added unless it already ends in it (letter case ignored),
// so that a file's name always says what it holds.
QString WithSuffix(const QString& path, FileFormat format);

// The file's bytes; empty, with `error` set, when they cannot be made.
QByteArray ExportBytes(const RunTable& table, FileFormat format, const CsvConvention& convention,
                       QString* error);

// Where the bytes go: a file that is replaced only when Commit succeeds, and left as it was
// after Cancel. Every call reports failure; SystemError is the errno of the last one that failed.
class FileSink {
public:
    virtual ~FileSink() = default;
    virtual bool Open() = 0;
    virtual qint64 Write(const char* data, qint64 size) = 0;
    // Every byte written out to the disk.
    virtual bool Flush() = 0;
    virtual bool Commit() = 0;
    virtual void Cancel() = 0;
    virtual QString ErrorString() const = 0;
    virtual int SystemError() const = 0;
};

// The real sink: a QSaveFile at `path`.
class SaveFileSink : public FileSink {
public:
    explicit SaveFileSink(const QString& path);
    ~SaveFileSink() override;
    bool Open() override;
    qint64 Write(const char* data, qint64 size) override;
    bool Flush() override;
    bool Commit() override;
    void Cancel() override;
    QString ErrorString() const override;
    int SystemError() const override { return errno_; }

private:
    bool Note(bool ok);
    std::unique_ptr<QSaveFile> file_;
    int errno_ = 0;
};

// Writes the table through `sink`. An empty text means success; otherwise the text says why,
// in the lesson's language, the sink was cancelled and the old file is untouched. `shownPath` names
// the file in the message.
QString SaveRuns(const RunTable& table, FileFormat format, const CsvConvention& convention,
                 FileSink& sink, const QString& shownPath);
// The same through a SaveFileSink at `path`.
QString SaveRuns(const RunTable& table, FileFormat format, const CsvConvention& convention,
                 const QString& path);

} // namespace lab
