/*
 * Casts the body along its velocity in each physics step and sets the game's step length from the
 * time left until the hit. Disabling it restores the default step, which is global and would
 * otherwise stay short.
 */
#include "client/vehicles/ReliableBodyCollision.h"

#include "client/core/Game.h"
#include "engine/async/Time.h"
#include "engine/physics/Queries.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Physics::Collision {
namespace {

/// In metres per second.
constexpr float FastSpeed = 15.0f;
constexpr float ShortestStep = 0.01f;
/// In metres.
constexpr float SweepMargin = 0.01f;

} // namespace

void ReliableBodyCollision::OnEnable()
{
    m_Body = Object().GetComponent<RigidBody>();
}

void ReliableBodyCollision::OnFixedUpdate()
{
    Time::SetFixedDelta(Math::Clamp(SecondsToImpact(), ShortestStep, Game::DefaultFixedTimestep));
}

void ReliableBodyCollision::OnDisable()
{
    Time::SetFixedDelta(Game::DefaultFixedTimestep);
}

float ReliableBodyCollision::SecondsToImpact() const
{
    const Vec3 velocity = m_Body->Velocity();
    const float speed = glm::length(velocity);
    // Infinity stands for no impact in sight, and the clamp turns it into the default step.
    if (speed < FastSpeed)
        return Math::Infinity;

    // A hit 0.15 m ahead at 30 m/s gives 0.005 s, which the caller raises to ShortestStep.
    const auto hit = CastBody(*m_Body, velocity, speed * Game::DefaultFixedTimestep + SweepMargin);
    return hit ? hit->Distance / speed : Math::Infinity;
}

} // namespace Quarro::Physics::Collision
