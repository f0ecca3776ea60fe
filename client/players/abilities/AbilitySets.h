#pragma once

namespace Quarro {

class AbilityList;
class Character;

/// Gives a character the abilities of its kind, in order of priority: a player's, or the three of a server actor.
void AddAbilities(AbilityList& abilities, Character& character);

} // namespace Quarro
