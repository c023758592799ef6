#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "Platform/Base/Failure.h"
#include "Platform/Base/Text.h"

namespace Tamberlis {

namespace Detail {
template <class T>
std::errc ReadNumber(std::string_view text, T& value) {
    const std::string trimmed = Text::Trim(text);
    const char* first = trimmed.data() + (trimmed.starts_with('+') && !trimmed.starts_with("+-"));
    const char* last = trimmed.data() + trimmed.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (end != last) return std::errc::invalid_argument;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return std::errc::invalid_argument;
    }
    return error;
}
} // namespace Detail

/// The decimal number that the whole text is, white space around it and a sign allowed. Gives nothing for any other
/// text, for a number that does not fit a T, and for infinity and not-a-number.
template <class T>
std::optional<T> TryParse(std::string_view text) {
    T value{};
    return Detail::ReadNumber(text, value) == std::errc() ? std::optional(value) : std::nullopt;
}

/// As TryParse, but throws FormatError or OverflowError.
template <class T>
T Parse(std::string_view text) {
    T value{};
    const std::errc error = Detail::ReadNumber(text, value);
    if (error == std::errc::result_out_of_range) throw OverflowError();
    if (error != std::errc()) throw FormatError("Not a number: " + std::string(text));
    return value;
}

} // namespace Tamberlis
