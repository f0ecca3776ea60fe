/*
 * Walks a character to a target by setting the pace of the standing blend and turning it towards
 * the point. Both SetTarget overloads end in Walk, which stores the request and starts the
 * ability. Update then follows a moving parent, finds the ground below the target and either stops
 * or sets the pace anew. Whatever ends the walk, AbilityStopped reports m_Success through the
 * callback, unless RemoveTarget has cleared it.
 */
#include "client/players/abilities/MoveToPoint.h"

#include "client/core/Game.h"
#include "client/core/helpers/Utils.h"
#include "client/core/input/MainControls.h"
#include "client/players/RemotePlayer.h"
#include "client/players/abilities/Moving.h"
#include "client/players/movement/ICharacterMovement.h"
#include "client/players/rig/Character.h"
#include "engine/scene/SceneObject.h"

#include <cmath>
#include <utility>

namespace Quarro {

namespace {

constexpr float ArrivalDistance = 0.15f;
constexpr float ArrivalHeight = 2.0f;
/// A remote player goes where its records say, so it has arrived when it comes to rest near the point.
constexpr float RemoteArrivalDistance = 1.0f;
constexpr float RemoteArrivalSpeed = 0.1f;
/// The local player slows down from this far away, to this pace.
constexpr float SlowingDistance = 2.5f;
constexpr float SlowestPace = 0.3f;

} // namespace

MoveToPoint::MoveToPoint()
    : Ability({.DefaultStartType = AbilityStartType::Manual,
               .DefaultStopType = AbilityStopType::Manual,
               .DefaultUseGravity = AbilityBoolOverride::True})
{}

void MoveToPoint::SetTarget(Vec3 position, float speed, bool findHeight, float findHeightOffset, Callback callback)
{
    // A parent left from an earlier walk would make Update overwrite the new position.
    m_TargetParent.Reset();
    Walk(position, speed, {findHeight, findHeightOffset}, std::move(callback));
}

void MoveToPoint::SetTarget(SceneObject& parent, Vec3 position, float speed, bool findHeight, float findHeightOffset,
                            Callback callback)
{
    m_TargetParent = &parent;
    // Kept in the parent's space, so that Update can work out the world position again after the
    // parent has moved or turned.
    m_TargetLocalPosition = parent.InverseTransformPoint(position);
    Walk(position, speed, {findHeight, findHeightOffset}, std::move(callback));
}

void MoveToPoint::RemoveTarget()
{
    // Cleared before the stop, because AbilityStopped calls whatever callback it finds.
    m_Callback = nullptr;
    StopAbility();
}

void MoveToPoint::AbilityStarted()
{
    m_Success = false;
    Play(Owner().GetAbility<Moving>()->StandAnimation());
}

void MoveToPoint::Update()
{
    if (m_TargetParent)
        m_TargetPosition = m_TargetParent->TransformPoint(m_TargetLocalPosition);
    const std::optional<Vec3> ground = m_Search.Below(m_TargetPosition, LayerMask::Default(), Owner().Body());
    // m_Success is still false here, so movement input or missing ground is reported as a failure.
    if (HasMovementInput() || !ground) {
        StopAbility();
        return;
    }

    m_Success = HasArrived(*ground);
    if (m_Success)
        StopAbility();
    else
        SetPace(Utils::GetDistance2D(Object().Position(), *ground));
}

void MoveToPoint::UpdateRotation(float deltaTime)
{
    Mover().RotateTowards(Math::Normalized(m_TargetPosition - Object().Position()), RotationSpeed * deltaTime);
}

void MoveToPoint::AbilityStopped(bool /*force*/)
{
    if (Players::Player* player = Owner().Player())
        player->SetNetworkUpdateStatus(true);
    // Taken out of the member before the call, so a callback that starts another walk does not
    // lose the one it passes in.
    if (const Callback callback = std::exchange(m_Callback, nullptr))
        callback(m_Success);
}

// Overwrites the earlier request; a callback still waiting from it is dropped without being
// called.
void MoveToPoint::Walk(Vec3 position, float speed, GroundSearch search, Callback callback)
{
    m_TargetPosition = position;
    m_Speed = speed;
    m_Search = search;
    m_Callback = std::move(callback);
    StartAbility();
}

bool MoveToPoint::HasMovementInput() const
{
    // A character without a player keeps zero input, so this check does not end its walk.
    Vec2 input(0.0f);
    if (const auto* remote = dynamic_cast<const Players::RemotePlayer*>(Owner().Player()))
        input = {remote->HorizontalMovement, remote->VerticalMovement};
    else if (Owner().Player())
        input = {Game::Controls().Main().MoveX().ReadFloat(), Game::Controls().OnFoot().MoveY().ReadFloat()};
    return !Math::Approximately(input.x, 0.0f) || !Math::Approximately(input.y, 0.0f);
}

bool MoveToPoint::HasArrived(Vec3 ground) const
{
    const float distance = Utils::GetDistance2D(Object().Position(), ground);
    // A remote player at rest 0.8 metres away has arrived; one passing at that distance has not.
    // The stricter test below still applies to it.
    if (Owner().IsRemote() && distance < RemoteArrivalDistance && glm::length(Mover().Velocity()) < RemoteArrivalSpeed)
        return true;
    // The distance is measured flat, so height is checked separately: standing right above or
    // below the point on another floor is not arrival.
    return distance < ArrivalDistance && std::abs(Object().Position().y - ground.y) < ArrivalHeight;
}

void MoveToPoint::SetPace(float distance)
{
    // At 1.25 metres the pace is 0.5. At 0.5 metres it would be 0.2 and is raised to 0.3, so the
    // player does not slow to a crawl just short of the point. Other characters keep the requested
    // speed.
    const float pace = IsLocalPlayer() ? Math::Clamp(distance / SlowingDistance, SlowestPace, 1.0f) : m_Speed;
    Owner().GetAbility<Moving>()->StandAnimation()->SetParameter(pace);
    // Only its length counts: it tells locomotion the pace until the next physics step.
    Owner().MovementDirection = Axis::Up * pace;
}

} // namespace Quarro
