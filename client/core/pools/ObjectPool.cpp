/*
 * Turns the server's requests into `MapObjectPlace` items, entering each in the world stream and
 * in the pool, and takes an item out of the stream once it has left the pool.
 */
#include "client/core/pools/ObjectPool.h"

#include "client/world/definitions/DefinitionDatabase.h"
#include "client/world/definitions/ObjectDefinition.h"
#include "client/world/objects/MapObjectPlace.h"
#include "client/world/streaming/WorldStream.h"
#include "engine/base/Log.h"

namespace Quarro::Global::Pooling {
namespace {

constexpr float DrawDistanceFactor = 2.0f;

// One bad component discards the whole vector: (1, NaN, 3) becomes (0, 0, 0).
Vec3 FiniteOrZero(const Vec3& vector)
{
    return Math::IsFinite(vector) ? vector : Vec3();
}

} // namespace

void ObjectPool::Create(const CreateObjectParams& createParams)
{
    if (Get(createParams.ID))
        return;
    const auto* const definition =
        Definitions::DefinitionDatabase::Get<Definitions::ObjectDefinition>(createParams.Model);
    if (!definition) {
        Log::Warning("Attempt create object with in invalid model: {}", createParams.Model);
        return;
    }

    auto object = std::make_shared<MapObjectPlace>(*definition);
    object->ID = createParams.ID;
    // A definition's distance of 150 gives 300.
    object->DrawDistance = definition->DrawDistance * DrawDistanceFactor;
    // At a position that is not finite it is in nobody's range, until the server moves it.
    object->SetPosition(createParams.Position);
    object->SetRotation(createParams.Rotation);
    object->AttachToVehicleID = createParams.AttachToVehicleID;
    object->AttachToObjectID = WouldAttachToItself(createParams) ? NoID : createParams.AttachToObjectID;
    object->AttachOffset = FiniteOrZero(createParams.AttachOffset);
    object->AttachRotation = Math::FromEuler(FiniteOrZero(createParams.AttachRotation));

    WorldStream::AddItem(object, true);
    // Moving empties `object`, so this has to follow the stream's use of it.
    Register(createParams.ID, std::move(object));
}

// Follows the parents upwards until one is the new object or the chain ends; a parent that is not
// registered ends it. Say 7 was made with parent 5 before 5 existed: creating 5 with parent 7
// walks 7, then 5, and returns true, so 5 is made without a parent object.
bool ObjectPool::WouldAttachToItself(const CreateObjectParams& createParams) const
{
    // Links never change, so refusing the one that would close a ring keeps the pool free of rings.
    std::uint16_t parentID = createParams.AttachToObjectID;
    while (parentID != NoID && parentID != createParams.ID) {
        const MapObjectPlace* const parent = Get(parentID);
        parentID = parent ? parent->AttachToObjectID : NoID;
    }
    return parentID != NoID;
}

void ObjectPool::OnItemRemoved(int, const std::shared_ptr<MapObjectPlace>& item)
{
    WorldStream::RemoveItem(*item);
}

} // namespace Quarro::Global::Pooling
