#pragma once

#include "client/players/abilities/Ability.h"
#include "client/players/movement/ICharacterMovement.h"
#include "engine/animation/LinearBlend.h"

#include <optional>

namespace Quarro {

enum class SwimState { SurfaceSwim, Dive, UnderwaterSwim, Jump };

/// Takes over when the neck is under water. The fire key dives, and under water the body follows the camera's pitch.
/// The jump key leaps from the surface, and a ledge may then be caught. Depths are metres below the surface.
class Swim final : public Ability {
public:
    Swim();

    SwimState State() const { return m_SwimState; }

private:
    void Start() override;
    bool CanStartAbility() override;
    bool ShouldStopActiveAbility(const Ability& activeAbility) const override;
    void AbilityStarted() override;
    void Update() override;
    void FixedUpdate() override { UpdateDepth(); }
    void UpdatePosition(float deltaTime) override;
    void UpdateRotation(float deltaTime) override;
    float GetDragForce() const override;
    void AbilityStopped(bool force) override;

    static float GetDepth(const Vec3& point);
    float NeckDepth() const;
    void UpdateDepth();
    bool IsInWater() const;
    bool HasLeftWater() const;

    void SetSwimState(SwimState state);
    void BeginDive();
    void BeginJump();
    /// Metres per second, upwards and ahead.
    void Kick(float up, float forward) const;

    void FollowDepth();
    void ReadKeys() const;
    void UpdateStroke();
    float BuoyancyAmount() const;
    float TargetPitch() const;

    SwimState m_SwimState = SwimState::SurfaceSwim;
    /// Of the root and of the neck, as of the last physics step.
    float m_Depth = 0.0f;
    float m_NeckDepth = 0.0f;
    FindGroundResult m_GroundResult;
    /// Keeps someone who has just gone under from surfacing before they have been deep.
    bool m_TransitionToUnderwaterSwim = false;
    /// Degrees, head down.
    float m_Pitch = 0.0f;
    /// When a leap that has played out gives way to swimming, in game time.
    std::optional<double> m_JumpEndTime;

    std::shared_ptr<LinearBlend> m_SurfaceMixer = std::make_shared<LinearBlend>();
    std::shared_ptr<LinearBlend> m_UnderwaterMixer = std::make_shared<LinearBlend>();
    ClipRef m_DiveClip;
    ClipRef m_JumpClip;
    StateRef m_DiveState;
};

} // namespace Quarro
