/*
 * Reads a weapon's record under the fixed category "Weapons". Its name comes from "name", where
 * the other definitions use "model".
 */
#include "client/world/definitions/WeaponDefinition.h"

#include "engine/assets/Fields.h"

namespace Quarro::Definitions {

void WeaponDefinition::Parse(const Fields& item)
{
    Name = item.Get<std::string>("name");
    Category = "Weapons";
    TexturesPath = item.Get<std::string>("textures");
    DrawDistance = item.Get<std::uint16_t>("drawDistance");
    item.Read("ammoInClip", AmmoInClip);
    SetPrefabAssetPath();
}

} // namespace Quarro::Definitions
