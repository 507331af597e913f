#include "Application.h"

#include "Random.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QTranslator>

namespace tk {

QFont PixelFont(const QString& face, int px, int style)
{
    QFont f(face);
    f.setPixelSize(px);
    f.setBold(style & Bold);
    f.setItalic(style & Italic);
    f.setUnderline(style & Underline);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void InitApplication(QApplication& app)
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const QDir fonts(QStringLiteral(":/fonts"));
    for (const QString& file : fonts.entryList({QStringLiteral("*.ttf")}))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
    app.setFont(PixelFont(kSansFace, 11));

    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral(":/translations/qtbase_pl.qm")) ||
        qt->load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(qt);
    Random::Randomize();
}

} // namespace tk
