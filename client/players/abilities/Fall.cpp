/*
 * Plays a gliding clip from the moment the ground is lost, then a landing clip whose end stops the
 * ability. The switch is driven by the mover's ground event, not by polling.
 */
#include "client/players/abilities/Fall.h"

#include "client/players/movement/ICharacterMovement.h"
#include "client/players/rig/Character.h"
#include "client/world/clips/CommonClips.h"

namespace Quarro {

namespace {

/// A drop of less than this, in metres, is only a step down.
constexpr float MinFallHeight = 0.2f;

} // namespace

Fall::Fall() : Ability({.DefaultUseRootMotionRotation = AbilityBoolOverride::False}) {}

void Fall::Start()
{
    m_FallDownClip = CommonClips::LoadNow("ped/FALL_glide");
    m_FallEndClip = CommonClips::LoadNow("ped/fall_land");
}

bool Fall::CanStartAbility()
{
    // With ground 0.15 below nothing starts; with the nearest 0.5 below it does.
    return !Mover().IsOnGround() && !Mover().FindGround(MinFallHeight).HitGround;
}

void Fall::AbilityStarted()
{
    Owner().UseRootMotionPosition = IsLocalPlayer();
    Play(m_FallDownClip);
    m_FoundGround = Mover().FoundGround.Subscribe([this](const FindGroundResult&) { Land(); });
}

void Fall::UpdatePosition(float deltaTime)
{
    // The base update is skipped in the air and resumes on the ground, for the landing clip.
    if (Mover().IsOnGround())
        Ability::UpdatePosition(deltaTime);
}

void Fall::AbilityStopped(bool /*force*/)
{
    Owner().IsClimbAvailable = false;
    m_FoundGround.Reset();
}

void Fall::Land()
{
    // Dropped at the first contact, so a second one can't restart the landing clip.
    m_FoundGround.Reset();
    Owner().UseRootMotionRotation = true;
    StopAtClipTime(Play(m_FallEndClip, 0.0f, PlayFrom::Start));
}

} // namespace Quarro
