/*
 * Answers lookups in fixed protocol tables, which hold no mutable state.
 */
#include "client/network/protocol/Orvel.h"

#include <array>

namespace Quarro::Network::Orvel {
namespace {

constexpr std::array<float, 44> DamageByWeapon{
    5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  // 0 to 9
    5,  5,  5,  5,  5,  5,  75, 0,  75, 0,  // 10 to 19
    0,  0,  25, 10, 45, 40, 10, 10, 10, 10, // 20 to 29
    10, 10, 20, 45, 45, 75, 75, 5,  70, 75, // 30 to 39
    0,  1,  5,  0,                          // 40 to 43
};

} // namespace

float WeaponDamage(int weapon)
{
    // A negative number wraps to a huge index, so the single bound check below rejects it too: -1
    // gives 0, as does 44, the first number past the table.
    const auto index = static_cast<std::size_t>(weapon);
    return index < DamageByWeapon.size() ? DamageByWeapon[index] : 0.0f;
}

const std::map<std::string, std::string>& AuthKeys()
{
    static const std::map<std::string, std::string> Keys;
    return Keys;
}

} // namespace Quarro::Network::Orvel
