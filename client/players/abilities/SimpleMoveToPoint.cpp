/*
 * Moves a character's rigid body in a straight line, one physics step at a time, and sets its
 * height by the ground below. SetTarget fixes the direction and speed once, and FixedUpdate
 * repeats the step until the target is reached or passed, or no ground is found.
 */
#include "client/players/abilities/SimpleMoveToPoint.h"

#include "client/core/helpers/Utils.h"
#include "client/core/helpers/Vector3Ex.h"
#include "client/players/abilities/Moving.h"
#include "client/players/rig/Character.h"
#include "client/world/clips/WalkStyle.h"
#include "client/world/definitions/PedDefinition.h"
#include "engine/async/Time.h"
#include "engine/physics/RigidBody.h"

namespace Quarro {

namespace {

constexpr float RunningSpeed = 3.0f;
constexpr float ArrivalDistance = 0.15f;
/// Ground further above than this is taken for a roof, and walked under.
constexpr float HighestRise = 5.0f;

} // namespace

SimpleMoveToPoint::SimpleMoveToPoint()
    : Ability({.DefaultStartType = AbilityStartType::Manual,
               .DefaultStopType = AbilityStopType::Manual,
               .DefaultUseRootMotionPosition = AbilityBoolOverride::False,
               .DefaultUseGravity = AbilityBoolOverride::True})
{}

void SimpleMoveToPoint::SetTarget(Vec3 position, float speed, bool findHeight, float findHeightOffset)
{
    RigidBody& body = Owner().Body();
    body.SetInterpolated(true);
    body.MoveRotation(Owner().GetTargetRotation(position));

    m_TargetPosition = position;
    m_Heading = Vector3Ex::onlyXZ(position - body.Position());
    // The climb takes its share of the speed: at 5 m/s, a target 3 m ahead and 4 m up leaves 3 m/s
    // over the ground.
    m_Velocity = Math::Normalized(position - body.Position()) * speed;
    m_Search = {findHeight, findHeightOffset};
    // Starting plays the standing blend, so the gait's clip has to be played after it.
    StartAbility();

    const MovingAnimation gait = speed < RunningSpeed ? MovingAnimation::Walk : MovingAnimation::Run;
    Play(Owner().ModelInfo().WalkStyle->GetAnimationClip(gait));
}

void SimpleMoveToPoint::AbilityStarted()
{
    Play(Owner().GetAbility<Moving>()->StandAnimation());
}

void SimpleMoveToPoint::FixedUpdate()
{
    RigidBody& body = Owner().Body();
    const Vec3 position = body.Position();
    // The search begins where this step would end, not where the body is now.
    const std::optional<Vec3> ground =
        m_Search.Below(position + m_Velocity * Time::FixedDelta(), LayerMask::Of(Layer::Default), body);

    // A fast walker can step right over the circle round the target.
    const bool hasPassed = glm::dot(m_TargetPosition - position, m_Heading) < 0.0f;
    // With a heading of (2, 0, 0), standing 0.1 m beyond the target gives a product of -0.2, which
    // ends the walk. Differences in height count in neither test.
    if (!ground || hasPassed || Utils::GetDistance2D(position, m_TargetPosition) < ArrivalDistance) {
        StopAbility();
        return;
    }
    // Ground 4 m up is stepped onto at once; at 6 m up, the body keeps its height.
    body.MovePosition({ground->x, ground->y - position.y > HighestRise ? position.y : ground->y, ground->z});
}

} // namespace Quarro
