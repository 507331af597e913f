/*
 * Holds the current language in one atomic, starting as Polish, and maps a language to its code
 * and decimal separators.
 */
#include "Language.h"

#include "NumberText.h"

#include <atomic>

namespace tk {

namespace {
std::atomic<Language> current{kSourceLanguage};
}

Language CurrentLanguage()
{
    return current.load();
}

void SetCurrentLanguage(Language language)
{
    current.store(language);
}

std::string_view LanguageCode(Language language)
{
    switch (language) {
    case Language::Polish:
        return "pl";
    case Language::Ukrainian:
        return "uk";
    case Language::English:
        break;
    }
    // English breaks out to here, as would a value outside the enum.
    return "en";
}

Language LanguageOfLocale(std::string_view name)
{
    // "uk_UA.UTF-8" is cut to "uk"; without a delimiter, npos keeps the whole name.
    const std::string_view code = name.substr(0, name.find_first_of("_.@-"));
    if (code == "uk")
        return Language::Ukrainian;
    if (code == "pl")
        return Language::Polish;
    return Language::English;
}

char ScreenSeparator(Language language)
{
    return language == Language::Ukrainian ? kComma : kPoint;
}

char NativeSeparator(Language language)
{
    // Polish differs here from ScreenSeparator: comma, not point.
    return language == Language::English ? kPoint : kComma;
}

} // namespace tk
