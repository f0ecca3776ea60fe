#pragma once

#include "client/players/abilities/WeaponAbility.h"
#include "client/players/weapons/Viewfinder.h"
#include "engine/animation/DirectionalBlend.h"

#include <optional>

namespace Quarro {

class AimIK;

/// Faces a point along the camera's view and strafes. A firearm is raised at it, with the camera over the shoulder; a
/// photo camera is looked through.
class Aiming final : public WeaponAbility {
public:
    Aiming();

    /// The touch interface's toggle, which stands in for a held aim key.
    bool IsMobileAimMode = false;

    /// Where the aim starts and the point that it is on.
    Vec3 CameraPosition() const { return m_CameraPosition; }
    Vec3 Target() const { return m_Target; }
    void SetTarget(Vec3 position, Vec3 direction);

    /// How far shots stray. The local player's settles by itself.
    float Spread() const { return m_Spread; }
    /// Also shows on the HUD.
    void SetSpread(float spread);

    /// Something is too close in front for the weapon to be raised.
    bool IsBlocked() const { return m_IsBlocked; }
    bool IsRolling() const;

    /// Bends the spine towards the target.
    AimIK& Solver();

    bool IsConcurrent() const override { return true; }

private:
    static constexpr float RestingSpread = 0.1f;

    void Start() override;
    void CharacterDisabled() override { RestoreView(); }
    bool CanStartAbility() override;
    bool ShouldStopActiveAbility(const Ability& activeAbility) const override;
    void AbilityStarted() override;
    bool CanStopAbility() const override;
    void AbilityStopped(bool force) override;
    void Update() override;
    void LateUpdate() override;
    void UpdateRotation(float deltaTime) override;

    bool IsAimHeld() const;
    /// Whether the weapon is one that is raised: a firearm or a camera.
    bool HasSights() const;
    bool IsWeaponBusy() const;

    void SetUpSolver();
    void BuildMovementAnimations();
    void OnActiveWeaponChange();
    void TakeUpWeapon();
    void LowerWeapon();

    Vec2 StrafeInput() const;
    void UpdateTarget();
    void UpdateAnimation();
    void UpdatePose();
    void UpdateLegs();
    void Roll(float sideways);

    void UpdateCamera() const;
    void RestoreView();

    Vec3 m_CameraPosition{0.0f};
    Vec3 m_Target{0.0f};
    float m_Spread = RestingSpread;
    /// Metres from the chest to the first thing in the way.
    float m_TargetHitDistance = 0.0f;
    bool m_IsBlocked = false;

    std::shared_ptr<DirectionalBlend> m_StandMovementAnimation;
    std::shared_ptr<DirectionalBlend> m_CrouchMovementAnimation;
    StateRef m_AimingState;
    StateRef m_RollState;
    Handle<AimIK> m_AimIK;

    /// The crosshair shows, and the camera has left its usual place.
    bool m_HasView = false;
    std::optional<Viewfinder> m_Viewfinder;

    Subscription m_ModelChanged;
    Subscriptions m_WhileActive;
};

} // namespace Quarro
