/*
 * Builds turning, standing upright and probing for ground from the operations that each mover
 * supplies.
 */
#include "client/players/movement/ICharacterMovement.h"

namespace Quarro {

void ICharacterMovement::RotateTowards(Vec3 worldDirection, float maxDegreesDelta, bool updateYawOnly)
{
    constexpr float ShortestDirection = 0.01f;

    const Vec3 up = Body().Rotation() * Axis::Up;
    const Vec3 direction = updateYawOnly ? Math::ProjectOnPlane(worldDirection, up) : worldDirection;
    // Too short a direction has no heading to turn to. With updateYawOnly, one that points
    // straight along the body's up axis shrinks to zero here and is ignored.
    if (glm::length(direction) >= ShortestDirection)
        SetRotation(Math::RotateTowards(Rotation(), Math::LookRotation(direction, up), maxDegreesDelta));
}

void ICharacterMovement::AdjustToGround()
{
    const Quat upright = Math::LookRotation(Math::ProjectOnPlane(Body().Rotation() * Axis::Forward, Axis::Up));
    Body().MoveRotation(upright);
    SetRotation(upright);
}

FindGroundResult ICharacterMovement::FindGround(float maxDistance) const
{
    return FindGround(Body().Position(), maxDistance);
}

} // namespace Quarro
