/*
 * Converts colours between float components, packed integers, hexadecimal text and markup. Parsed
 * text goes through IntToColor and ColorToRGBStr through ColorToInt, so both share the packed byte
 * order. Markup from a Color skips the packing: it clamps each component and formats the bytes
 * directly.
 */
#include "Scripts/Core/Utils/ColorUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Platform/Base/Failure.h"

namespace Tamberlis::inline Utils {
namespace {

// Rounds to the nearest integer and does not clamp: 0.5 gives 128, but 2.0 gives 510 (0x1FE),
// whose upper bit lands in the next component once shifted.
uint32_t ToByte(float component) {
    return static_cast<uint32_t>(std::lrint(component * 255));
}

} // namespace

int32_t ColorUtils::ColorToInt(Color color) {
    return static_cast<int32_t>(ToByte(color.r) << 24 | ToByte(color.g) << 16 | ToByte(color.b) << 8 | ToByte(color.a));
}

Color ColorUtils::IntToColor(int32_t packed) {
    // The shift binds before the mask, which also drops the sign bits that a negative value brings
    // in: 0xFF8000FF still gives 255 for red.
    auto component = [&](int shift) { return static_cast<float>(packed >> shift & 0xFF) * (1.0f / 255); };
    return {component(24), component(16), component(8), component(0)};
}

Color ColorUtils::HexToColor(std::string_view text) {
    // from_chars does not accept a "0x" prefix in base 16.
    if (text.starts_with("0x") || text.starts_with("0X")) text.remove_prefix(2);
    uint32_t packed = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), packed, 16);
    if (error == std::errc::result_out_of_range) throw OverflowError("A colour has at most eight digits.");
    // The end check rejects trailing characters, as in "12G"; empty text fails too. "FF8000"
    // passes, but reads as red 0, green 255, blue 128, alpha 0.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw FormatError(fmt::format("'{}' is not hexadecimal.", text));
    }
    return IntToColor(static_cast<int32_t>(packed));
}

std::string ColorUtils::ColorToRGBStr(Color color) {
    // The shift drops alpha: 0xFF8000FF becomes "FF8000".
    return IntToRGBStr(static_cast<uint32_t>(ColorToInt(color)) >> 8);
}

std::string ColorUtils::IntToRGBStr(uint32_t packed) {
    // Expects red in bits 16 to 23, not in the top byte as ColorToInt packs it.
    return fmt::format("{:06X}", packed & 0xFFFFFF);
}

std::string ColorUtils::IntToARGBStr(uint32_t packed) {
    return fmt::format("{:08X}", packed);
}

std::string ColorUtils::ToHexColor(int r, int g, int b) {
    // Two digits are only a minimum width, so each value must lie in 0 to 255; 256 would add a
    // third digit.
    return fmt::format("{:02x}{:02x}{:02x}", uint32_t(r), uint32_t(g), uint32_t(b));
}

std::string ColorUtils::GetStringByColorString(std::string_view text, std::string_view color) {
    return fmt::format("[{}]{}[-]", color, text);
}

std::string ColorUtils::GetStringByColor(std::string_view text, int r, int g, int b) {
    return GetStringByColorString(text, ToHexColor(r, g, b));
}

std::string ColorUtils::GetStringByColor(std::string_view text, Color color) {
    auto clamped = [](float component) { return static_cast<int>(ToByte(std::clamp(component, 0.0f, 1.0f))); };
    return GetStringByColor(text, clamped(color.r), clamped(color.g), clamped(color.b));
}

Color ColorUtils::GetArrayColor(std::span<const uint32_t> components) {
    if (components.size() < 3) return {1, 1, 1, 1};
    // A missing fourth entry makes the colour opaque: 255, 0, 0 gives 1, 0, 0, 1.
    auto component = [&](size_t i) { return i < components.size() ? static_cast<float>(components[i]) / 255 : 1; };
    return {component(0), component(1), component(2), component(3)};
}

} // namespace Tamberlis::inline Utils
