#pragma once

#include "client/players/abilities/WeaponAbility.h"
#include "engine/animation/LinearBlend.h"
#include "engine/base/Handle.h"

namespace Quarro::Players {
class RemotePlayer;
}

namespace Quarro {

enum class MeleeState { Moving, Attack };

/// Blows with a fist or a melee weapon: a combo of three while standing, with a fighting stance between them, or one
/// swing in passing. The hit boxes find what they land on.
class Melee final : public WeaponAbility {
public:
    Melee();

    /// This attack has landed; the hit boxes set it.
    bool HasBeenHit = false;

    bool IsAttacking() const { return IsActive() && m_State == MeleeState::Attack; }
    bool IsAttackingOnMove() const { return IsAttacking() && m_IsOnMove; }
    /// The step of the standing combo, from 0.
    int AnimationIndex() const { return m_AnimationIndex; }
    /// Whether an attack is at the point where it can land.
    bool CanHit() const;

    /// Fades to the stance.
    void UpdateAnimation() { Play(m_Animation); }

    bool IsConcurrent() const override { return true; }

private:
    bool CanStartAbility() override;
    bool ShouldStopActiveAbility(const Ability& activeAbility) const override;
    void AbilityStarted() override;
    void Update() override;
    void UpdateRotation(float deltaTime) override;
    void AbilityStopped(bool force) override;

    bool IsTriggered() const;
    void StartAttack();
    void AttackOnMove();
    void AttackStanding();
    void PlayAttack(AnimationLayer& layer, std::string_view name, int index);
    void EnterStance();
    void HoldStance();

    MeleeState m_State = MeleeState::Moving;
    bool m_IsOnMove = false;
    int m_AnimationIndex = 0;
    const Items::ItemAnimation* m_AnimationInfo = nullptr;
    StateRef m_AttackState;
    /// In real time: when the last standing attack gave way to the stance.
    double m_LastAttackTime = -Math::Infinity;

    /// The stance, and the seconds spent in it.
    std::shared_ptr<LinearBlend> m_Animation;
    float m_Duration = 0.0f;

    /// Whom the local player turns to.
    Handle<Players::RemotePlayer> m_Target;
    Subscription m_WeaponChanged;
};

} // namespace Quarro
