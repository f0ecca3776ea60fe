#pragma once

#include "client/players/abilities/Ability.h"
#include "client/players/abilities/GroundSearch.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"

#include <functional>

namespace Quarro {

/// Walks a character that has a mover to a point on the ground. Its player's movement input calls the walk off.
class MoveToPoint final : public Ability {
public:
    /// Told whether the point was reached, whatever stops the ability.
    using Callback = std::function<void(bool success)>;

    MoveToPoint();

    /// Starts unless it is running. `speed` is the walk blend's parameter; the local player chooses its own.
    void SetTarget(Vec3 position, float speed, bool findHeight, float findHeightOffset, Callback callback = {});
    /// The same for a point, given in world space, that moves with `parent`.
    void SetTarget(SceneObject& parent, Vec3 position, float speed, bool findHeight, float findHeightOffset,
                   Callback callback);
    /// Stops without calling back.
    void RemoveTarget();

    bool IsConcurrent() const override { return true; }

private:
    void AbilityStarted() override;
    void Update() override;
    void UpdateRotation(float deltaTime) override;
    void AbilityStopped(bool force) override;

    void Walk(Vec3 position, float speed, GroundSearch search, Callback callback);
    bool HasMovementInput() const;
    bool HasArrived(Vec3 ground) const;
    void SetPace(float distance);

    Vec3 m_TargetPosition{0.0f};
    Handle<SceneObject> m_TargetParent;
    Vec3 m_TargetLocalPosition{0.0f};
    Callback m_Callback;
    bool m_Success = false;
    float m_Speed = 0.0f;
    GroundSearch m_Search;
};

} // namespace Quarro
