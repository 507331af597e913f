#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace tk {

std::string FixedText(double value, int decimals, char separator)
{
    decimals = std::clamp(decimals, 0, 9);
    if (!std::isfinite(value))
        value = 0;
    long long unit = 1;
    for (int i = 0; i < decimals; ++i)
        unit *= 10;
    // Beyond what a long long holds in units the shortest exact form is enough; no screen shows
    // it. Not printf: its point is the locale's.
    if (std::abs(value) * double(unit) > 9e17) {
        char big[400];
        const auto end =
            std::to_chars(big, big + sizeof big, value, std::chars_format::fixed, decimals);
        std::string text(big, end.ptr);
        std::replace(text.begin(), text.end(), '.', separator);
        return text;
    }
    // A hair of slack so that a decimal half stored just below it still rounds away from zero.
    const double scaled = std::abs(value) * double(unit);
    const long long n = std::llround(std::trunc(scaled + 1e-7 * std::max(1.0, scaled) + 0.5));
    const bool negative = value < 0 && n != 0;
    char text[64];
    if (decimals == 0)
        std::snprintf(text, sizeof text, "%s%lld", negative ? "-" : "", n);
    else
        std::snprintf(text, sizeof text, "%s%lld%c%0*lld", negative ? "-" : "", n / unit, separator,
                      decimals, n % unit);
    return text;
}

std::string SpokenText(double value, int decimals, Language language)
{
    std::string text = FixedText(value, decimals, NativeSeparator(language));
    if (!text.empty() && text[0] == '-')
        text.replace(0, 1, language == Language::Ukrainian ? "мінус " : "minus ");
    return text;
}

} // namespace tk
