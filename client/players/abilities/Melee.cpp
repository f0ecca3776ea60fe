/*
 * Runs melee attacks as a small state machine. A start goes straight into an attack: one in
 * passing plays on the upper body and ends the ability, while a standing one gives way to a stance
 * from which the next can be triggered. The stance runs out after a while, or at once when the
 * player sprints. CanHit combines the state, the clip's hit window and HasBeenHit, which
 * StartAttack clears, so each attack can land anew.
 */
#include "client/players/abilities/Melee.h"

#include "client/core/Game.h"
#include "client/core/input/MainControls.h"
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/players/RemotePlayer.h"
#include "client/players/abilities/Aiming.h"
#include "client/players/abilities/AnimationPlayback.h"
#include "client/players/abilities/Moving.h"
#include "client/players/movement/ICharacterMovement.h"
#include "client/players/rig/Character.h"
#include "client/players/weapons/Weapon.h"
#include "engine/async/Time.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {

namespace {

/// Metres within which an opponent is turned to.
constexpr float MinTargetDistance = 0.5f;
constexpr float MaxTargetDistance = 4.5f;

constexpr int ComboLength = 3;
constexpr double ComboSeconds = 0.3;
/// The share of a standing attack's clip after which the next may begin.
constexpr float AttackEnd = 0.8f;
constexpr float AttackVolume = 0.5f;

constexpr float StanceSeconds = 2.0f;
/// The share of the way between standing and stepping that the stance covers per second.
constexpr float Responsiveness = 5.0f;

} // namespace

Melee::Melee() : WeaponAbility({.DefaultStartType = AbilityStartType::Automatic}) {}

bool Melee::CanHit() const
{
    // Once HasBeenHit is set, this stays false until the next attack, so one swing does not land
    // twice.
    return IsAttacking() && !HasBeenHit && m_AttackState && m_AttackState->IsPlaying() &&
           m_AnimationInfo->IsInHitWindow(m_AttackState->NormalizedTime());
}

bool Melee::CanStartAbility()
{
    if (!Owner().Keys[PadKeys::KEY_FIRE] || Owner().IsAbilityTypeActive<AnimationPlayback>())
        return false;
    const Weapon* weapon = Player().Weapon();
    // Bare hands count as melee; a weapon of another use type keeps the ability from starting.
    return Owner().IsAbilityTypeActive<Moving, Aiming>() &&
           (!weapon || weapon->Info().WeaponType == Items::WeaponUseType::Melee);
}

bool Melee::ShouldStopActiveAbility(const Ability& activeAbility) const
{
    // Moving is kept while the character walks, because the swing in passing plays over it. Aiming
    // is kept too, and other abilities are stopped.
    return activeAbility.Is<Moving>() ? !Owner().IsMoving() : !activeAbility.Is<Aiming>();
}

void Melee::AbilityStarted()
{
    // Built on each start because the clips belong to the current weapon; a weapon change stops
    // the ability. The parameter runs from 0, standing, to 1, stepping forward.
    m_Animation = std::make_shared<LinearBlend>();
    m_Animation->Add(WeaponClip("Idle"), 0.0f);
    m_Animation->Add(WeaponClip("MoveForward"), 1.0f);
    m_WeaponChanged = StopOnWeaponChange();
    StartAttack();
}

void Melee::AbilityStopped(bool /*force*/)
{
    ReleaseUpperBody(std::exchange(m_AttackState, nullptr));
    m_WeaponChanged.Reset();
}

void Melee::Update()
{
    if (IsLocalPlayer())
        Owner().Keys[PadKeys::KEY_SPRINT] = Game::Controls().OnFoot().Sprint().IsPressed();
    // Input is not looked at during an attack, so a local press of fire in that time is not kept
    // for later.
    if (IsAttacking())
        return;

    if (IsTriggered())
        StartAttack();
    else if (Owner().Keys[PadKeys::KEY_SPRINT])
        StopAbility();
    else if (!Owner().IsAbilityTypeActive<Aiming>())
        HoldStance();
}

bool Melee::IsTriggered() const
{
    // The local player's press is read from the controls, a remote one's from the keys that went
    // down.
    if (IsLocalPlayer())
        return Game::Controls().Main().Fire().WasPressedThisFrame();
    return std::ranges::find(Owner().KeysDown, PadKeys::KEY_FIRE) != Owner().KeysDown.end();
}

void Melee::StartAttack()
{
    m_State = MeleeState::Attack;
    HasBeenHit = false;
    if (IsLocalPlayer())
        m_Target = Pools::Players().GetNearest(Object().Position(), MaxTargetDistance);
    if (const Weapon* weapon = Player().Weapon())
        weapon->PlaySound("Attack", AttackVolume);

    // Decided once per attack: a character that stops walking halfway still finishes the swing in
    // passing.
    m_IsOnMove = Owner().IsMoving() && Owner().IsAbilityTypeActive<Moving>();
    if (m_IsOnMove)
        AttackOnMove();
    else
        AttackStanding();
}

void Melee::AttackOnMove()
{
    PlayAttack(Owner().UpperBodyLayer(), "AttackOnMove", 0);
    OnClipTime(m_AttackState, 1.0f, [this] {
        if (Moving& moving = *Owner().GetAbility<Moving>(); moving.IsActive())
            moving.UpdateAnimation();
        StopAbility();
    });
}

void Melee::AttackStanding()
{
    // Counted from the moment the last standing attack gave way to the stance, not from its start.
    // Presses within 0.3 seconds step through 0, 1, 2 and back to 0; a later one begins again at
    // 0. The initial minus infinity makes the first attack step 0.
    const bool continuesCombo = Time::UnscaledNow() - m_LastAttackTime <= ComboSeconds;
    m_AnimationIndex = continuesCombo ? (m_AnimationIndex + 1) % ComboLength : 0;
    PlayAttack(Owner().MainLayer(), "Attack", m_AnimationIndex);
    OnClipTime(m_AttackState, AttackEnd, [this] { EnterStance(); });
}

void Melee::PlayAttack(AnimationLayer& layer, std::string_view name, int index)
{
    m_AnimationInfo = WeaponAnimation(name, index);
    m_AttackState =
        Play(layer, m_AnimationInfo ? m_AnimationInfo->AnimationClip() : nullptr, DefaultFade, PlayFrom::Start);
}

void Melee::EnterStance()
{
    m_State = MeleeState::Moving;
    m_Duration = 0.0f;
    m_LastAttackTime = Time::UnscaledNow();
    // While aiming, the stance clip is not played and HoldStance is not called, so its two seconds
    // do not run either.
    if (!Owner().IsAbilityTypeActive<Aiming>())
        UpdateAnimation();
}

void Melee::HoldStance()
{
    m_Duration += Time::Delta();
    if (m_Duration >= StanceSeconds) {
        StopAbility();
        return;
    }
    const float pace = Owner().IsMoving() ? 1.0f : 0.0f;
    // A frame of 0.02 seconds covers 0.02 * 5 = a tenth of the remaining way, so the change is
    // quick at first and then eases off.
    m_Animation->SetParameter(Math::Lerp(m_Animation->Parameter(), pace, Time::Delta() * Responsiveness));
}

void Melee::UpdateRotation(float deltaTime)
{
    if (m_Target && IsAttacking() && !Owner().IsAbilityTypeActive<Aiming>()) {
        const Vec3 towardsTarget = m_Target->Object().Position() - Object().Position();
        const float distance = glm::length(towardsTarget);
        // Nearer than the minimum, the direction swings wildly with small movements and has no
        // meaning at zero, so the ordinary rotation takes over.
        if (distance >= MinTargetDistance && distance <= MaxTargetDistance) {
            Mover().RotateTowards(towardsTarget, RotationSpeed * deltaTime);
            return;
        }
    }
    Ability::UpdateRotation(deltaTime);
}

} // namespace Quarro
