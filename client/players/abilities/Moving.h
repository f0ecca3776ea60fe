#pragma once

#include "client/players/abilities/Ability.h"
#include "engine/animation/LinearBlend.h"

#include <memory>

namespace Quarro {

/// Standing, walking and running, upright or crouched: what a character does when nothing else has its body.
class Moving final : public Ability {
public:
    Moving();

    /// Where the blend's parameter is heading: 0 stands, 0.35 walks, 0.65 runs and 1 sprints.
    float TargetSpeed = 0.0f;

    /// The walk style's clips, blended by speed. It is made anew when the model changes.
    const std::shared_ptr<LinearBlend>& StandAnimation() const { return m_StandAnimation; }
    /// Fades to the standing or the crouched blend, whichever applies.
    void UpdateAnimation();

private:
    void Start() override;
    bool CanStartAbility() override;
    bool ShouldStopActiveAbility(const Ability& activeAbility) const override;
    void AbilityStarted() override;
    void Update() override;
    void AbilityStopped(bool force) override;

    void BuildStandAnimation();
    void ReadHeldKeys();
    void UpdateTargetSpeed();
    bool IsCrouching() const;
    const std::shared_ptr<LinearBlend>& CurrentAnimation() const;

    std::shared_ptr<LinearBlend> m_StandAnimation = std::make_shared<LinearBlend>();
    std::shared_ptr<LinearBlend> m_CrouchAnimation = std::make_shared<LinearBlend>();
    Subscription m_ModelChanged;
    Subscription m_CrouchChanged;
};

} // namespace Quarro
