/*
 * Runs one attack at a time: a shot, a photo, or a blow with the weapon when something is too
 * close to aim. It relies on Aiming, which it starts if necessary, for the blocked test and for
 * the local player's line of fire; other players' shots use the points given to ReplayShot. A shot
 * ends in FinishShot, which either queues another within the same run or stops and may start
 * Reload.
 */
#include "client/players/abilities/Fire.h"

#include "client/core/Game.h"
#include "client/core/input/MainControls.h"
#include "client/players/Player.h"
#include "client/players/abilities/Aiming.h"
#include "client/players/abilities/Crouch.h"
#include "client/players/abilities/Moving.h"
#include "client/players/abilities/Reload.h"
#include "client/players/rig/Character.h"
#include "client/players/weapons/Weapon.h"
#include "engine/async/Time.h"

namespace Quarro {

namespace {

constexpr float SpreadAfterShot = 2.0f;

} // namespace

Fire::Fire() : WeaponAbility({.DefaultStartType = AbilityStartType::Automatic}) {}

bool Fire::CanHit() const
{
    const StateRef& playing = Owner().MainLayer().Current();
    // True only inside the clip's hit window and until HasBeenHit is set, so one kick counts once
    // at most.
    return m_State == FireState::ButtKick && !HasBeenHit && m_AnimationInfo && playing &&
           m_AnimationInfo->IsInHitWindow(playing->NormalizedTime());
}

void Fire::ReplayShot(Vec3 origin, Vec3 target)
{
    // Stands in for the fire key. If the start is refused, say during the shot delay, the flag
    // stays set for a later attempt.
    m_HasBulletSync = true;
    m_NetworkOrigin = origin;
    m_NetworkTarget = target;
    StartAbility();
}

Aiming& Fire::Aim() const
{
    return *Owner().GetAbility<Aiming>();
}

bool Fire::CanStartAbility()
{
    const bool isTriggered = IsLocalPlayer() ? Owner().Keys[PadKeys::KEY_FIRE] : m_HasBulletSync;
    if (!isTriggered || Time::Now() <= m_ShotDelay)
        return false;

    const bool isAiming = Aim().IsActive() && !Aim().IsRolling();
    // Photos need an active aim, whereas a firearm may also be fired from Moving, since
    // AbilityStarted then raises it first.
    if (Player().UseCamera())
        return IsLocalPlayer() && isAiming && Player().Weapon()->AmmoInClip > 0;
    return Player().UseInstantHitWeapon() && (isAiming || Owner().IsAbilityTypeActive<Moving>()) &&
           Player().Weapon()->IsLoaded() && !Owner().IsAbilityTypeActive<Reload>();
}

bool Fire::ShouldStopActiveAbility(const Ability& activeAbility) const
{
    return !activeAbility.Is<Aiming, Crouch>();
}

void Fire::AbilityStarted()
{
    m_RequestReload = false;
    m_WeaponChanged = StopOnWeaponChange();

    // Read before Aiming is started, because afterwards it could no longer tell that the weapon
    // was down. IsBlocked is asked only after that start.
    const bool needRaiseHands = !Aim().IsActive();
    if (needRaiseHands)
        Aim().StartAbility();
    if (Aim().IsBlocked()) {
        ButtKick();
        return;
    }

    m_State = FireState::Shot;
    if (needRaiseHands)
        RaiseWeapon();
    else if (Player().UseCamera())
        TakePhoto();
    else
        StartFire();
}

void Fire::Update()
{
    // A kick is exempt, since being blocked is what caused it.
    if (Aim().IsBlocked() && m_State != FireState::ButtKick) {
        StopAbility();
        return;
    }
    if (IsLocalPlayer())
        Owner().Keys[PadKeys::KEY_FIRE] = true;
    // Serves held fire: FinishShot sets the request, and the ability stays active until the delay
    // has passed.
    if (m_RequestShot && Time::Now() > m_ShotDelay) {
        m_RequestShot = false;
        StartFire();
    }
}

void Fire::AbilityStopped(bool /*force*/)
{
    ReleaseUpperBody(std::exchange(m_AnimationState, nullptr));
    m_State = FireState::None;
    m_HasBulletSync = false;
    m_RequestShot = false;
    m_WeaponChanged.Reset();
}

void Fire::RaiseWeapon()
{
    m_AnimationState = Play(StanceLayer(), StanceClip("AimingStart"), DefaultFade, PlayFrom::Start);
    // The shot leaves only when the raising clip has finished.
    OnClipTime(m_AnimationState, 1.0f, [this] { StartFire(); });
}

void Fire::StartFire()
{
    if (IsCrouching())
        Play(StanceClip("Aiming"));
    m_AnimationState = Play(Owner().UpperBodyLayer(), StanceClip("Fire"), 0.0f, PlayFrom::Start);

    if (IsLocalPlayer()) {
        Aim().SetSpread(SpreadAfterShot);
        Player().Weapon()->Shot(Aim().CameraPosition(), Aim().Target());
    } else {
        Player().Weapon()->Shot(m_NetworkOrigin, m_NetworkTarget);
    }
    // The delay begins at the end of this clip, not at the shot: a clip of 0.2 s and a delay of
    // 0.3 s put at least 0.5 s between shots.
    OnClipTime(m_AnimationState, 1.0f, [this] { FinishShot(); });
}

void Fire::FinishShot()
{
    Weapon& weapon = *Player().Weapon();
    DelayNextShot();
    if (IsLocalPlayer() && Game::Controls().Main().Fire().IsPressed() && weapon.IsLoaded()) {
        m_RequestShot = true;
        return;
    }

    // Stops first, because CanStartAbility and Reload exclude each other and the upper body has to
    // be released before reloading begins.
    StopAbility();
    if (m_RequestReload)
        weapon.AmmoInClip = 0;
    if (weapon.AmmoInClip <= 0 && weapon.HasStock())
        Owner().StartAbility<Reload>();
}

void Fire::ButtKick()
{
    m_State = FireState::ButtKick;
    HasBeenHit = false;
    m_AnimationInfo = WeaponAnimation(IsCrouching() ? "CrouchButtKick" : "ButtKick");
    StopAtClipTime(Play(StanceClip("ButtKick"), DefaultFade, PlayFrom::Start));
}

void Fire::TakePhoto()
{
    Viewfinder::TakePhoto();
    Player().Weapon()->Shot(Aim().CameraPosition(), Aim().Target());
    DelayNextShot();
    // No clip is waited for, so a photo starts and ends within AbilityStarted.
    StopAbility();
}

void Fire::DelayNextShot()
{
    m_ShotDelay = Time::Now() + Player().Weapon()->Info().ShotDelay;
}

} // namespace Quarro
