#pragma once

#include "client/players/abilities/Ability.h"
#include "client/players/abilities/HitReaction.h"

namespace Quarro::Players {
class Player;
}

namespace Quarro {

class Collider;

/// The body's reaction to another player's hit. Health is the server's business.
class TakeDamage final : public Ability {
public:
    TakeDamage();

    /// Reacts if the character is only standing or walking, or is reacting already. `collider` may be null.
    void OnTakeDamage(const Players::Player& playerWhoDamaged, const Collider* collider);

private:
    bool CanStartAbility() override;
    void AbilityStarted() override { PlayAnimation(); }
    void AbilityStopped(bool force) override;

    void PlayAnimation();

    HitReaction m_Reaction;
    StateRef m_AnimationState;
};

} // namespace Quarro
