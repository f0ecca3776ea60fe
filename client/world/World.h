#pragma once

#include "client/world/roads/RoadGraph.h"

namespace Quarro {

struct World {
    /// The root owns it; throws while there is none.
    static Global::Navigation::RoadGraph& RoadGraph() { return Global::Navigation::RoadGraph::Get(); }
};

} // namespace Quarro
