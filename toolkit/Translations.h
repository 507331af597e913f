#pragma once
// Switching the lesson's language: the lesson's own translations (ped_<code>.qm in the data
// folder's "translations") and Qt's (qtbase_<code>.qm, for the message boxes' buttons) are
// installed for the language, and every open window sets its texts again. The choice is kept
// in the user's settings for the next start.

#include "Language.h"

#include <QString>
#include <QStringList>
#include <optional>

class QLocale;

namespace tk {

// Where the lesson's .qm files are: the data folder's "translations", unless set (tests and
// tools that run from elsewhere in the build tree name the build's folder).
QString LessonTranslationsFolder();
void SetLessonTranslationsFolder(const QString& folder);

// Sets the language, installs its translations and re-texts every open window before it
// returns. Returns false when the language's translation file is missing (the texts then
// stay in the source language).
bool SwitchLanguage(Language language);
// The pupil's choice from the menu: switched to and remembered.
bool ChooseLanguage(Language language);

// The language code of an option such as --language=uk ("pl", "uk", "en"), if it is one.
std::optional<Language> LanguageOfCode(const QString& code);
// The desktop's language as Qt sees it (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
Language DesktopLanguage(const QLocale& locale);
Language DesktopLanguage();
// The choice kept in the settings, and keeping one.
std::optional<Language> RememberedLanguage();
void RememberLanguage(Language language);
// The language a run starts in: the one asked for on the command line, else the remembered
// choice, else the desktop's.
Language StartLanguage(std::optional<Language> asked = std::nullopt);

// A text of the lesson in a language, without installing anything (the command line is read
// before the application exists).
QString TranslateIn(Language language, const char* context, const char* source);

} // namespace tk
