/*
 * Fills numbered placeholders in a text from a list of Object values. FormatList scans the text
 * once and passes the inside of each placeholder to FillPlaceholder, which picks the argument and
 * writes it plainly or, if a pattern follows, through FormatValue.
 */
#include "Platform/Base/Format.h"

#include "Platform/Base/DateTime.h"
#include "Platform/Base/Parse.h"
#include "Platform/Base/Text.h"

namespace Tamberlis {
namespace {

template <class... Numbers>
std::optional<std::string> FormatAs(const Object& value, std::string_view pattern) {
    // The fold stops at the first type that matches, since the optional just assigned then counts
    // as true.
    std::optional<std::string> text;
    (void)((value.Is<Numbers>() && (text = FormatNumber(value.As<Numbers>(), pattern))) || ...);
    return text;
}

std::string FormatValue(const Object& value, std::string_view pattern) {
    if (const auto time = value.TryAs<DateTime>()) return time->ToString(pattern);
    const auto number = FormatAs<double, float, std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, std::int16_t,
                                 std::uint16_t, std::int8_t, std::uint8_t>(value, pattern);
    // A value that is neither a time nor a number ignores its pattern.
    return number ? *number : value.ToString();
}

std::string FillPlaceholder(std::string_view placeholder, std::span<const Object> arguments) {
    // Only the first colon splits, so "0:H:mm" means argument 0 with the pattern "H:mm".
    const auto colon = placeholder.find(':');
    const auto index = TryParse<std::uint32_t>(placeholder.substr(0, colon));
    if (!index || *index >= arguments.size()) throw FormatError("No argument for {" + std::string(placeholder) + "}.");
    const Object& value = arguments[*index];
    return colon == std::string_view::npos ? value.ToString() : FormatValue(value, placeholder.substr(colon + 1));
}

} // namespace

std::string ToText(bool value) {
    return value ? "True" : "False";
}

std::string ToText(char16_t letter) {
    return Text::FromUtf16({&letter, 1});
}

std::string FormatList(std::string_view format, std::span<const Object> arguments) {
    std::string result;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char letter = format[at];
        const bool brace = letter == '{' || letter == '}';
        // A doubled brace is written once and its twin skipped, so "{{0}}" comes out as "{0}".
        // Other characters add nothing to the position.
        if (!brace || (at + 1 < format.size() && format[at + 1] == letter)) {
            result += letter;
            at += brace;
            continue;
        }
        const auto close = format.find('}', at);
        if (letter == '}' || close == std::string_view::npos)
            throw FormatError("Stray brace in " + std::string(format));
        result += FillPlaceholder(format.substr(at + 1, close - at - 1), arguments);
        // The loop's own increment then steps past the closing brace.
        at = close;
    }
    return result;
}

} // namespace Tamberlis
