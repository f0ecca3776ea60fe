/*
 * Blends the friction or bounciness of two touching surfaces into one value, the same whichever
 * surface comes first.
 */
#include "engine/physics/PhysicsMaterial.h"

#include <algorithm>

namespace Quarro::Physics {
namespace {

float Combine(float first, float second, CombineMode mode)
{
    switch (mode) {
    case CombineMode::Minimum:
        return std::min(first, second);
    case CombineMode::Multiply:
        return first * second;
    case CombineMode::Maximum:
        return std::max(first, second);
    case CombineMode::Average:
        break;
    }
    // `Average` breaks out of the switch to end up here.
    return (first + second) / 2.0f;
}

} // namespace

float CombinedFriction(const PhysicsMaterial& first, const PhysicsMaterial& second, bool sliding)
{
    // Relies on the order of the enumerators. `Minimum` against `Multiply` picks `Multiply`, so
    // frictions of 0.5 and 0.4 give 0.2.
    const CombineMode mode = std::max(first.FrictionCombine, second.FrictionCombine);
    return sliding ? Combine(first.DynamicFriction, second.DynamicFriction, mode)
                   : Combine(first.StaticFriction, second.StaticFriction, mode);
}

float CombinedBounciness(const PhysicsMaterial& first, const PhysicsMaterial& second)
{
    return Combine(first.Bounciness, second.Bounciness, std::max(first.BounceCombine, second.BounceCombine));
}

} // namespace Quarro::Physics
