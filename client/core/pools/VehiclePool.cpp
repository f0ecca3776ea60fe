/*
 * Turns the server's word about a vehicle into a built one. `Create` registers a slot under the id
 * at once and starts `Build`, which waits for the model, instantiates it, adds the controller and
 * fills the slot's `GameHandle`; until then `Get` gives null. Code that needs the vehicle waits in
 * `GetWait`, and `WhenBuilt` queues changes on top of that so that they run in the order in which
 * they came. `Reset` ends the queued changes before the slots go.
 */
#include "client/core/pools/VehiclePool.h"

#include "client/core/pools/Pools.h"
#include "client/vehicles/VehicleManager.h"
#include "client/vehicles/aircraft/airplane/Airplane.h"
#include "client/vehicles/aircraft/helicopter/Helicopter.h"
#include "client/vehicles/bikes/Bicycle.h"
#include "client/vehicles/bikes/Motorbike.h"
#include "client/vehicles/bikes/Quad.h"
#include "client/vehicles/boats/Boat.h"
#include "client/vehicles/wheeled/Automobile.h"
#include "client/vehicles/wheeled/Trailer.h"
#include "client/world/definitions/DefinitionDatabase.h"
#include "client/world/definitions/VehicleDefinition.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Global::Pooling {
namespace {

using Definitions::VehicleType;
using namespace Vehicles::Controllers;

// One allowance for both waits in `GetWait`: an id that is registered after 4 s leaves 6 s for its
// model to load.
constexpr double LongestWaitSeconds = 10.0;

BaseVehicle& AddController(SceneObject& object, VehicleType type)
{
    switch (type) {
    case VehicleType::Automobile:
        return object.AddComponent<Automobile>();
    case VehicleType::Motorbike:
        return object.AddComponent<Motorbike>();
    case VehicleType::Quad:
        return object.AddComponent<Quad>();
    case VehicleType::Bike:
        return object.AddComponent<Bicycle>();
    case VehicleType::Boat:
        return object.AddComponent<Boat>();
    case VehicleType::Trailer:
        return object.AddComponent<Trailer>();
    case VehicleType::Airplane:
        return object.AddComponent<Airplane>();
    case VehicleType::Helicopter:
        return object.AddComponent<Helicopter>();
    default:
        // A type without a controller of its own still gets a plain `BaseVehicle`, so the caller
        // always has one to set up.
        return object.AddComponent<BaseVehicle>();
    }
}

} // namespace

VehiclePool::VehiclePool() : m_Parent(&SceneObject::Create("Vehicles")) {}

void VehiclePool::Create(const CreateVehicleParams& createParams)
{
    auto* definition = Definitions::DefinitionDatabase::Get<Definitions::VehicleDefinition>(createParams.Model);
    if (!definition)
        return;

    const auto slot = std::make_shared<PoolObject>();
    slot->MainAssetHandle = Assets::Load<Template>(definition->PrefabAssetPath);
    Register(createParams.ID, slot);
    // `Build` gets a bare pointer because the slot owns the routine. A shared pointer in there
    // would keep the slot alive, and removing the vehicle would no longer stop its loading.
    slot->Building.Start(Build(slot.get(), createParams, definition));
}

// The parameters are taken by value, since the routine goes on after `Create` and its reference
// argument are gone.
Routine VehiclePool::Build(PoolObject* slot, CreateVehicleParams createParams,
                           Definitions::VehicleDefinition* definition)
{
    // The slot owns this routine, so a vehicle that is removed while it loads is never built.
    const std::shared_ptr<Template> model = co_await slot->MainAssetHandle.Loaded();
    // The slot stays registered with an empty `GameHandle`, so those in `GetWait` go on until
    // their deadline or the slot's removal.
    if (!model)
        co_return;

    SceneObject& object = model->Instantiate({}, {}, m_Parent.Get());
    auto* const modelData = object.GetComponent<Data::VehicleModelData>();
    if (!modelData || !object.IsActive()) {
        Log::Warning("Attempt to create an invalid vehicle: {}", definition->Name);
        object.Destroy();
        co_return;
    }

    Vehicles::VehicleManager::SetupObject(object, definition->Type, *modelData);
    BaseVehicle& vehicle = AddController(object, definition->Type);
    // Set before `Setup`, so that from here on `Get` finds the vehicle and the removal of the slot
    // removes it too.
    slot->GameHandle = &vehicle;
    vehicle.Setup(createParams, *definition, *modelData);
    // The vehicle can be gone by the end of `Setup`, and then it must be neither started nor given
    // its spawn info.
    if (vehicle.IsDestroyed())
        co_return;

    vehicle.Start(vehicle.SetPosition(createParams.Position, true));
    Vehicles::VehicleManager::ApplySpawnInfo(createParams.ID);
}

void VehiclePool::WhenBuilt(int id, bool onlyCreated, std::function<void(BaseVehicle&)> change)
{
    if (!onlyCreated || Find(id))
        Start(ChangeWhenBuilt(id, std::move(change)));
}

Routine VehiclePool::ChangeWhenBuilt(int id, std::function<void(BaseVehicle&)> change)
{
    // Queued before the first wait, so the queue holds the order in which the changes came and not
    // the order in which their waits ended.
    const std::uint64_t number = ++m_ChangeCount;
    m_WaitingChanges[id].push_back(number);
    const Handle<BaseVehicle> vehicle = co_await GetWait(id, false);
    // A change that comes in the very frame of the building would otherwise overtake those that have waited.
    co_await Wait::Until([&] { return m_WaitingChanges.at(id).front() == number; });

    // Leaves the queue whether or not there is a vehicle, and before `change` runs, so that those
    // behind are not held up. If 7 and 8 wait and 7 gets no vehicle, 7 still goes and 8 becomes
    // the front.
    m_WaitingChanges.at(id).pop_front();
    if (m_WaitingChanges.at(id).empty())
        m_WaitingChanges.erase(id);
    if (vehicle)
        change(*vehicle);
    else
        Log::Warning("Dropped a change to vehicle {}, which was not built in time", id);
}

Task<Handle<BaseVehicle>> VehiclePool::GetWait(int id, bool onlyCreated) const
{
    if (onlyCreated && !Find(id))
        co_return nullptr;

    const double deadline = Time::Now() + LongestWaitSeconds;
    const unsigned resets = m_Resets;
    // `Pools::Find()` comes first because `m_Resets` belongs to this pool, which must not be read
    // once the pools are gone. The count ends a wait from before a reset, even if the next game
    // registers the same id.
    const auto isVoid = [&] { return !Pools::Find() || m_Resets != resets; };
    co_await Wait::Until([&] { return isVoid() || Find(id) || Time::Now() >= deadline; });
    if (isVoid())
        co_return nullptr;

    // What was meant for a vehicle that has been removed must not reach the next one to get its id.
    const std::weak_ptr<PoolObject> slot = Find(id);
    co_await Wait::Until([&] { return slot.expired() || Get(id) || Time::Now() >= deadline; });
    co_return slot.expired() ? nullptr : Get(id);
}

Entity* VehiclePool::GetEntity(int id) const
{
    return Get(id);
}

std::optional<std::uint16_t> VehiclePool::FindID(const SceneObject& object) const
{
    const auto* vehicle = object.GetComponent<BaseVehicle>();
    return vehicle ? std::optional(vehicle->ID) : std::nullopt;
}

// `maxDistance` shrinks to the best distance so far. With a limit of 50 and vehicles at 30, 40 and
// 20, it takes the first, passes over the second and ends with the third. One at exactly the limit
// is not taken, and one that is not built counts as infinitely far.
BaseVehicle* VehiclePool::GetNearest(const Vec3& point, float maxDistance) const
{
    BaseVehicle* nearest = nullptr;
    for (const auto& [id, slot] : Items()) {
        BaseVehicle* vehicle = slot->GameHandle.Get();
        const float distance = vehicle ? glm::distance(vehicle->Object().Position(), point) : Math::Infinity;
        if (distance < maxDistance) {
            maxDistance = distance;
            nearest = vehicle;
        }
    }
    return nearest;
}

void VehiclePool::Reset()
{
    ++m_Resets;
    // The routines must stop before their queues are cleared, since they look up their id with
    // `at`, which throws when it is missing.
    m_Routines.StopAll();
    m_WaitingChanges.clear();
    BasePool::Reset();
}

void VehiclePool::OnItemRemoved(int /*id*/, const std::shared_ptr<PoolObject>& slot)
{
    // Empty while the model still loads. There is nothing to remove then, and the routine ends
    // with the slot.
    if (slot->GameHandle)
        slot->GameHandle->Remove();
}

} // namespace Quarro::Global::Pooling
