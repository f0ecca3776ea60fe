#pragma once

#include <map>
#include <string>

/// The protocol's tables.
namespace Quarro::Network::Orvel {

/// The damage of one hit of the weapon with this protocol number; 0 for a number that names none.
float WeaponDamage(int weapon);

/// Answers to a server's challenges, by challenge. No server of ours asks, so there are none.
const std::map<std::string, std::string>& AuthKeys();

} // namespace Quarro::Network::Orvel
