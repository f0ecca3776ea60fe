#pragma once

#include "client/players/abilities/Ability.h"
#include "engine/async/Task.h"

namespace Quarro {

/// Falls down and stays there, with nothing else running. The local player then asks for a new spawn.
class Death final : public Ability {
public:
    Death();

private:
    bool ShouldStopActiveAbility(const Ability& /*activeAbility*/) const override { return true; }
    bool ShouldBlockAbilityStart(const Ability& /*startingAbility*/) const override { return true; }
    void AbilityStarted() override;

    Routine Respawn();
};

} // namespace Quarro
