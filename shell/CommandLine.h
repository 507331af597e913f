#pragma once
// The program's command line: --help, --version and --language, answered in the language of the
// run (the one asked for, else the remembered choice, else the desktop's). Read before any
// window exists, so all work without a display.

#include "Language.h"

#include <QLocale>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <optional>

namespace shell {

struct CommandLine {
    bool run = true; // false: print and exit with `status`, no window
    int status = 0;
    QString out;                          // for standard output
    QString err;                          // for standard error
    std::optional<tk::Language> language; // asked for with --language
};

// Exit status for a command line the program does not understand.
inline constexpr int kUsageStatus = 2;
// Exit status when the lesson cannot open its window (no display).
inline constexpr int kNoDisplayStatus = 1;

// Reads `arguments` (the program's name first). Qt's own options (-platform, -style, ...) are
// accepted and left to QApplication.
CommandLine ReadCommandLine(const QStringList& arguments, const QLocale& locale = QLocale::system(),
                            std::optional<tk::Language> remembered = std::nullopt);

// Whether the window system Qt would choose has a display to open: the platform named by
// -platform, else QT_QPA_PLATFORM, else xcb or wayland. xcb needs DISPLAY (or -display),
// wayland WAYLAND_DISPLAY; other platforms (offscreen, vnc, eglfs, ...) need neither. Without
// one, QApplication would abort; this answers with a sentence and kNoDisplayStatus instead.
CommandLine CheckDisplay(const QStringList& arguments, const QProcessEnvironment& environment,
                         const QLocale& locale = QLocale::system(),
                         std::optional<tk::Language> remembered = std::nullopt);

} // namespace shell
