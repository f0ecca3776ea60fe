/*
 * Implements the character movement interface on top of a CharacterMover. OnCreate adds and
 * configures that mover, and has to run before the other methods, which go through m_Mover. Move
 * then advances it by a time step, and its ground event is passed on as FoundGround.
 */
#include "client/players/movement/KinematicCharacterMovement.h"

#include "client/players/rig/LayerManager.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Quarro {

namespace {

constexpr float Mass = 60.0f;
constexpr float SlopeLimit = 60.0f;
constexpr float StepHeight = 0.45f;
constexpr float PerchOffset = 0.3f;
constexpr float PerchAdditionalHeight = 0.4f;

} // namespace

void KinematicCharacterMovement::OnCreate()
{
    CharacterMover& mover = Object().AddComponent<CharacterMover>();
    mover.Reset();
    mover.Body().SetInterpolated(true);
    mover.Body().SetMass(Mass);
    mover.SlopeLimit = SlopeLimit;
    mover.StepOffset = StepHeight;
    // Keeps the perch offset within the capsule: a radius of 0.2 gives 0.2, while 0.5 gives 0.3.
    // It is worked out once, from the radius at creation.
    mover.PerchOffset = std::min(mover.Capsule().Radius(), PerchOffset);
    mover.PerchAdditionalHeight = PerchAdditionalHeight;
    mover.PushesBodies = true;
    mover.CollisionLayers = LayerManager::CharacterObstacles;
    m_Mover = &mover;
    m_FoundGround = mover.OnFoundGround.Subscribe([this](const GroundContact& ground) { FoundGround.Raise(ground); });
}

void KinematicCharacterMovement::Move(float deltaSeconds)
{
    // While frozen the whole step is skipped, not just the velocity.
    if (!IsFreezed)
        m_Mover->Move(deltaSeconds);
}

bool KinematicCharacterMovement::IsGrounded() const
{
    // Walkable ground underfoot is not enough: the mover must also be live and holding on to the
    // ground, with no pause running.
    return m_Mover->IsLive() && IsOnWalkableGround() && ConstrainToGround() && !m_Mover->IsGroundConstraintPaused();
}

FindGroundResult KinematicCharacterMovement::FindGround(Vec3 position, float maxDistance) const
{
    return m_Mover->FindGround(position, maxDistance);
}

void KinematicCharacterMovement::SetStepOffset(float stepOffset)
{
    m_Mover->StepOffset = std::max(stepOffset, 0.0f);
}

void KinematicCharacterMovement::SetDimensions(float radius, float height, float heightOffset)
{
    m_Mover->SetDimensions(radius, height, heightOffset);
}

bool KinematicCharacterMovement::CheckHeight(float testHeight, float testOffset) const
{
    return m_Mover->IsObstructed(testHeight, testOffset);
}

bool KinematicCharacterMovement::CapsuleCast(Vec3 position, Vec3 direction, float distance,
                                             const CastFilter& filter) const
{
    // Turns the filter round: it returns true for colliders to pass over, while this returns true
    // for those that count. An empty filter is tested first because calling one would throw, and
    // then everything counts.
    const auto counts = [&filter](const Collider& collider) { return !filter || !filter(collider); };
    return m_Mover->CastCapsule(position, direction, distance, counts).has_value();
}

} // namespace Quarro
