#pragma once

#include "client/players/abilities/WeaponAbility.h"

namespace Quarro {

class Aiming;

enum class FireState { None, Shot, ButtKick };

/// Raises the firearm if need be and shoots for as long as the trigger is held, or takes one photo. With something
/// right in front it strikes with the butt instead.
class Fire final : public WeaponAbility {
public:
    Fire();

    /// The butt kick has landed; the hit boxes set it.
    bool HasBeenHit = false;

    FireState State() const { return m_State; }
    /// Whether a butt kick is at the point where it can land.
    bool CanHit() const;

    /// For a remote player: acts out a bullet record as soon as it can. One that comes during a shot adds none.
    void ReplayShot(Vec3 origin, Vec3 target);
    /// For a remote player: reloads once this shot is over.
    void RequestReload() { m_RequestReload = true; }

private:
    bool IsUpdatePosition() const override { return false; }
    bool IsUpdateRotation() const override { return false; }
    bool CanStartAbility() override;
    bool ShouldStopActiveAbility(const Ability& activeAbility) const override;
    void AbilityStarted() override;
    void Update() override;
    void AbilityStopped(bool force) override;

    Aiming& Aim() const;
    void RaiseWeapon();
    void StartFire();
    void FinishShot();
    void ButtKick();
    void TakePhoto();
    void DelayNextShot();

    FireState m_State = FireState::None;
    StateRef m_AnimationState;
    /// The butt kick's.
    const Items::ItemAnimation* m_AnimationInfo = nullptr;

    bool m_HasBulletSync = false;
    Vec3 m_NetworkOrigin{0.0f};
    Vec3 m_NetworkTarget{0.0f};

    bool m_RequestReload = false;
    bool m_RequestShot = false;
    /// The game time before which no shot starts.
    double m_ShotDelay = 0.0;
    Subscription m_WeaponChanged;
};

} // namespace Quarro
