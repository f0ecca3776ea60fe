/*
 * Keeps a colour as four floats, with conversions to and from packed integers and vectors and
 * arithmetic that works channel by channel. Opacity takes part like the other three channels and
 * nothing is clamped, so results may leave the 0 to 1 range.
 */
#pragma once

#include "engine/base/Math.h"

#include <cstdint>

namespace Quarro {

/// Red, green, blue (sRGB) and opacity, each 0 to 1.
struct Color {
    float R = 0.0f;
    float G = 0.0f;
    float B = 0.0f;
    float A = 1.0f;

    /// From 0xRRGGBBAA.
    static constexpr Color FromRgba(std::uint32_t rgba)
    {
        // Moves the wanted byte to the bottom and divides by 255, so that 0xFF gives exactly 1:
        // 0xFF8000FF reads as R 1, G 128/255 or about 0.502, B 0, A 1.
        const auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFF) / 255.0f; };
        return {channel(24), channel(16), channel(8), channel(0)};
    }

    /// An opaque colour from 0xRRGGBB.
    static constexpr Color FromRgb(std::uint32_t rgb) { return FromRgba(rgb << 8 | 0xFF); }
    static constexpr Color FromVector(const Vec4& v) { return {v.x, v.y, v.z, v.w}; }

    constexpr Vec4 ToVector() const { return {R, G, B, A}; }
    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    constexpr Color operator+(const Color& other) const { return {R + other.R, G + other.G, B + other.B, A + other.A}; }
    constexpr Color operator-(const Color& other) const { return {R - other.R, G - other.G, B - other.B, A - other.A}; }
    constexpr Color operator*(const Color& other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    // Opacity shrinks too: White * 0.5f is a half-transparent grey.
    constexpr Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color Clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};
} // namespace Colors

} // namespace Quarro
