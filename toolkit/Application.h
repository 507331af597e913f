#pragma once
// Process-wide set-up: embedded fonts, Polish standard-dialog texts, the random seed.

#include <QFont>
#include <QString>

class QApplication;

namespace tk {

// Faces embedded in the program, metric twins of the faces the windows name.
inline const QString kSerifFace = QStringLiteral("Liberation Serif"); // Times New Roman
inline const QString kSansFace = QStringLiteral("Liberation Sans");   // Arial, MS Sans Serif

enum FontStyle { Plain = 0, Bold = 1, Italic = 2, Underline = 4 };

// A font whose em height is `px` pixels; its embedded face is loaded on first use.
QFont PixelFont(const QString& face, int px, int style = Plain);

// Sets the program's font, loads Qt's Polish translations and seeds the random generator.
// Safe to call more than once.
void InitApplication(QApplication& app);

} // namespace tk
