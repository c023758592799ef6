#pragma once

#include <optional>
#include <string_view>

#include "Platform/Base/Color.h"

namespace Tamberlis {

/// The colours of the app's look. Layouts and colour tags name them in lower case.
namespace Palette {
constexpr Color Ink = Color::FromRgb(0x5A2727);
constexpr Color Muted = Color::FromRgb(0xA5857A);
constexpr Color Cream = Color::FromRgb(0xFFF8EC);
constexpr Color Sand = Color::FromRgb(0xFFEFD6);
constexpr Color Peach = Color::FromRgb(0xFFDCA8);
constexpr Color Line = Color::FromRgb(0xEFDFC8);
constexpr Color Teal = Color::FromRgb(0x62CDD1);
constexpr Color Mint = Color::FromRgb(0xD3F1F0);
constexpr Color Orange = Color::FromRgb(0xFFB45E);
constexpr Color Pink = Color::FromRgb(0xFF9AA2);
constexpr Color Blush = Color::FromRgb(0xFFD0D4);
constexpr Color Red = Color::FromRgb(0xE8605F);
constexpr Color Sun = Color::FromRgb(0xFFD75E);
constexpr Color Green = Color::FromRgb(0x8FD18B);
} // namespace Palette

/// Reads "#RGB", "#RRGGBB", "#RRGGBBAA", a name of the palette, "white", "black" or "none".
std::optional<Color> TryParseColor(std::string_view text);

} // namespace Tamberlis
