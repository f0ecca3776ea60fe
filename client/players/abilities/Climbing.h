#pragma once

#include "client/players/abilities/Ability.h"
#include "engine/base/Math.h"
#include "engine/physics/Queries.h"

#include <optional>

namespace Quarro {

/// Catches a ledge in front of a jump. A low one is climbed at once; from a high one the character hangs until the
/// jump key pulls it up or the secondary attack lets go.
class Climbing final : public Ability {
public:
    Climbing();

private:
    enum class Type { High, Low };

    /// The wall's face and the surface on top of it.
    struct Ledge {
        RayHit Front;
        RayHit Top;
    };

    void Start() override;
    bool CanStartAbility() override;
    /// Another ability's gravity would pull the climber, who collides with nothing, through the ground.
    bool ShouldStopActiveAbility(const Ability& activeAbility) const override { return activeAbility.UseGravity; }
    void AbilityStarted() override;
    void Update() override;
    void UpdatePosition(float deltaTime) override;
    void UpdateRotation(float deltaTime) override;
    void AbilityStopped(bool force) override;

    Physics::Filter Climbable() const;
    std::optional<Ledge> FindLedge() const;
    /// Whether a body would fit between two heights above the feet.
    bool HasRoom(Vec3 feet, Vec2 heights) const;
    float HeightAboveTakeOff() const;
    void BlockPositionUpdate(bool block);

    void ReadKeys();
    void PullUp();
    void StandUp(float fadeSeconds);
    bool HasGroundBeyondEdge() const;
    void FollowRootMotion();
    void ReturnToGravity();

    Ledge m_Ledge;
    Type m_Type = Type::High;
    /// What is left of the slide to the hanging point, and of the turn to face the wall (degrees).
    Vec3 m_PositionOffset{0.0f};
    float m_RotationOffset = 0.0f;
    bool m_MovingToStartPosition = false;
    bool m_IsHanging = false;

    ClipRef m_IdleClip;
    ClipRef m_StandClip;
    ClipRef m_ClimbOverClip;
    ClipRef m_PullClip;
};

} // namespace Quarro
