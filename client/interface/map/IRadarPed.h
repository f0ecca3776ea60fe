#pragma once

#include "engine/base/Math.h"

#include <optional>

namespace Quarro {

/// What a pedestrian adds for the radar to zoom out as he runs, while the camera follows him.
class IRadarPed {
public:
    /// Of the mover that walks him, in metres a second; none while he has no mover.
    virtual std::optional<Vec3> MoverVelocity() const = 0;

protected:
    ~IRadarPed() = default;
};

} // namespace Quarro
