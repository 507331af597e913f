#include "Application.h"

#include "Random.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QTranslator>
#include <iterator>

namespace tk {

namespace {

// The embedded faces, registered when a window first asks for them: the upright ones of a face
// together (rich text may turn any of its words bold), the slanted ones each on its own.
struct FontFile {
    const QString& face;
    bool bold, italic;
    const char* file;
};
const FontFile kFontFiles[] = {
    {kSansFace, false, false, "LiberationSans-Regular"},
    {kSansFace, true, false, "LiberationSans-Bold"},
    {kSansFace, false, true, "LiberationSans-Italic"},
    {kSansFace, true, true, "LiberationSans-BoldItalic"},
    {kSerifFace, false, false, "LiberationSerif-Regular"},
    {kSerifFace, true, false, "LiberationSerif-Bold"},
    {kSerifFace, false, true, "LiberationSerif-Italic"},
    {kSerifFace, true, true, "LiberationSerif-BoldItalic"},
};
bool g_fontsRegistered[std::size(kFontFiles)] = {};

void RegisterFont(const QString& face, bool bold, bool italic)
{
    for (std::size_t i = 0; i < std::size(kFontFiles); ++i) {
        const FontFile& f = kFontFiles[i];
        if (g_fontsRegistered[i] || f.face != face || (italic != f.italic) ||
            (italic && bold != f.bold))
            continue;
        g_fontsRegistered[i] = true;
        QFontDatabase::addApplicationFont(
            QStringLiteral(":/fonts/%1.ttf").arg(QLatin1String(f.file)));
    }
}

} // namespace

QFont PixelFont(const QString& face, int px, int style)
{
    RegisterFont(face, style & Bold, style & Italic);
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
    app.setFont(PixelFont(kSansFace, 11));

    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral(":/translations/qtbase_pl.qm")) ||
        qt->load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(qt);
    Random::Randomize();
}

} // namespace tk
