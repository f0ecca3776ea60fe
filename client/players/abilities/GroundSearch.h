#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Layer.h"

#include <optional>

namespace Quarro {

class RigidBody;

/// How a walk to a point looks for the ground: just below the point, or from a height and all the way down.
struct GroundSearch {
    bool FindHeight = false;
    /// Metres above the point.
    float FindHeightOffset = 0.0f;

    /// The ground under a point, passing over the walker's own body.
    std::optional<Vec3> Below(Vec3 point, LayerMask layers, const RigidBody& walker) const;
};

} // namespace Quarro
