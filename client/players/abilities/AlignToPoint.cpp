/*
 * Steps the character's body straight to a stored spot and heading, then reports the outcome
 * through a callback. SetTarget stores the goal and starts the ability; the position and rotation
 * updates move the body while Update measures what is left and ends the run. With a parent, the
 * goal is also held in the parent's local space and worked out again on each Update.
 */
#include "client/players/abilities/AlignToPoint.h"

#include "client/core/helpers/Utils.h"
#include "client/core/helpers/Vector3Ex.h"
#include "client/players/rig/Character.h"
#include "engine/async/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

#include <cmath>
#include <utility>

namespace Quarro {

namespace {

constexpr float SlideSpeed = 2.5f;
constexpr float TurnSpeed = 1500.0f;
constexpr float AlignedDistance = 0.01f;
constexpr float AlignedDegrees = 0.1f;

} // namespace

AlignToPoint::AlignToPoint()
    : Ability({.DefaultStartType = AbilityStartType::Manual, .DefaultStopType = AbilityStopType::Manual})
{}

void AlignToPoint::SetTarget(Vec3 position, Vec3 lookPosition, Callback callback, SceneObject* parent, float timeLimit)
{
    m_TargetParent = parent;
    m_Callback = std::move(callback);
    m_TargetPosition = position;
    m_TimeLimit = Time::UnscaledNow() + timeLimit;
    if (parent) {
        m_TargetLocalPosition = parent->InverseTransformPoint(position);
        m_TargetLocalLookPosition = parent->InverseTransformPoint(lookPosition);
        FollowParent();
    } else {
        m_TargetRotation = Math::LookRotation(lookPosition - position);
    }
    StartAbility();
}

void AlignToPoint::Update()
{
    const float distance = Utils::GetDistance2D(Object().Position(), m_TargetPosition);
    if (m_TargetParent)
        FollowParent();

    const float turn = std::abs(Math::ToEuler(m_TargetRotation).y - Object().EulerAngles().y);
    // Both tolerances must hold in the same update: 0.005 away with half a degree left to turn
    // carries on.
    m_Success = distance < AlignedDistance && turn < AlignedDegrees;
    // Running out of time leaves m_Success false for the callback. An infinite limit is never
    // passed.
    if (m_Success || Time::UnscaledNow() > m_TimeLimit)
        StopAbility();
}

void AlignToPoint::UpdatePosition(float deltaTime)
{
    RigidBody& body = Owner().Body();
    // A 0.02 s step covers at most 0.05, and MoveTowards ends on the target without overshooting.
    body.MovePosition(Math::MoveTowards(body.Position(), m_TargetPosition, SlideSpeed * deltaTime));
}

void AlignToPoint::UpdateRotation(float deltaTime)
{
    RigidBody& body = Owner().Body();
    body.MoveRotation(Math::RotateTowards(body.Rotation(), m_TargetRotation, TurnSpeed * deltaTime));
}

void AlignToPoint::AbilityStopped(bool /*force*/)
{
    // Emptied before the call, so that it runs at most once and may itself set a new target.
    if (const Callback callback = std::exchange(m_Callback, nullptr))
        callback(m_Success);
}

void AlignToPoint::FollowParent()
{
    const Vec3 look = m_TargetParent->TransformPoint(m_TargetLocalLookPosition);
    m_TargetRotation = Math::LookRotation(Vector3Ex::onlyXZ(look - m_TargetPosition));
    m_TargetPosition = m_TargetParent->TransformPoint(m_TargetLocalPosition);
}

} // namespace Quarro
