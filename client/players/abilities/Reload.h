#pragma once

#include "client/players/abilities/WeaponAbility.h"

namespace Quarro {

/// Plays the weapon's reload with its sounds. The clip is full only if that reaches its end.
class Reload final : public WeaponAbility {
public:
    Reload();

    /// Whether the legs take part in it, as they do when it began crouched.
    bool HasMainLayer() const;

    bool IsConcurrent() const override { return true; }

private:
    bool IsUpdatePosition() const override { return false; }
    bool IsUpdateRotation() const override { return false; }
    bool CanStartAbility() override;
    bool ShouldStopActiveAbility(const Ability& activeAbility) const override;
    void AbilityStarted() override;
    void AbilityStopped(bool force) override;

    void ScheduleSounds();
    void Finish();

    StateRef m_AnimationState;
    Subscription m_WeaponChanged;
};

} // namespace Quarro
