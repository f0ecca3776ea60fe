#pragma once

#include <LinearMath/btVector3.h>

#include <span>

namespace Quarro::Physics {

class ColliderProxy;

// Both take the colliders to be of one density, and work in the space of their body's object.

btVector3 CenterOfVolume(std::span<ColliderProxy* const> colliders);
/// The inertia of one kilogram about the object's axes through the colliders' centre of volume.
btVector3 UnitInertia(std::span<ColliderProxy* const> colliders);

} // namespace Quarro::Physics
