/*
 * Reads a pedestrian model's record under the fixed category "Peds".
 */
#include "client/world/definitions/PedDefinition.h"

#include "client/world/clips/WalkStyles.h"
#include "engine/assets/Fields.h"

namespace Quarro::Definitions {

void PedDefinition::Parse(const Fields& item)
{
    Name = item.Get<std::string>("model");
    Category = "Peds";
    TexturesPath = item.Get<std::string>("textures");
    // A record without a walk style gets "civi". The definition only points at the registry's
    // style.
    WalkStyle = &WalkStyles::Get().GetStyle(item.Get<std::string>("walkStyle", "civi"));
    SetPrefabAssetPath();
}

} // namespace Quarro::Definitions
