/*
 * Carries a jump through three clips, each of which hands on to the next by a callback at a set
 * time. The launch clip applies the upward push halfway and starts the glide at its end; ground
 * found during the glide starts the landing, whose clip ends the ability. Meanwhile UpdatePosition
 * keeps the local player moving forward at the speed of the run-up and fits the capsule to the
 * gliding body. The capsule is restored both on landing and on stopping, since a jump can end
 * without a landing.
 */
#include "client/players/abilities/Jump.h"

#include "client/core/Game.h"
#include "client/core/input/MainControls.h"
#include "client/players/abilities/Moving.h"
#include "client/players/movement/ICharacterMovement.h"
#include "client/players/rig/Character.h"
#include "client/world/clips/CommonClips.h"
#include "engine/async/Time.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Quarro {

namespace {

constexpr float FadeSeconds = 0.15f;
constexpr double RecurrenceDelay = 0.2;
/// The room needed above the head, in metres.
constexpr float MinCeilingJumpHeight = 0.5f;

/// Metres per second squared for one physics step, and how much each metre per second of run-up adds.
constexpr float Force = 120.0f;
constexpr float ForcePerSpeed = 8.0f;
/// For this long after take-off the mover lets go of the ground.
constexpr float JumpForceSeconds = 0.25f;
constexpr float MinForwardSpeed = 2.0f;
/// With no ground this near at the end of the glide, the jump becomes a fall.
constexpr float LandingReach = 1.5f;

// Normalised times of the three clips.
constexpr float TakeOffTime = 0.5f;
constexpr float GlideEndTime = 0.95f;
constexpr float LandedTime = 0.35f;

} // namespace

Jump::Jump()
    : Ability({.DefaultStartType = AbilityStartType::ButtonDown,
               .DefaultStopType = AbilityStopType::Manual,
               .DefaultUseRootMotionPosition = AbilityBoolOverride::False,
               .DefaultUseRootMotionRotation = AbilityBoolOverride::True})
{}

void Jump::StartInputRegistration(InputActions& actions)
{
    actions.push_back(&Game::Controls().OnFoot().Jump());
}

void Jump::Start()
{
    m_LaunchClip = CommonClips::LoadNow("ped/jump_launch");
    m_GlideClip = CommonClips::LoadNow("ped/jump_glide");
    m_LandClip = CommonClips::LoadNow("ped/jump_land");
}

bool Jump::CanStartAbility()
{
    // m_LandTime begins at -1, so the first jump is not held back by the delay.
    if (!Owner().IsAbilityTypeActive<Moving>() || Time::Now() <= m_LandTime + RecurrenceDelay)
        return false;
    // A remote player skips the checks of ground, IgnoreJump and headroom.
    return !IsLocalPlayer() || (Mover().IsOnWalkableGround() && !Owner().IgnoreJump &&
                                !Mover().CheckHeight(Character::StandingHeight, MinCeilingJumpHeight));
}

void Jump::AbilityStarted()
{
    // Read before the push, as both the take-off force and the forward speed are derived from it.
    m_StartForce = glm::length(Mover().Velocity());
    Owner().IsClimbAvailable = true;
    StartHeight = Object().Position().y;
    if (IsLocalPlayer())
        Owner().Keys[PadKeys::KEY_JUMP] = true;

    const StateRef launch = Play(m_LaunchClip, FadeSeconds, PlayFrom::Start);
    OnClipTime(launch, TakeOffTime, [this] { ApplyJumpForce(); });
    OnClipTime(launch, 1.0f, [this] { Glide(); });
}

void Jump::UpdatePosition(float /*deltaTime*/)
{
    if (Owner().MainLayer().IsPlaying(m_GlideClip))
        FitCapsuleToBody();
    // Added anew on each call, as it lasts for one update. A run-up of 0.5 is raised to 2, so even
    // a jump from a stand carries forward.
    if (IsLocalPlayer())
        Mover().AddOneUpdateForce(Object().Forward() * std::max(m_StartForce, MinForwardSpeed));
}

void Jump::AbilityStopped(bool /*force*/)
{
    Owner().SetDefaultDimensions();
    m_FoundGround.Reset();
    m_LandTime = Time::Now() + Time::Delta();
}

void Jump::ApplyJumpForce()
{
    Mover().PauseGroundConstraint(JumpForceSeconds);
    // A run-up of 5 m/s gives 120 + 8 * 5 = 160, a jump from a stand 120. The ground constraint is
    // paused first so that it does not hold the character down.
    Mover().AddForce(Axis::Up * (Force + ForcePerSpeed * m_StartForce), ForceMode::Acceleration);
}

void Jump::Glide()
{
    // Listening starts with the glide, so ground found during the launch does not trigger the
    // landing.
    m_FoundGround = Mover().FoundGround.Subscribe([this](const FindGroundResult&) { Land(); });
    OnClipTime(Play(m_GlideClip, FadeSeconds, PlayFrom::Start), GlideEndTime, [this] { EndGlide(); });
}

// If ground is within reach but not yet touched, nothing is done here: the subscription stays and
// Land follows on contact.
void Jump::EndGlide()
{
    // A jump onto something high may have landed before the glide began to listen.
    if (Mover().IsOnWalkableGround())
        Land();
    else if (!Mover().FindGround(LandingReach).HitGround)
        StopAbility();
}

void Jump::Land()
{
    // Dropped first, so that further ground reports cannot restart the landing clip.
    m_FoundGround.Reset();
    if (IsLocalPlayer())
        Owner().UseRootMotionPosition = true;
    Owner().SetDefaultDimensions();
    StopAtClipTime(Play(m_LandClip, FadeSeconds, PlayFrom::Start), LandedTime);
}

void Jump::FitCapsuleToBody()
{
    constexpr float AboveHead = 0.25f;
    constexpr float BelowToes = 0.15f;

    const SceneObject* head = Owner().BoneTransform(Bone::Head);
    const SceneObject* leftToe = Owner().BoneTransform(Bone::LeftToe);
    const SceneObject* rightToe = Owner().BoneTransform(Bone::RightToe);
    if (!head || !leftToe || !rightToe)
        return;
    const float bottom = std::min(leftToe->Position().y, rightToe->Position().y) - BelowToes;
    // Toes at 1.0 and head at 2.0 put the bottom at 0.85 and make the height 1.4. The cap at
    // StandingHeight also keeps the last argument below from going negative.
    const float height = std::min(head->Position().y + AboveHead - bottom, Character::StandingHeight);
    Mover().SetDimensions(Character::DefaultRadius, height, Character::StandingHeight - height);
}

} // namespace Quarro
