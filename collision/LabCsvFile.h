#pragma once
// Writes the table of runs to a file chosen by the pupil, whole or not at all.

#include "LabModel.h"

#include <QString>

namespace lab {
// The file is replaced only once every byte is written; on failure the old file stays and the
// returned text says why, in Polish. An empty text means success.
QString SaveCsv(const RunTable& table, const QString& path);
} // namespace lab
