#pragma once

#include "client/players/abilities/Ability.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"

#include <functional>

namespace Quarro {

/// Slides and turns a character onto an exact spot and heading, through whatever is in the way.
class AlignToPoint final : public Ability {
public:
    /// Told whether the spot was reached, whatever stops the ability.
    using Callback = std::function<void(bool success)>;

    AlignToPoint();

    /// Starts unless it is running. Both points are in world space, and move with `parent` if there is one.
    /// `timeLimit` is in real seconds, and may be infinite.
    void SetTarget(Vec3 position, Vec3 lookPosition, Callback callback, SceneObject* parent, float timeLimit);

    bool IsConcurrent() const override { return true; }

private:
    void AbilityStarted() override { m_Success = false; }
    void Update() override;
    void UpdatePosition(float deltaTime) override;
    void UpdateRotation(float deltaTime) override;
    void AbilityStopped(bool force) override;

    void FollowParent();

    bool m_Success = false;
    Handle<SceneObject> m_TargetParent;
    Vec3 m_TargetPosition{0.0f};
    Quat m_TargetRotation{};
    Vec3 m_TargetLocalPosition{0.0f};
    Vec3 m_TargetLocalLookPosition{0.0f};
    double m_TimeLimit = 0.0;
    Callback m_Callback;
};

} // namespace Quarro
