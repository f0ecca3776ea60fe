/*
 * Derives the axles from the wheel positions alone: the mean z splits the wheels into front and
 * rear, and the mean of each group gives its place and half-width.
 */
#include "client/vehicles/wheeled/VehicleFrame.h"

#include <optional>

namespace Quarro::Vehicles {
namespace {

/// The mean of the chosen wheels' positions, with x as the distance from the centre line.
template <class Choose>
std::optional<Vec3> Mean(std::span<const Vec3> wheelPositions, Choose isChosen)
{
    Vec3 sum;
    float count = 0.0f;
    for (const Vec3& position : wheelPositions) {
        if (isChosen(position)) {
            // Left and right would cancel otherwise: -0.8 and 0.8 would give a width of 0, not
            // 0.8.
            sum += Vec3(std::abs(position.x), position.y, position.z);
            ++count;
        }
    }
    return count > 0.0f ? std::optional(sum / count) : std::nullopt;
}

} // namespace

VehicleFrame VehicleFrame::Of(std::span<const Vec3> wheelPositions)
{
    const Vec3 middle = Mean(wheelPositions, [](Vec3) { return true; }).value_or(Vec3());
    const Vec3 front = Mean(wheelPositions, [&](Vec3 wheel) { return wheel.z >= middle.z; }).value_or(middle);
    // When all wheels share one z, none is behind the mean, and the rear axle falls back to the
    // front one.
    const Vec3 rear = Mean(wheelPositions, [&](Vec3 wheel) { return wheel.z < middle.z; }).value_or(front);
    return {.FrontPosition = front.z,
            .RearPosition = rear.z,
            .BaseHeight = middle.y,
            .FrontWidth = front.x,
            .RearWidth = rear.x,
            .MiddlePoint = middle.z};
}

} // namespace Quarro::Vehicles
