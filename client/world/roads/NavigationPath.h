#pragma once

#include "client/world/roads/RoadNode.h"

#include <vector>

namespace Quarro::Global::Navigation {

struct NavigationPath {
    /// The goal; null when no road is near the start or the destination.
    const RoadNode* EndNode = nullptr;
    /// From the start to the goal; empty when no route leads there.
    std::vector<const RoadNode*> Nodes;
    /// Whether the last request changed `Nodes`.
    bool HaveChanges = false;
};

} // namespace Quarro::Global::Navigation
