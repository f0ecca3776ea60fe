/*
 * Lowers the capsule while active and raises an event at each change of stance. The same input
 * action starts and stops it, so a minimum duration separates the two for the local player. Both
 * directions are refused while Fire is active.
 */
#include "client/players/abilities/Crouch.h"

#include "client/core/Game.h"
#include "client/core/input/MainControls.h"
#include "client/players/Player.h"
#include "client/players/abilities/Aiming.h"
#include "client/players/abilities/Fire.h"
#include "client/players/abilities/Moving.h"
#include "client/players/movement/ICharacterMovement.h"
#include "client/players/rig/Character.h"
#include "engine/async/Time.h"

namespace Quarro {

namespace {

constexpr float CrouchedHeight = 1.2f;
/// One press reaches the start handler and then the stop handler; this keeps it from ending what it began.
constexpr double ShortestCrouchSeconds = 0.1;

} // namespace

Crouch::Crouch()
    : Ability({.DefaultStartType = AbilityStartType::ButtonDown, .DefaultStopType = AbilityStopType::ButtonDown})
{}

void Crouch::StartInputRegistration(InputActions& actions)
{
    actions.push_back(&Game::Controls().OnFoot().Crouch());
}

void Crouch::StopInputRegistration(InputActions& actions)
{
    StartInputRegistration(actions);
}

bool Crouch::CanStartAbility()
{
    // Needs a character with a player, as the last test reads it. Holding the photo camera rules
    // crouching out.
    return Mover().IsOnWalkableGround() && Owner().IsAbilityTypeActive<Moving, Aiming>() &&
           !Owner().IsAbilityTypeActive<Fire>() && !Owner().Player()->UseCamera();
}

void Crouch::AbilityStarted()
{
    if (IsLocalPlayer()) {
        Owner().Keys[PadKeys::KEY_CROUCH] = true;
        m_StartTime = Time::UnscaledNow();
    }
    Mover().SetHeight(CrouchedHeight);
    OnStateChange.Raise(true);
}

bool Crouch::CanStopAbility() const
{
    // Fire picks its clips by stance, so the stance is held until the shot is over.
    if (Owner().IsAbilityTypeActive<Fire>())
        return false;
    // A press 0.05 s after the start is ignored and one at 0.1 s ends the crouch. Other players'
    // characters have no minimum.
    return !IsLocalPlayer() || Time::UnscaledNow() - m_StartTime >= ShortestCrouchSeconds;
}

void Crouch::AbilityStopped(bool /*force*/)
{
    Mover().SetHeight(Character::StandingHeight);
    OnStateChange.Raise(false);
}

} // namespace Quarro
