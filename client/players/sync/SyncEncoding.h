#pragma once

#include <cstdint>

/// How a player's state fits into the fields of the sync records.
namespace Quarro::Players::SyncEncoding {

/// An axis of -1 to 1, in 128ths.
std::uint16_t FromAxis(float value);
/// The same, but only ever full or nothing.
std::uint16_t FromDigitalAxis(float value);
float ToAxis(std::uint16_t analog);

/// Health or armour: the low eight bits of the whole part.
std::uint8_t FromLevel(float value);

/// The weapon shares its byte with the extended key.
std::uint8_t WeaponByte(std::uint8_t weaponID, std::uint8_t extendedKey);
std::uint8_t WeaponOf(std::uint8_t weaponByte);

} // namespace Quarro::Players::SyncEncoding
