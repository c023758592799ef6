/*
 * Turns the text of a colour into a Color, or into nothing when it can't be read. The table of
 * names is tried first, by exact match with case, and then hexadecimal digits after a '#'.
 */
#include "Platform/Graphics/Palette.h"

#include <charconv>

#include <cstdint>
#include <string>
#include <utility>

namespace Tamberlis {
namespace {

constexpr std::pair<std::string_view, Color> Names[] = {
    {"ink", Palette::Ink},       {"muted", Palette::Muted}, {"cream", Palette::Cream}, {"sand", Palette::Sand},
    {"peach", Palette::Peach},   {"line", Palette::Line},   {"teal", Palette::Teal},   {"mint", Palette::Mint},
    {"orange", Palette::Orange}, {"pink", Palette::Pink},   {"blush", Palette::Blush}, {"red", Palette::Red},
    {"sun", Palette::Sun},       {"green", Palette::Green}, {"white", Color::White()}, {"black", Color::Black()},
    {"none", Color{}},
};

} // namespace

std::optional<Color> TryParseColor(std::string_view text) {
    for (const auto& [name, color] : Names) {
        if (name == text) return color;
    }
    if (!text.starts_with('#')) return std::nullopt;
    std::string digits(text.substr(1));
    // "#F80" becomes FF8800 here, and the next step adds FF for full opacity.
    if (digits.size() == 3) digits = {text[1], text[1], text[2], text[2], text[3], text[3]};
    if (digits.size() == 6) digits += "FF";
    std::uint32_t rgba = 0;
    const char* last = digits.data() + digits.size();
    // The parser stops at the first character that is no digit, so "#12G456" ends early at G and
    // is refused.
    if (digits.size() != 8 || std::from_chars(digits.data(), last, rgba, 16).ptr != last) return std::nullopt;
    return Color::FromRgb(rgba >> 8, (rgba & 0xFF) / 255.0f);
}

} // namespace Tamberlis
