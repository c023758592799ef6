/*
 * Holds a colour as four floats with arithmetic on each component. Alpha takes part like the
 * others, and results are not clamped, so sums and differences can leave the range from 0 to 1.
 */
#pragma once

#include <cstdint>

namespace Tamberlis {

/// A colour whose components run from 0 to 1. The default is transparent black.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    /// From 0xRRGGBB.
    static constexpr Color FromRgb(std::uint32_t rgb, float alpha = 1) {
        // 0xFF8000 gives red 1, green 128/255, about 0.5, and blue 0. Bits above the lowest 24 are
        // ignored.
        return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(Color, Color) = default;
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    // Alpha is subtracted too: White minus Black is (1, 1, 1, 0).
    friend constexpr Color operator-(Color x, Color y) { return x + y * -1; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float factor) { return x * Color{factor, factor, factor, factor}; }
};

} // namespace Tamberlis
