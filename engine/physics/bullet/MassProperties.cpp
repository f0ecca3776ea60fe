#include "engine/physics/bullet/MassProperties.h"

#include "engine/physics/bullet/ColliderProxy.h"

#include <numbers>

namespace Quarro::Physics {
namespace {

/// Keeps flat and empty shapes from weighing nothing or turning without effort.
constexpr double SmallestSide = 0.02;

/// A collider reduced to a solid box or ball.
struct Lump {
    btVector3 Center;
    double Volume;
    /// The mean squared distance of its matter from its centre along each axis.
    btVector3 Spread;
};

Lump LumpOf(const ColliderProxy& collider)
{
    const Extent box = PlacedShape{collider.Shape(), collider.Pose()}.Box();
    const btVector3 center = (box.Min + box.Max) / 2.0;
    btVector3 size = box.Max - box.Min;
    size.setMax({SmallestSide, SmallestSide, SmallestSide});
    const double volume = size.x() * size.y() * size.z();
    if (collider.Form().Kind == Geometry::Form::Sphere)
        return {center, volume * std::numbers::pi / 6.0, size * size / 20.0};
    return {center, volume, size * size / 12.0};
}

/// The mean of a value over the colliders, weighted by their volume.
template <class Value>
btVector3 Mean(std::span<ColliderProxy* const> colliders, Value valueOf)
{
    btVector3 sum(0.0, 0.0, 0.0);
    double volume = 0.0;
    for (const ColliderProxy* collider : colliders) {
        const Lump lump = LumpOf(*collider);
        sum += valueOf(lump) * lump.Volume;
        volume += lump.Volume;
    }
    return colliders.empty() ? sum : sum / volume;
}

} // namespace

btVector3 CenterOfVolume(std::span<ColliderProxy* const> colliders)
{
    return Mean(colliders, [](const Lump& lump) { return lump.Center; });
}

btVector3 UnitInertia(std::span<ColliderProxy* const> colliders)
{
    if (colliders.empty())
        return {1.0, 1.0, 1.0};

    const btVector3 center = CenterOfVolume(colliders);
    const btVector3 spread = Mean(colliders, [&](const Lump& lump) {
        const btVector3 offset = lump.Center - center;
        return lump.Spread + offset * offset;
    });
    return {spread.y() + spread.z(), spread.x() + spread.z(), spread.x() + spread.y()};
}

} // namespace Quarro::Physics
