#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Base/Object.h"

namespace Tamberlis {

/// A number in the general form: 15 significant digits for a double and 7 for a float, without trailing zeros, and
/// with an exponent ("1E+15", "1E-05") only when it is very large or small.
std::string ToText(double value);
std::string ToText(float value);
template <std::integral T>
std::string ToText(T value) {
    return std::to_string(value);
}
/// "True" or "False".
std::string ToText(bool value);
std::string ToText(char16_t letter);
inline std::string ToText(std::string text) {
    return text;
}

/// A number by a pattern of digits ("0.00", "00", "0.##", "0.00%") or a letter and a count ("F2", "N2", "D2", "X8").
/// Halves round away from zero, and a result of zero has no sign.
std::string FormatNumber(double value, std::string_view pattern);
std::string FormatNumber(float value, std::string_view pattern);
std::string FormatInteger(std::int64_t value, std::string_view pattern);
template <std::integral T>
std::string FormatNumber(T value, std::string_view pattern) {
    return FormatInteger(static_cast<std::int64_t>(value), pattern);
}

/// Rounds to so many decimals; a half goes to the even neighbour.
double Round(double value, int decimals = 0);
/// The nearest int, a half going to the even one; what is out of range gives the nearest limit, and not-a-number 0.
int RoundToInt(double value);

/// Replaces "{0}" or "{0:pattern}" by the argument of that number, and "{{" and "}}" by one brace.
/// Throws FormatError for a stray brace or a missing argument.
std::string FormatList(std::string_view format, std::span<const Object> arguments);

template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
    return FormatList(format, std::vector<Object>{Object(arguments)...});
}

} // namespace Tamberlis
