/*
 * Installs the translators for the chosen language and works out which language a run starts in.
 * g_lesson and g_qt own the installed pair; SwitchLanguage() replaces both and has the
 * language-change events delivered before it returns. The choice is stored as a language code in
 * the user's settings, which StartLanguage() consults after an explicit request and before the
 * desktop's language. TranslateIn() keeps its own translators and leaves the installed ones alone.
 */
#include "Translations.h"

#include "Application.h"
#include "Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <map>
#include <memory>

namespace tk {

namespace {

const QString kLessonFile = QStringLiteral("ped_");
const QString kQtFile = QStringLiteral("qtbase_");
const QString kFolder = QStringLiteral("translations");
const QString kSettingsKey = QStringLiteral("language");

QString g_folder;
// Installed for the current language (null when the language needs none).
std::unique_ptr<QTranslator> g_lesson, g_qt;

QString Code(Language language)
{
    const std::string_view code = LanguageCode(language);
    return QString::fromLatin1(code.data(), qsizetype(code.size()));
}

// QTranslator adds the .qm ending itself, so "ped_uk" finds ped_uk.qm. Null means that nothing
// could be loaded.
std::unique_ptr<QTranslator> Load(const QString& file, const QString& folder)
{
    auto t = std::make_unique<QTranslator>();
    if (!t->load(file, folder))
        return nullptr;
    return t;
}

QSettings Settings()
{
    // QSettings needs an organisation name to store anything, so the application's name stands in
    // when none is set.
    QString organisation = QCoreApplication::organizationName();
    if (organisation.isEmpty())
        organisation = QCoreApplication::applicationName();
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, organisation,
                     QCoreApplication::applicationName());
}

} // namespace

QString LessonTranslationsFolder()
{
    if (!g_folder.isEmpty())
        return g_folder;
    return QDir(platform().DataFolder()).filePath(kFolder);
}

void SetLessonTranslationsFolder(const QString& folder)
{
    g_folder = folder;
}

bool SwitchLanguage(Language language)
{
    SetCurrentLanguage(language);
    // Polish is the source: no lesson translation; Qt's own texts are English without one.
    std::unique_ptr<QTranslator> lesson, qt;
    // Reports on the lesson's file alone: a missing Qt file leaves it true, and so does the source
    // language, which needs no lesson file.
    bool found = true;
    if (language != kSourceLanguage) {
        lesson = Load(kLessonFile + Code(language), LessonTranslationsFolder());
        found = lesson != nullptr;
    }
    if (language != Language::English)
        qt = Load(kQtFile + Code(language), QtTranslationsFolder());
    // Each install and removal asks every window to re-text: the new ones go in before the
    // old ones go out, and the windows hear it once everything is in place.
    if (lesson)
        QCoreApplication::installTranslator(lesson.get());
    if (qt)
        QCoreApplication::installTranslator(qt.get());
    if (g_lesson)
        QCoreApplication::removeTranslator(g_lesson.get());
    if (g_qt)
        QCoreApplication::removeTranslator(g_qt.get());
    // The old translators are destroyed here, so they have to be removed from the application
    // first.
    g_lesson = std::move(lesson);
    g_qt = std::move(qt);
    // Installing and removing only post the change; this delivers it now instead of at the next
    // turn of the event loop.
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return found;
}

bool ChooseLanguage(Language language)
{
    // Stored before the switch and whatever its result, so a language whose file is missing is
    // still remembered.
    RememberLanguage(language);
    return SwitchLanguage(language);
}

std::optional<Language> LanguageOfCode(const QString& code)
{
    for (Language language : kLanguages)
        if (code == Code(language))
            return language;
    return std::nullopt;
}

Language DesktopLanguage(const QLocale& locale)
{
    // The languages the desktop's messages are asked in, first choice first.
    const QStringList ui = locale.uiLanguages();
    const QString first = ui.isEmpty() ? locale.name() : ui.first();
    return LanguageOfLocale(first.toStdString());
}

Language DesktopLanguage()
{
    return DesktopLanguage(QLocale::system());
}

std::optional<Language> RememberedLanguage()
{
    // An unset key or an unknown code gives nullopt, and StartLanguage() moves on to the desktop.
    return LanguageOfCode(Settings().value(kSettingsKey).toString());
}

void RememberLanguage(Language language)
{
    QSettings settings = Settings();
    settings.setValue(kSettingsKey, Code(language));
    settings.sync();
}

Language StartLanguage(std::optional<Language> asked)
{
    if (asked)
        return *asked;
    if (const std::optional<Language> remembered = RememberedLanguage())
        return *remembered;
    return DesktopLanguage();
}

QString TranslateIn(Language language, const char* context, const char* source)
{
    static std::map<Language, std::unique_ptr<QTranslator>> loaded;
    if (language == kSourceLanguage)
        return QString::fromUtf8(source);
    auto it = loaded.find(language);
    // A failed load is cached as null too: each language is tried once per run, and a folder set
    // later does not affect it. Without a translator or an entry, the source text is returned.
    if (it == loaded.end())
        it =
            loaded.emplace(language, Load(kLessonFile + Code(language), LessonTranslationsFolder()))
                .first;
    const QString text = it->second ? it->second->translate(context, source) : QString();
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

} // namespace tk
