#pragma once

#include <string>

namespace Quarro {

/// How the values of two touching materials become one. Where the two disagree, the later mode wins.
enum class CombineMode { Average, Minimum, Multiply, Maximum };

/// How a collider's surface grips and bounces. Shared between colliders and never changed once shared.
struct PhysicsMaterial {
    std::string Name;
    float StaticFriction = 0.6f;
    float DynamicFriction = 0.6f;
    float Bounciness = 0.0f;
    CombineMode FrictionCombine = CombineMode::Average;
    CombineMode BounceCombine = CombineMode::Average;
};

namespace Physics {

/// The friction coefficient between two surfaces, which are either sliding over each other or at rest.
float CombinedFriction(const PhysicsMaterial& first, const PhysicsMaterial& second, bool sliding);
float CombinedBounciness(const PhysicsMaterial& first, const PhysicsMaterial& second);

} // namespace Physics
} // namespace Quarro
