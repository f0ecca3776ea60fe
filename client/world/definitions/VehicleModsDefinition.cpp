/*
 * Reads a tuning part as a map object, then its catalog, which must be known before the model's
 * path is set.
 */
#include "client/world/definitions/VehicleModsDefinition.h"

#include "engine/assets/Fields.h"

namespace Quarro::Definitions {

void VehicleModsDefinition::Parse(const Fields& item)
{
    ParseObject(item);
    Catalog = item.Get<std::string>("catalog");
    SetPrefabAssetPath({}, "/" + Catalog);
}

} // namespace Quarro::Definitions
