/*
 * Fills a map object's record from its catalogue fields and tells whether its hour window is open.
 * The name and category are read before the collision path, which is built from them.
 */
#include "client/world/definitions/ObjectDefinition.h"

#include "client/core/helpers/AssetCatalogEx.h"
#include "client/world/streaming/WorldStream.h"
#include "engine/assets/Fields.h"

#include <fmt/format.h>

namespace Quarro::Definitions {

void ObjectDefinition::Parse(const Fields& item)
{
    ParseObject(item);
    SetPrefabAssetPath("/Models");
}

bool ObjectDefinition::IsShownAt(float hour) const
{
    if (StartTime == Always)
        return true;
    const bool hasStarted = hour >= static_cast<float>(StartTime);
    const bool hasNotEnded = hour <= static_cast<float>(EndTime);
    // A window from 20 to 6 spans midnight, so one test is enough: 23 has started, 3 has not
    // ended, and 12 fails both. Equal hours also come here and are open all day.
    return StartTime < EndTime ? hasStarted && hasNotEnded : hasStarted || hasNotEnded;
}

void ObjectDefinition::ParseObject(const Fields& item)
{
    Name = item.Get<std::string>("model");
    Category = item.Get<std::string>("category");
    DrawDistance = item.Get<std::uint16_t>("drawDistance");
    Flags = static_cast<ObjectFlags>(item.Get<int>("flags"));
    CollisionDistance = item.Get("collisionDistance", WorldStream::DefaultCollisionDistance);
    item.Read("textures", TexturesPath);
    item.Read("startTime", StartTime);
    item.Read("endTime", EndTime);
    if (item.Has("collision")) {
        CollisionPath = item.Get<std::string>("collision");
        SetCollisionAssetPath();
        // Naming a collision is not enough; the prefab must exist in the catalogue too.
        HasCollision = AssetCatalogEx::IsResourceExists(CollisionAssetPath);
    }
    ParseQualities(item);
}

void ObjectDefinition::SetCollisionAssetPath()
{
    CollisionAssetPath = fmt::format("Assets/Prefabs/{}/Collision/{}/{}.prefab", Category, CollisionPath, Name);
}

} // namespace Quarro::Definitions
