/*
 * Drives locomotion by sliding the parameter of a clip blend towards a target speed between 0 and
 * 1. There is one blend for standing, rebuilt from the model's walk style when the model changes,
 * and one for crouching; CurrentAnimation picks between them. Each Update reads the local player's
 * held keys, derives TargetSpeed from keys and movement direction, and moves the current blend
 * part of the way there. A change of crouch while the ability is active fades to the other blend.
 */
#include "client/players/abilities/Moving.h"

#include "client/core/Game.h"
#include "client/core/input/DeviceInput.h"
#include "client/core/input/MainControls.h"
#include "client/players/abilities/Aiming.h"
#include "client/players/abilities/AnimationPlayback.h"
#include "client/players/abilities/Crouch.h"
#include "client/players/abilities/Melee.h"
#include "client/players/abilities/MoveToPoint.h"
#include "client/players/abilities/Reload.h"
#include "client/players/abilities/SimpleMoveToPoint.h"
#include "client/players/movement/ICharacterMovement.h"
#include "client/players/rig/Character.h"
#include "client/world/clips/CommonClips.h"
#include "client/world/clips/WalkStyle.h"
#include "client/world/definitions/PedDefinition.h"
#include "engine/async/Time.h"

namespace Quarro {

namespace {

constexpr float WalkThreshold = 0.35f;
// Also the scale of unsprinted movement in UpdateTargetSpeed, so a direction of length 1 lands
// exactly on the run clip.
constexpr float RunThreshold = 0.65f;
constexpr float FullSpeed = 1.0f;
/// The share of the way to the target speed that is covered per second.
constexpr float Responsiveness = 4.0f;

} // namespace

Moving::Moving() : Ability({.DefaultUseRootMotionRotation = AbilityBoolOverride::False}) {}

void Moving::UpdateAnimation()
{
    Play(CurrentAnimation());
}

void Moving::Start()
{
    BuildStandAnimation();
    // Built once and not on a model change, since these clips do not come from the walk style.
    m_CrouchAnimation->Add(CommonClips::LoadNow("ped/weapon_crouch"), 0.0f);
    m_CrouchAnimation->Add(CommonClips::LoadNow("ped/guncrouchfwd"), FullSpeed);
    m_ModelChanged = Owner().OnModelChanged.Subscribe([this] {
        // Someone who sits in a car, say, must not get up because their clothes change.
        const bool isShowing = m_StandAnimation->IsActive();
        // Puts a new object in m_StandAnimation, so whether the old one was showing has to be
        // asked before.
        BuildStandAnimation();
        if (isShowing)
            Play(m_StandAnimation);
    });
}

bool Moving::CanStartAbility()
{
    if (Owner().IsAbilityTypeActive<Melee, Aiming, Reload>())
        return false;
    const auto* playback = Owner().GetAbility<AnimationPlayback>();
    // A playback on the upper body leaves the legs free, so the character may walk under it.
    return !playback->IsActive() || playback->IsUpperBody();
}

bool Moving::ShouldStopActiveAbility(const Ability& activeAbility) const
{
    // These four may go on alongside locomotion; any other active ability is stopped.
    return !activeAbility.Is<Crouch, AnimationPlayback, MoveToPoint, SimpleMoveToPoint>();
}

void Moving::AbilityStarted()
{
    // A remote player is placed by its sync records.
    Owner().UseRootMotionPosition = !Owner().IsRemote();
    UpdateTargetSpeed();
    // Set outright, not eased, so a character that is already running does not start from the idle
    // pose.
    m_StandAnimation->SetParameter(TargetSpeed);
    Owner().IsClimbAvailable = false;
    if (Owner().Movement())
        Mover().AdjustToGround();
    UpdateAnimation();
    if (auto* crouch = Owner().GetAbility<Crouch>())
        m_CrouchChanged = crouch->OnStateChange.Subscribe([this](bool) { UpdateAnimation(); });
}

void Moving::Update()
{
    // Comes before UpdateTargetSpeed, which reads the sprint key that this fills in.
    if (IsLocalPlayer())
        ReadHeldKeys();
    UpdateTargetSpeed();
    LinearBlend& blend = *CurrentAnimation();
    // A frame of 0.02 seconds covers 0.08 of the gap: from 0 towards 0.65 the first step is 0.052.
    blend.SetParameter(Math::Lerp(blend.Parameter(), TargetSpeed, Time::Delta() * Responsiveness));
}

void Moving::AbilityStopped(bool /*force*/)
{
    // Otherwise a later change of crouch would play the locomotion blend over whatever ability has
    // taken over.
    m_CrouchChanged.Reset();
}

void Moving::BuildStandAnimation()
{
    const WalkStyle& style = *Owner().ModelInfo().WalkStyle;
    const auto blend = std::make_shared<LinearBlend>();
    blend->Add(style.GetAnimationClip(MovingAnimation::Idle), 0.0f);
    blend->Add(style.GetAnimationClip(MovingAnimation::Walk), WalkThreshold);
    blend->Add(style.GetAnimationClip(MovingAnimation::Run), RunThreshold);
    blend->Add(style.GetAnimationClip(MovingAnimation::Sprint), FullSpeed);
    // Carries the current pace over, so a model change in mid-run does not drop to idle. It needs
    // a blend to exist already, even on the first call from Start.
    blend->SetParameter(m_StandAnimation->Parameter());
    m_StandAnimation = blend;
}

void Moving::ReadHeldKeys()
{
    PadKeyStates& keys = Owner().Keys;
    // Or-ing adds to keys that were set elsewhere; a released button does not clear its key here.
    keys[PadKeys::KEY_CROUCH] |= Game::Input().GetButton("Crouch");
    keys[PadKeys::KEY_SPRINT] |= Game::Controls().OnFoot().Sprint().IsPressed();
    keys[PadKeys::KEY_WALK] |= Game::Input().GetButton("Walk");
    keys[PadKeys::KEY_SECONDARY_ATTACK] |= Game::Input().GetButton("Secondary Attack");
}

void Moving::UpdateTargetSpeed()
{
    if (!Owner().Player() || !Owner().IsMoving())
        TargetSpeed = 0.0f;
    else if (IsCrouching() || Owner().Keys[PadKeys::KEY_SPRINT])
        TargetSpeed = FullSpeed;
    else
        TargetSpeed = RunThreshold * glm::length(Owner().MovementDirection);
}

bool Moving::IsCrouching() const
{
    return Owner().IsAbilityTypeActive<Crouch>();
}

const std::shared_ptr<LinearBlend>& Moving::CurrentAnimation() const
{
    return IsCrouching() ? m_CrouchAnimation : m_StandAnimation;
}

} // namespace Quarro
