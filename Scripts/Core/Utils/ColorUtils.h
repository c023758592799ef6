#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "Platform/Base/Color.h"

namespace Tamberlis::inline Utils {

/// Colours as packed integers (red in the highest byte, alpha in the lowest), hexadecimal text and markup.
class ColorUtils {
public:
    /// Components outside 0 to 1 spill into their neighbours.
    static int32_t ColorToInt(Color color);
    static Color IntToColor(int32_t packed);

    /// Reads RRGGBBAA, with or without "0x"; fewer digits are the low ones.
    static Color HexToColor(std::string_view text);

    static std::string ColorToRGBStr(Color color);
    static std::string IntToRGBStr(uint32_t packed);
    static std::string IntToARGBStr(uint32_t packed);
    static std::string ToHexColor(int r, int g, int b);

    /// "[colour]text[-]".
    static std::string GetStringByColorString(std::string_view text, std::string_view color);
    static std::string GetStringByColor(std::string_view text, int r, int g, int b);
    static std::string GetStringByColor(std::string_view text, Color color);

    /// Red, green, blue and optionally alpha from 0 to 255; fewer than three entries give white.
    static Color GetArrayColor(std::span<const uint32_t> components);
};

} // namespace Tamberlis::inline Utils
