#include "Application.h"

#include "Random.h"
#include "Translations.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QThreadPool>
#include <cstdio>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <iostream>
#include <iterator>
#include <mutex>
#include <thread>

namespace tk {

namespace {

const char* const kFontPackage = "fonts-liberation2";
const char* const kTranslationsPackage = "qt6-translations-l10n";
const QString kQtPolish = QStringLiteral("qtbase_pl.qm");

// The faces' files, registered when a window first asks for them: the upright ones of a face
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

std::thread& FontConfigurationReader()
{
    static std::thread reader;
    return reader;
}

// Qt's font database reads the configuration itself when it has not been read yet.
void WaitForFontConfiguration()
{
    if (FontConfigurationReader().joinable())
        FontConfigurationReader().join();
}

void RegisterFont(const QString& face, bool bold, bool italic)
{
    // Pictures measure their words on worker threads too: one registration at a time, and a
    // face asked for is there before anyone uses it.
    static std::mutex registering;
    const std::lock_guard<std::mutex> lock(registering);
    WaitForFontConfiguration();
    for (std::size_t i = 0; i < std::size(kFontFiles); ++i) {
        const FontFile& f = kFontFiles[i];
        if (g_fontsRegistered[i] || f.face != face || (italic != f.italic) ||
            (italic && bold != f.bold))
            continue;
        g_fontsRegistered[i] = true;
        QFontDatabase::addApplicationFont(FontFolder() + QLatin1Char('/') + QLatin1String(f.file) +
                                          QLatin1String(".ttf"));
    }
}

} // namespace

QString FontFolder()
{
    return QStringLiteral(PED_FONT_DIR);
}

QString QtTranslationsFolder()
{
    const QString configured = QStringLiteral(PED_QT_TRANSLATIONS);
    return configured.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : configured;
}

QString MissingRunTimeFiles(const QString& fontFolder, const QString& translationsFolder)
{
    QStringList files, packages;
    for (const FontFile& f : kFontFiles) {
        const QString path =
            fontFolder + QLatin1Char('/') + QLatin1String(f.file) + QLatin1String(".ttf");
        if (!QFileInfo(path).isReadable())
            files.append(path);
    }
    // Named once, however many of the font files are missing.
    if (!files.isEmpty())
        packages.append(QLatin1String(kFontPackage));
    const QString qm = translationsFolder + QLatin1Char('/') + kQtPolish;
    if (!QFileInfo(qm).isReadable()) {
        files.append(qm);
        packages.append(QLatin1String(kTranslationsPackage));
    }
    if (files.isEmpty())
        return {};
    // Both texts go into a single arg call, which fills every place marker at once; with chained
    // calls, a "%2" inside a path would be taken for a marker.
    return QCoreApplication::translate("Application",
                                       "Lekcja nie może się uruchomić, bo brakuje plików:\n  %1\n"
                                       "Należy je doinstalować z pakietów Debiana: %2 "
                                       "(jako administrator: apt install %2).")
        .arg(files.join(QLatin1String("\n  ")), packages.join(QLatin1Char(' ')));
}

void ReadFontConfigurationAhead()
{
    if (!FontConfigurationReader().joinable())
        FontConfigurationReader() = std::thread([] { FcInit(); });
}

QFont PixelFont(const QString& face, int px, int style)
{
    // Must come before the font is used, so that Qt finds the family among the registered files
    // instead of substituting another. The style is a set of bits: 3 means bold and italic.
    RegisterFont(face, style & Bold, style & Italic);
    QFont f(face);
    f.setPixelSize(px);
    f.setBold(style & Bold);
    f.setItalic(style & Italic);
    f.setUnderline(style & Underline);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void RegisterFontsAhead()
{
    QThreadPool::globalInstance()->start([] {
        // The upright faces the first windows' texts are set in; reading the system's fonts
        // is the font database's first match, done here rather than by whoever asks first.
        RegisterFont(kSansFace, false, false);
        RegisterFont(kSerifFace, false, false);
        QFontDatabase::families();
    });
}

void ConnectSessionBusAhead()
{
    // Only where the bridge connects anyway: other platforms have no bridge, and a session bus
    // asked for where there is none may start one.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    QThreadPool::globalInstance()->start([] { QDBusConnection::sessionBus(); });
}

void EndWithoutTeardown(int status)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // The sanitizers check the teardown and look for leaks at exit: they get both.
    Q_UNUSED(status);
#else
    if (QGuiApplication::instance())
        if (const QClipboard* clipboard = QGuiApplication::clipboard();
            clipboard && clipboard->ownsClipboard())
            return;
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(status);
#endif
}

void InitApplication(QApplication& app)
{
    static bool done = false;
    if (done)
        return;
    done = true;
    app.setFont(PixelFont(kSansFace, 11));

    SwitchLanguage(CurrentLanguage()); // the lesson's and Qt's texts in the language chosen
    Random::Randomize();
}

} // namespace tk
