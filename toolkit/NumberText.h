#pragma once
// The one way the program writes a fractional number: exactly `decimals` decimals, the last digit
// rounded half away from zero, a leading minus only when the written value is not zero, and the
// decimal separator the caller names. Written by hand, so the C library's locale never changes it.

#include "Language.h"

#include <string>

namespace tk {

constexpr char kPoint = '.';
constexpr char kComma = ',';

std::string FixedText(double value, int decimals, char separator = kPoint);

// The same for the ear, in the language's own way: its decimal separator (NativeSeparator) and
// its word for the minus sign, which espeak-ng reads where it drops a leading "-": Polish
// "minus 0,40", Ukrainian "мінус 0,40", English "minus 0.40".
std::string SpokenText(double value, int decimals, Language language = CurrentLanguage());

} // namespace tk
