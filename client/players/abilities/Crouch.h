#pragma once

#include "client/players/abilities/Ability.h"

namespace Quarro {

/// A toggle that lowers the capsule. The abilities that animate the legs look at it to choose their clips.
class Crouch final : public Ability {
public:
    Crouch();

    /// True when crouching starts.
    Event<bool> OnStateChange;

    bool IsConcurrent() const override { return true; }

private:
    bool IsUpdatePosition() const override { return false; }
    bool IsUpdateRotation() const override { return false; }
    void StartInputRegistration(InputActions& actions) override;
    void StopInputRegistration(InputActions& actions) override;
    bool CanStartAbility() override;
    void AbilityStarted() override;
    bool CanStopAbility() const override;
    void AbilityStopped(bool force) override;

    /// In real time.
    double m_StartTime = 0.0;
};

} // namespace Quarro
