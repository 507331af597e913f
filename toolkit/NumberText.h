#pragma once
// The one way the program writes a fractional number: exactly `decimals` decimals, the last digit
// rounded half away from zero, a leading minus only when the written value is not zero, and the
// decimal separator the caller names. Written by hand, so the C library's locale never changes it.

#include <string>

namespace tk {

constexpr char kPoint = '.';
constexpr char kComma = ',';

std::string FixedText(double value, int decimals, char separator = kPoint);

// The same for the ear in Polish: a decimal comma and the word "minus", which espeak-ng reads
// (it drops a leading "-" and reads a point as a pause): "minus 0,40".
std::string SpokenText(double value, int decimals);

} // namespace tk
