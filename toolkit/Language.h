#pragma once
// The lesson's three languages and what each one's numbers look like. Plain C++, so the models
// and the number writer know the language without Qt; the toolkit's switch sets it, loads the
// translations and re-texts the windows.

#include <string_view>

namespace tk {

enum class Language { Polish, Ukrainian, English };

constexpr Language kSourceLanguage = Language::Polish; // the texts in the code are Polish
constexpr Language kLanguages[] = {Language::Polish, Language::Ukrainian, Language::English};

Language CurrentLanguage();
void SetCurrentLanguage(Language language);

// "pl", "uk", "en": the file suffix of the translations and the settings' value.
std::string_view LanguageCode(Language language);
// The language of a locale name such as "uk_UA.UTF-8" or "pl": uk gives Ukrainian, pl Polish,
// anything else English.
Language LanguageOfLocale(std::string_view localeName);

// The decimal separator the screens show: the Polish screens keep the point they have always
// shown, Ukrainian uses the comma, English the point.
char ScreenSeparator(Language language = CurrentLanguage());
// The language's own convention, for what is spoken and what is saved to files: a comma in
// Polish and Ukrainian, a point in English.
char NativeSeparator(Language language = CurrentLanguage());

} // namespace tk
