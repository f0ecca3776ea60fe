/*
 * Packs axes, levels and weapon numbers into the narrow integers of the sync records, and unpacks
 * axes and weapons again.
 */
#include "client/players/sync/SyncEncoding.h"

#include "engine/base/Math.h"

namespace Quarro::Players::SyncEncoding {
namespace {

constexpr float FullTilt = 128.0f;
constexpr int WeaponBits = 6;
constexpr int WeaponMask = (1 << WeaponBits) - 1;

} // namespace

std::uint16_t FromAxis(float value)
{
    // Negative values wrap: -1 becomes -128, stored as 65408, which ToAxis reads back as signed.
    return static_cast<std::uint16_t>(Math::RoundToInt(value * FullTilt));
}

std::uint16_t FromDigitalAxis(float value)
{
    return FromAxis(Math::Round(value));
}

float ToAxis(std::uint16_t analog)
{
    return Math::Clamp(static_cast<std::int16_t>(analog) / FullTilt, -1.0f, 1.0f);
}

std::uint8_t FromLevel(float value)
{
    // The remainder keeps the cast in range: 300.7 leaves 44.7 and is stored as 44.
    return static_cast<std::uint8_t>(Math::TruncateToInt(std::fmod(value, 256.0f)));
}

std::uint8_t WeaponByte(std::uint8_t weaponID, std::uint8_t extendedKey)
{
    // Weapon 24 with key 1 gives 24 | 64 = 88. Only the key's lowest two bits fit.
    return static_cast<std::uint8_t>((weaponID & WeaponMask) | extendedKey << WeaponBits);
}

std::uint8_t WeaponOf(std::uint8_t weaponByte)
{
    return weaponByte & WeaponMask;
}

} // namespace Quarro::Players::SyncEncoding
