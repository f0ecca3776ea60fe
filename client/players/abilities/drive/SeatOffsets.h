#pragma once

#include "client/world/definitions/VehicleType.h"
#include "engine/base/Math.h"

#include <string_view>

namespace Quarro {

/// Where a family of vehicles' clips expect the character's feet to be. Metres, in the seat's axes.
struct SeatOffsets {
    /// When seated.
    Vec3 Position{0.0f};
    /// Undoes the travel of the get-in clip, for the right side; x is negated for the left.
    Vec3 GetInCorrection{0.0f};

    static SeatOffsets Of(std::string_view animationGroup, Definitions::VehicleType type);
};

} // namespace Quarro
