/*
 * Turns a character towards an aim point, holds its weapon there by bending the spine, and strafes
 * or rolls it meanwhile. A start builds the movement blends and takes up the weapon; each Update
 * then refreshes the target, the pose and the legs, and LateUpdate hands the solver its axis and
 * target. The target, the distance to what lies before it and the blocked flag are shared by these
 * steps, so UpdateTarget has to run before UpdateAnimation. For the local player the camera
 * supplies the target, and the camera offsets and the page's HUD are changed with the weapon and
 * put back when it is lowered.
 */
#include "client/players/abilities/Aiming.h"

#include "client/core/Game.h"
#include "client/core/input/MainControls.h"
#include "client/core/page/WebViewSystem.h"
#include "client/interface/camera/MainCamera.h"
#include "client/players/RemotePlayer.h"
#include "client/players/abilities/Crouch.h"
#include "client/players/abilities/Fire.h"
#include "client/players/abilities/Melee.h"
#include "client/players/abilities/Moving.h"
#include "client/players/abilities/Reload.h"
#include "client/players/movement/ICharacterMovement.h"
#include "client/players/rig/Character.h"
#include "client/players/weapons/Weapon.h"
#include "engine/animation/AimIK.h"
#include "engine/async/Time.h"
#include "engine/base/Text.h"
#include "engine/physics/Queries.h"
#include "engine/render/Camera.h"

namespace Quarro {

namespace {

/// Metres.
constexpr float LookDistance = 10.0f;
constexpr float BlockedDistance = 1.0f;
/// As a share of the body's height.
constexpr float ChestHeight = 0.75f;
/// Degrees, for each bone.
constexpr float BendLimit = 25.0f;

/// The share of the way to the input that the strafing blend covers per second.
constexpr float Responsiveness = 5.0f;
constexpr float RollInput = 0.5f;

/// Where the camera goes, in metres.
constexpr float StandingViewHeight = 1.95f;
constexpr float CrouchedViewHeight = 1.6f;
constexpr float ShoulderOffset = 0.5f;
constexpr float ShoulderDistance = 1.5f;
constexpr float ViewfinderDistance = -0.15f;

} // namespace

// With an automatic stop the rig asks CanStopAbility in every frame, so aiming ends by itself once
// the button is up and Fire is over.
Aiming::Aiming() : WeaponAbility({.DefaultStopType = AbilityStopType::Automatic}) {}

void Aiming::SetTarget(Vec3 position, Vec3 direction)
{
    m_CameraPosition = position;
    // The direction must have unit length for the target to lie LookDistance away.
    m_Target = position + direction * LookDistance;
}

void Aiming::SetSpread(float spread)
{
    m_Spread = spread;
    WebViewSystem::ExecuteJavaScript(fmt::format("interface('Hud').setAimDispersion({})", Text::FromFloat(spread)));
}

bool Aiming::IsRolling() const
{
    // A roll that has played out may still be the active state, so its time is checked as well.
    return m_RollState && m_RollState->IsActive() && m_RollState->NormalizedTime() < 1.0f;
}

AimIK& Aiming::Solver()
{
    // A weapon may ask before the rig's first frame.
    if (!m_AimIK) {
        m_AimIK = &Object().AddComponent<AimIK>();
        // Stays off until UpdatePose finds enough room in front of the character.
        m_AimIK->SetEnabled(false);
    }
    return *m_AimIK;
}

void Aiming::Start()
{
    SetUpSolver();
    m_ModelChanged = Owner().OnModelChanged.Subscribe([this] { SetUpSolver(); });
}

void Aiming::SetUpSolver()
{
    // This runs again whenever the model changes: the old bones must go, or the chain would hold
    // both sets.
    Solver().Chain.clear();
    for (const Bone bone : {Bone::LowerSpine, Bone::UpperSpine, Bone::Neck})
        Solver().Chain.push_back({Owner().BoneTransform(bone), BendLimit});
}

bool Aiming::IsAimHeld() const
{
    return Owner().Keys[PadKeys::KEY_HANDBRAKE] || IsMobileAimMode;
}

bool Aiming::HasSights() const
{
    return Player().UseInstantHitWeapon() || Player().UseCamera();
}

bool Aiming::IsWeaponBusy() const
{
    return Owner().IsAbilityTypeActive<Fire, Reload>();
}

bool Aiming::CanStartAbility()
{
    // Fire brings aiming up without the button; otherwise the button must be held while Melee or
    // Moving is active.
    if (!Owner().IsAbilityTypeActive<Fire>() && !(IsAimHeld() && Owner().IsAbilityTypeActive<Melee, Moving>()))
        return false;
    // Otherwise holding the button with an empty weapon would start aiming only for Update to end
    // it again.
    return !Player().UseInstantHitWeapon() || Player().Weapon()->IsLoaded();
}

bool Aiming::ShouldStopActiveAbility(const Ability& activeAbility) const
{
    // Crouch is ended only for a camera, while Melee and Fire may go on beside aiming. Any other
    // active ability, such as Moving, is stopped.
    return activeAbility.Is<Crouch>() ? Player().UseCamera() : !activeAbility.Is<Melee, Fire>();
}

bool Aiming::CanStopAbility() const
{
    return !IsAimHeld() && !Owner().IsAbilityTypeActive<Fire>();
}

void Aiming::AbilityStarted()
{
    BuildMovementAnimations();
    if (!Owner().GetAbility<Melee>()->IsAttacking()) {
        UpdateTarget();
        UpdateAnimation();
        TakeUpWeapon();
    }

    // Both subscriptions last for one spell of aiming. AbilityStopped drops them; otherwise every
    // start would add another pair.
    m_WhileActive.push_back(Owner().GetAbility<Crouch>()->OnStateChange.Subscribe([this](bool isCrouching) {
        if (isCrouching)
            ReleaseUpperBody(m_AimingState);
    }));
    m_WhileActive.push_back(
        Player().Items().OnActiveWeaponChange.Subscribe([this](const Items::WeaponInfo*) { OnActiveWeaponChange(); }));
}

void Aiming::AbilityStopped(bool /*force*/)
{
    // Melee can outlast aiming, and between attacks it then has to play its own clips again in
    // place of the ones played here.
    if (Melee& melee = *Owner().GetAbility<Melee>(); melee.IsActive() && !melee.IsAttacking())
        melee.UpdateAnimation();
    LowerWeapon();
    m_WhileActive.clear();
}

void Aiming::BuildMovementAnimations()
{
    // In the blend's plane x points right and y forward, matching what StrafeInput returns.
    m_StandMovementAnimation = std::make_shared<DirectionalBlend>();
    m_StandMovementAnimation->Add(WeaponClip("Idle"), {0.0f, 0.0f});
    m_StandMovementAnimation->Add(WeaponClip("MoveForward"), {0.0f, 1.0f});
    m_StandMovementAnimation->Add(WeaponClip("MoveBack"), {0.0f, -1.0f});
    m_StandMovementAnimation->Add(WeaponClip("MoveLeft"), {-1.0f, 0.0f});
    m_StandMovementAnimation->Add(WeaponClip("MoveRight"), {1.0f, 0.0f});

    // It has no sideways clips: while the weapon is not busy, Update gives the sideways input to
    // Roll instead.
    m_CrouchMovementAnimation = std::make_shared<DirectionalBlend>();
    m_CrouchMovementAnimation->Add(WeaponClip("CrouchIdle"), {0.0f, 0.0f});
    m_CrouchMovementAnimation->Add(WeaponClip("CrouchMoveForward"), {0.0f, 1.0f});
    m_CrouchMovementAnimation->Add(WeaponClip("CrouchMoveBack"), {0.0f, -1.0f});
}

void Aiming::OnActiveWeaponChange()
{
    // This stop is not forced, so it is refused while the button is held or Fire is active; aiming
    // then goes on with the new weapon.
    if (!StopAbility())
        TakeUpWeapon();
}

void Aiming::TakeUpWeapon()
{
    // Without sights the ability still runs, for strafing and turning, but with the solver off and
    // the normal view.
    if (!HasSights()) {
        LowerWeapon();
        return;
    }

    Solver().Target = m_Target;
    Solver().AimTransform = &Player().Weapon()->Object();
    if (!IsLocalPlayer())
        return;

    UpdateCamera();
    if (!Player().UseCamera())
        m_Viewfinder.reset();
    else if (!m_Viewfinder)
        m_Viewfinder.emplace(Object());
    // The flag lets the page be told once, however often the weapon is taken up before
    // RestoreView.
    if (!std::exchange(m_HasView, true))
        WebViewSystem::ExecuteJavaScript("interface('Hud').setAim(true)");
}

void Aiming::LowerWeapon()
{
    ReleaseUpperBody(m_AimingState);
    Solver().SetEnabled(false);
    m_IsBlocked = false;
    RestoreView();
}

void Aiming::Update()
{
    // The rig updates an ability once more in the frame in which it stops by itself.
    if (!IsActive())
        return;
    // An empty weapon ends aiming, by force because a held button would refuse an ordinary stop.
    // Fire and Reload are left to finish first.
    if (HasSights() && !IsWeaponBusy() && !Player().Weapon()->IsLoaded()) {
        StopAbility(true);
        return;
    }

    Vec2 input = StrafeInput();
    UpdateTarget();
    UpdateAnimation();
    // The exchange takes the sideways part out of the input before the blend sees it, so a
    // crouched character rolls rather than strafes.
    if (IsCrouching() && !IsWeaponBusy())
        Roll(std::exchange(input.x, 0.0f));

    DirectionalBlend& legs = IsCrouching() ? *m_CrouchMovementAnimation : *m_StandMovementAnimation;
    // At 60 frames a second each frame covers 5/60, about 8 percent, of what is left, so the legs
    // ease into a new direction.
    legs.SetParameter(Math::Lerp(legs.Parameter(), input, Time::Delta() * Responsiveness));
    if (IsLocalPlayer())
        m_Spread = Math::Lerp(m_Spread, RestingSpread, Time::Delta());
}

Vec2 Aiming::StrafeInput() const
{
    if (!Owner().IsMoving())
        return Vec2(0.0f);
    // A remote player's horizontal value runs the opposite way, hence the sign.
    if (const auto* remote = dynamic_cast<const Players::RemotePlayer*>(&Player()))
        return {-remote->HorizontalMovement, remote->VerticalMovement};
    return {Game::Controls().Main().MoveX().ReadFloat(), Game::Controls().OnFoot().MoveY().ReadFloat()};
}

void Aiming::UpdateTarget()
{
    // For anyone else the target stays as SetTarget last left it.
    if (IsLocalPlayer()) {
        const SceneObject& camera = MainCamera::Get().RenderCamera().Object();
        SetTarget(camera.Position(), camera.Forward());
    }

    // The ray starts at the chest, 1.35 m up for a height of 1.8 m, and not at the camera, which
    // may see past an obstacle close to the body. A miss counts as the full LookDistance and so
    // never as blocked.
    const Vec3 chest = Object().Position() + Axis::Up * ChestHeight * Mover().Height();
    const std::optional<RayHit> hit =
        Physics::CastRay(chest, m_Target - chest, LookDistance,
                         {.Layers = Mover().CollisionLayers(), .HitTriggers = false, .IgnoredBody = &Owner().Body()});
    m_TargetHitDistance = hit ? hit->Distance : LookDistance;
}

void Aiming::UpdateAnimation()
{
    // Any clip played now could cut the roll short.
    if (IsRolling())
        return;
    if (HasSights() && !(IsCrouching() && Owner().IsMoving()))
        UpdatePose();
    UpdateLegs();
}

void Aiming::UpdatePose()
{
    // A wall at 0.8 m switches the solver off and releases the upper body; at 1.2 m both may come
    // back.
    m_IsBlocked = m_TargetHitDistance <= BlockedDistance;
    Solver().SetEnabled(!m_IsBlocked);
    if (m_IsBlocked) {
        ReleaseUpperBody(m_AimingState);
        return;
    }

    const ClipRef pose = StanceClip("Aiming");
    // The clips of Fire and Reload are not replaced, and a pose that is already playing is not
    // started anew in every frame.
    if (IsWeaponBusy() || (m_AimingState && m_AimingState->IsActive() && StanceLayer().IsPlaying(pose)))
        return;
    m_AimingState = Play(StanceLayer(), pose, DefaultFade, IsCrouching() ? PlayFrom::Current : PlayFrom::Start);
}

void Aiming::UpdateLegs()
{
    // A reload that lost its clip would leave the weapon empty for good.
    if (Owner().GetAbility<Reload>()->HasMainLayer())
        return;

    const Fire& fire = *Owner().GetAbility<Fire>();
    if (IsCrouching()) {
        // Crouched and still, the aiming pose is kept and the blend is not played over it. Moving,
        // being blocked or having no sights brings the blend back, unless Fire is active.
        const bool holdsPose = HasSights() && !m_IsBlocked && !Owner().IsMoving();
        if (!holdsPose && !fire.IsActive())
            Play(m_CrouchMovementAnimation);
    } else if (!Owner().GetAbility<Melee>()->IsAttacking() && fire.State() != FireState::ButtKick) {
        Play(m_StandMovementAnimation);
    }
}

void Aiming::Roll(float sideways)
{
    // The input has to exceed the threshold: 0.5 does nothing, 0.6 rolls right and -0.6 rolls
    // left.
    if (std::abs(sideways) <= RollInput)
        return;
    m_RollState = Play(WeaponClip(sideways > 0.0f ? "CrouchRollRight" : "CrouchRollLeft"));
    // Play continues from the current time by default, so a roll clip that has already run out
    // must be rewound to be seen again.
    if (m_RollState && m_RollState->NormalizedTime() >= 1.0f)
        m_RollState->SetNormalizedTime(0.0f);
}

void Aiming::UpdateRotation(float /*deltaTime*/)
{
    // Sets the rotation outright, with no limit per second, so the body does not trail behind the
    // aim.
    Mover().SetRotation(Owner().GetTargetRotation(m_Target));
}

void Aiming::LateUpdate()
{
    if (!HasSights())
        return;
    // The pose holds the weapon straight ahead, whichever way the weapon's own axes lie.
    Solver().AimAxis = Player().Weapon()->Object().InverseTransformDirection(Object().Forward());
    // The target moves after the weapon is taken up, so the solver is given it afresh in every
    // frame.
    Solver().Target = m_Target;
    if (IsLocalPlayer())
        UpdateCamera();
}

void Aiming::UpdateCamera() const
{
    MainCamera& camera = MainCamera::Get();
    camera.TargetHeightOffset = IsCrouching() ? CrouchedViewHeight : StandingViewHeight;
    camera.TargetLocalOffset = Player().UseCamera() ? Vec3(0.0f) : Axis::Right * ShoulderOffset;
    camera.Distance = Player().UseCamera() ? ViewfinderDistance : ShoulderDistance;
}

void Aiming::RestoreView()
{
    // Only the local player ever sets the flag, so lowering a remote player's weapon leaves the
    // camera and page alone, and a second call does nothing.
    if (!std::exchange(m_HasView, false))
        return;
    WebViewSystem::ExecuteJavaScript("interface('Hud').setAim(false)");
    // The weapon may be lowered when there is no camera, hence the lookup that can come back
    // empty.
    if (MainCamera* camera = MainCamera::Find()) {
        camera->ResetTargetOffsetToDefault();
        camera->ResetDistanceToDefault();
    }
    m_Viewfinder.reset();
}

} // namespace Quarro
