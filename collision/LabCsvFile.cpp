/*
 * Turns the run table into CSV text and writes it through QSaveFile, which gathers the bytes in a
 * temporary file and puts it in the target's place only at commit.
 */
#include "LabCsvFile.h"

#include <QSaveFile>

namespace lab {

QString SaveCsv(const RunTable& table, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("Nie można zapisać pliku %1: %2").arg(path, file.errorString());
    const std::string text = table.Csv();
    const qint64 size = qint64(text.size());
    // A short count is a failure too, as well as -1.
    if (file.write(text.data(), size) != size) {
        file.cancelWriting();
        return QStringLiteral("Nie można zapisać pliku %1: %2").arg(path, file.errorString());
    }
    if (!file.commit())
        return QStringLiteral("Nie można zapisać pliku %1: %2").arg(path, file.errorString());
    return {};
}

} // namespace lab
