#pragma once
// The program's command line: --help and --version, in Polish for a Polish locale and in English
// otherwise. Read before any window exists, so both work without a display.

#include <QLocale>
#include <QString>
#include <QStringList>

namespace shell {

struct CommandLine {
    bool run = true; // false: print and exit with `status`, no window
    int status = 0;
    QString out; // for standard output
    QString err; // for standard error
};

// Exit status for a command line the program does not understand.
inline constexpr int kUsageStatus = 2;

// Reads `arguments` (the program's name first). Qt's own options (-platform, -style, ...) are
// accepted and left to QApplication.
CommandLine ReadCommandLine(const QStringList& arguments,
                            const QLocale& locale = QLocale::system());

} // namespace shell
