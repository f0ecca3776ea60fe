#pragma once

#include "client/players/abilities/Ability.h"

namespace Quarro {

/// Takes over whenever the character is in the air without jumping, until it has landed and got up.
class Fall final : public Ability {
public:
    Fall();

private:
    void Start() override;
    bool CanStartAbility() override;
    void AbilityStarted() override;
    void UpdatePosition(float deltaTime) override;
    void AbilityStopped(bool force) override;

    void Land();

    ClipRef m_FallDownClip;
    ClipRef m_FallEndClip;
    Subscription m_FoundGround;
};

} // namespace Quarro
