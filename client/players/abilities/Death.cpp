#include "client/players/abilities/Death.h"

#include "client/players/LocalPlayer.h"
#include "client/players/rig/Character.h"
#include "client/world/clips/CommonClips.h"
#include "engine/async/Wait.h"

namespace Quarro {

namespace {

constexpr float RespawnSeconds = 4.0f;

} // namespace

// Root motion is off for someone who dies in a jump, and input would then drag the body about.
Death::Death()
    : Ability({.DefaultStartType = AbilityStartType::Manual,
               .DefaultStopType = AbilityStopType::Manual,
               .DefaultUsePositionInput = false,
               .DefaultUseRotationInput = false})
{}

void Death::AbilityStarted()
{
    Play(CommonClips::LoadNow("ped/ko_shot_front"), DefaultFade, PlayFrom::Start);
    if (IsLocalPlayer())
        Owner().Start(Respawn());
}

Routine Death::Respawn()
{
    co_await Wait::Seconds(RespawnSeconds);
    StopAbility();
    dynamic_cast<Players::LocalPlayer&>(*Owner().Player()).RequestSpawn();
}

} // namespace Quarro
