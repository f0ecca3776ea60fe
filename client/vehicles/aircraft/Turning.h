#pragma once

#include "engine/scene/SceneObject.h"

namespace Quarro::Vehicles {

/// Turns a rotor, a propeller or a flap further about one of its own axes.
inline void TurnAbout(SceneObject& part, Vec3 axis, float degrees)
{
    part.SetLocalRotation(Math::Normalized(part.LocalRotation() * Math::AngleAxis(degrees, axis)));
}

} // namespace Quarro::Vehicles
