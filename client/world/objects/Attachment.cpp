#include "client/world/objects/Attachment.h"

#include "client/core/pools/ObjectPool.h"
#include "client/core/pools/Pools.h"
#include "client/core/pools/VehiclePool.h"
#include "client/world/Entity.h"
#include "client/world/objects/MapObjectPlace.h"
#include "client/world/streaming/WorldStream.h"
#include "engine/async/Wait.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {
namespace {

/// Null as soon as the pool does not hold the id.
Task<SceneObject*> WaitForObject(std::uint16_t id)
{
    for (;;) {
        const MapObjectPlace* const parent = Pools::Objects().Get(id);
        if (!parent)
            co_return nullptr;
        if (parent->Object() && !parent->Object()->IsDestroyed())
            co_return parent->Object();
        co_await Wait::NextFrame();
    }
}

Task<SceneObject*> WaitForVehicle(std::uint16_t id)
{
    // The object belongs to the id, so it also waits for a vehicle that takes the place of one still loading.
    co_await Wait::Until([id] { return !Pools::Vehicles().Items().contains(id) || Pools::Vehicles().GetEntity(id); });
    const Entity* const vehicle = Pools::Vehicles().GetEntity(id);
    co_return vehicle ? &vehicle->Object() : nullptr;
}

} // namespace

void Attachment::OnCreate()
{
    Start(Attach());
}

Routine Attachment::Attach()
{
    const std::shared_ptr<const MapObjectPlace> mapObject = m_MapObject.lock();

    // Until it has its place it is at the world's origin, where it should neither show nor collide.
    Object().SetActive(false);
    SceneObject* const parent =
        co_await (mapObject->AttachToVehicleID != NoID ? WaitForVehicle(mapObject->AttachToVehicleID)
                                                       : WaitForObject(mapObject->AttachToObjectID));
    if (parent) {
        Object().SetParent(parent, Keep::WorldPose);
        Object().SetLocalPose(mapObject->AttachOffset, mapObject->AttachRotation);
    }
    Object().SetActive(true);
}

void Attachment::OnDestroy()
{
    const std::shared_ptr<MapObjectPlace> mapObject = m_MapObject.lock();
    if (mapObject && mapObject->Object() == &Object() && WorldStream::Find())
        WorldStream::ReloadItem(*mapObject);
}

} // namespace Quarro
