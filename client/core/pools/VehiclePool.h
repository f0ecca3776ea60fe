#pragma once

#include "client/core/pools/BasePool.h"
#include "client/core/pools/CreateParams.h"
#include "engine/assets/AssetHandle.h"
#include "engine/async/RoutineScope.h"
#include "engine/base/Handle.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace Quarro {
class Entity;
class SceneObject;
class Template;
} // namespace Quarro

namespace Quarro::Definitions {
class VehicleDefinition;
}

namespace Quarro::Vehicles::Controllers {
class BaseVehicle;
}

namespace Quarro::Global::Pooling {

/// A vehicle's place in the pool, from the server's word until the vehicle is removed.
struct PoolObject {
    /// Empty while the model loads, and for good when it cannot be loaded.
    Handle<Vehicles::Controllers::BaseVehicle> GameHandle;
    AssetHandle<Template> MainAssetHandle;
    RoutineScope Building;
};

/// The vehicles that the server has streamed in. An id is registered at once and its vehicle built when the model has
/// loaded.
class VehiclePool final : public BasePool<std::shared_ptr<PoolObject>> {
public:
    using BaseVehicle = Vehicles::Controllers::BaseVehicle;

    VehiclePool();

    /// Nothing happens for a model that is no vehicle. Whatever had the id is removed.
    void Create(const CreateVehicleParams& createParams);

    /// Null unless the vehicle is built and of that kind, whose header the caller includes.
    template <class Kind = BaseVehicle>
    Kind* Get(int id) const
    {
        const std::shared_ptr<PoolObject> slot = Find(id);
        return slot ? dynamic_cast<Kind*>(slot->GameHandle.Get()) : nullptr;
    }
    /// The built vehicle as no more than an entity, for those that only place things on it or look at it.
    Entity* GetEntity(int id) const;

    /// Waits until the vehicle is built, and gives none after 10 s, its removal or a reset of the game. With
    /// `onlyCreated` an id that is not registered gives none at once.
    Task<Handle<BaseVehicle>> GetWait(int id, bool onlyCreated) const;
    /// Runs `change` once `GetWait` gives the vehicle, after all earlier changes to it. One that waits in vain is
    /// dropped with a warning.
    void WhenBuilt(int id, bool onlyCreated, std::function<void(BaseVehicle&)> change);
    BaseVehicle* GetNearest(const Vec3& point, float maxDistance) const;
    /// Of the vehicle whose object this is; none for any other object.
    std::optional<std::uint16_t> FindID(const SceneObject& object) const;

    /// Owns a routine that nobody else does, until it ends or the game is reset.
    void Start(Routine routine) { m_Routines.Start(std::move(routine)); }
    void Reset() override;

private:
    void OnItemRemoved(int id, const std::shared_ptr<PoolObject>& slot) override;
    Routine Build(PoolObject* slot, CreateVehicleParams createParams, Definitions::VehicleDefinition* definition);

    Routine ChangeWhenBuilt(int id, std::function<void(BaseVehicle&)> change);

    /// For each id, the numbers of the changes that are waiting, oldest first.
    std::map<int, std::deque<std::uint64_t>> m_WaitingChanges;
    std::uint64_t m_ChangeCount = 0;
    Handle<SceneObject> m_Parent;
    unsigned m_Resets = 0;
    RoutineScope m_Routines;
};

} // namespace Quarro::Global::Pooling
