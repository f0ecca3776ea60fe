#pragma once

#include "client/interface/camera/ICameraTarget.h"
#include "engine/async/Task.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Quarro {

/// Whatever moves through the streamed city under its own identity: an actor, a player or a vehicle.
class Entity : public Component, public ICameraTarget {
public:
    /// Frozen while any reason is held.
    bool IsFreezed() const { return !m_FreezeTypes.empty(); }
    /// Drops one copy of a reason, or adds it. An `accumulated` reason is added even if it is held already.
    virtual void ToggleFreeze(std::string_view type, bool status, bool accumulated);

    /// Teleports, staying frozen until the collision at the destination is there. It always ends, also when the entity
    /// is destroyed meanwhile; a position that is not finite is ignored. Dropping the task gives the teleport up.
    virtual Task<void> SetPosition(Vec3 position, bool findHeight);
    /// Ends the wait of a teleport, which then places the entity without its collision.
    void ResetPositionChange();
    /// The entity has been put somewhere by other means: teleports under way end without placing it.
    void AbandonTeleports();

    /// Whether it is a person, whom the server measures at the waist, rather than a vehicle.
    virtual bool IsPedestrian() const { return false; }

    SceneObject& Transform() const override { return Object(); }
    Vec3 Velocity() const override { return {}; }
    bool AllowedRecentering() const override { return true; }

    void OnDestroy() override;

protected:
    /// With an observation distance, a full stream target that near to the destination does the loading.
    virtual bool IsNeedLoadCollision(const Vec3& position, float& targetObservationDistance);
    /// Moves `position` onto the ground, if there is any.
    virtual bool FindGround(Vec3& position);

private:
    class CollisionWait;

    void Place(Vec3 position, bool findHeight);

    std::vector<std::string> m_FreezeTypes;
    Handle<SceneObject> m_CollisionTargetObject;
    /// Teleports are numbered as they begin, so that an older one never undoes a newer one.
    std::uint64_t m_LastTeleportBegun = 0;
    std::uint64_t m_LastTeleportDone = 0;
};

} // namespace Quarro
