#pragma once

#include "engine/base/Color.h"

#include <cstdint>

namespace Quarro::Sandbox {

/// A colour as a paint program writes it: 0xRRGGBB in sRGB. The writers convert where a format wants linear light.
constexpr Color Rgb(std::uint32_t hex, float alpha = 1.0f)
{
    return Color::FromRgb(hex).WithAlpha(alpha);
}

/// `from` at 0, `to` at 1.
constexpr Color Blend(Color from, Color to, float share)
{
    return Math::Lerp(from, to, share);
}

/// Darker below 1, lighter above.
constexpr Color Shade(Color color, float factor)
{
    const auto scale = [factor](float value) { return value * factor < 1.0f ? value * factor : 1.0f; };
    return {scale(color.R), scale(color.G), scale(color.B), color.A};
}

/// The colours of a sunny harbour town. Everything in the sandbox is painted from here, so that it belongs together.
namespace Palette {

// Neutrals
inline constexpr Color Pure = Rgb(0xFFFFFF); ///< Leaves a material's own colour or picture as it is.
inline constexpr Color White = Rgb(0xF4F0E6);
inline constexpr Color Silver = Rgb(0xC3C8CC);
inline constexpr Color Steel = Rgb(0x87909A);
inline constexpr Color Slate = Rgb(0x566273);
inline constexpr Color Charcoal = Rgb(0x363B44);
inline constexpr Color Black = Rgb(0x1D2026);

// Plaster
inline constexpr Color Cream = Rgb(0xF1E2C0);
inline constexpr Color Butter = Rgb(0xF0CF7E);
inline constexpr Color Apricot = Rgb(0xEDAE7A);
inline constexpr Color Rose = Rgb(0xE39C94);
inline constexpr Color Mint = Rgb(0xA5CDB2);
inline constexpr Color Sky = Rgb(0x9CC0D8);
inline constexpr Color Lilac = Rgb(0xB9A8CC);

// Accents: doors, awnings, clothes, signs
inline constexpr Color Red = Rgb(0xCC4439);
inline constexpr Color Orange = Rgb(0xE8853A);
inline constexpr Color Yellow = Rgb(0xF2C23E);
inline constexpr Color Green = Rgb(0x3F8559);
inline constexpr Color Teal = Rgb(0x2C8A8A);
inline constexpr Color Blue = Rgb(0x3B73B4);
inline constexpr Color Navy = Rgb(0x2A3D5E);
inline constexpr Color Plum = Rgb(0x7A4468);
inline constexpr Color Pink = Rgb(0xEFA3B8);

// Building materials
inline constexpr Color Brick = Rgb(0xB2604A);
inline constexpr Color Terracotta = Rgb(0xC8663F);
inline constexpr Color Copper = Rgb(0x63A893);
inline constexpr Color Stone = Rgb(0xCBBFA8);
inline constexpr Color Concrete = Rgb(0xADABA4);
inline constexpr Color Wood = Rgb(0xB9854F);
inline constexpr Color DarkWood = Rgb(0x6B4A32);
inline constexpr Color Glass = Rgb(0x4C6F8C);
inline constexpr Color Lamplight = Rgb(0xFFD596);

// Ground and growth
inline constexpr Color Asphalt = Rgb(0x5B5E66);
inline constexpr Color Pavement = Rgb(0xC4BCAE);
inline constexpr Color Sand = Rgb(0xE4D09E);
inline constexpr Color Soil = Rgb(0x84643F);
inline constexpr Color Rock = Rgb(0x928D85);
inline constexpr Color Grass = Rgb(0x7FAA54);
inline constexpr Color Leaf = Rgb(0x5F9A48);
inline constexpr Color Pine = Rgb(0x37704C);
inline constexpr Color Water = Rgb(0x3C93B4);

// People
inline constexpr Color SkinLight = Rgb(0xF2CBA8);
inline constexpr Color SkinTan = Rgb(0xD29E70);
inline constexpr Color SkinDark = Rgb(0x8A5A3C);
inline constexpr Color HairDark = Rgb(0x2E241F);
inline constexpr Color HairBrown = Rgb(0x6A4227);
inline constexpr Color HairFair = Rgb(0xD9B25F);
inline constexpr Color Denim = Rgb(0x44618A);
inline constexpr Color Khaki = Rgb(0xA89A6C);

} // namespace Palette

} // namespace Quarro::Sandbox
