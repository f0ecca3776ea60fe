#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace Quarro::Global::Navigation {

struct RoadNode;

/// One way only.
struct RoadNodeLink {
    const RoadNode* Node = nullptr;
    /// Metres.
    float Distance = 0.0f;
};

struct RoadNode {
    Vec3 Position;
    /// The mean of the unit vectors towards the linked nodes.
    Vec3 Direction;
    int Type = 0;
    std::vector<RoadNodeLink> Links;
};

} // namespace Quarro::Global::Navigation
