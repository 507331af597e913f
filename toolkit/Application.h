#pragma once
// Process-wide set-up: the fonts, Polish standard-dialog texts, the random seed. The fonts and
// Qt's Polish texts come from the system's packages at run time.

#include <QFont>
#include <QString>

class QApplication;

namespace tk {

// The program's faces, metric twins of the faces the windows name.
inline const QString kSerifFace = QStringLiteral("Liberation Serif"); // Times New Roman
inline const QString kSansFace = QStringLiteral("Liberation Sans");   // Arial, MS Sans Serif

enum FontStyle { Plain = 0, Bold = 1, Italic = 2, Underline = 4 };

// A font whose em height is `px` pixels; its face's file is loaded on first use (on any thread).
QFont PixelFont(const QString& face, int px, int style = Plain);

// Where the fonts and Qt's translations are read at run time (the build's PED_FONT_DIR and
// PED_QT_TRANSLATIONS; the latter empty means Qt's own translations folder).
QString FontFolder();
QString QtTranslationsFolder();

// What the program cannot start without and finds missing in those folders: empty when all is
// there, else a text (Polish, or its translation) naming the missing files and the Debian packages
// that hold them.
QString MissingRunTimeFiles(const QString& fontFolder = FontFolder(),
                            const QString& translationsFolder = QtTranslationsFolder());

// Starts reading the system's font configuration on a thread of its own (it needs nothing of
// Qt's), so that it overlaps the application's connection to the display; the first font asked
// for waits for it. Call before the application object is made.
void ReadFontConfigurationAhead();

// Registers the program's upright faces and has the font database read the system's fonts on a
// worker thread, so that the first window's texts find them ready instead of waiting while
// whoever asks first reads them. Call once the application object is made.
void RegisterFontsAhead();

// Connects to the desktop's session bus on a worker thread, where Qt's screen-reader bridge will
// (on X11 it always does, at the first control shown or retitled): the bridge then finds the bus
// connected rather than waiting for it on this thread. Call once the application object is made.
void ConnectSessionBusAhead();

// Ends the process with `status` once its event loop is over, leaving the windows, the display's
// connection, threads and memory to the system rather than tearing them down one by one: the
// lesson writes its settings and records as they are made, so nothing else is left to do. It
// returns, for the usual teardown, while the program holds the clipboard, which Qt hands to the
// desktop's clipboard manager as it goes, and in a build with the address or thread sanitizer,
// which checks the teardown.
void EndWithoutTeardown(int status);

// Sets the program's font, installs the translations of the current language (the lesson's and
// Qt's) and seeds the random generator.
// Safe to call more than once.
void InitApplication(QApplication& app);

} // namespace tk
