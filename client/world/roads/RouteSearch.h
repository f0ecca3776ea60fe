#pragma once

#include "client/world/roads/NavigationPath.h"
#include "client/world/roads/RoadNetwork.h"

#include <memory>
#include <vector>

namespace Quarro::Global::Navigation {

/// Finds shortest routes with A*. It keeps its tables from one search to the next, so one thread at a time may use it.
class RouteSearch {
public:
    explicit RouteSearch(std::shared_ptr<const RoadNetwork> roads);

    /// From the nearest road that leads along `forward` to the road nearest `end`.
    NavigationPath FindPath(const Vec3& start, const Vec3& end, const Vec3& forward);
    /// Drops what lies behind a new start, or searches again if that is off the route.
    NavigationPath BackgroundUpdatePath(NavigationPath path, const Vec3& start, const Vec3& forward);

private:
    struct Visit {
        const RoadNode* Previous = nullptr;
        /// Metres from the start, by the best way known so far.
        float Cost = Math::Infinity;
    };

    /// A node that is reached by a better way is entered again, and its older entry is skipped when it comes up.
    struct OpenNode {
        const RoadNode* Node;
        float Cost;
        float Priority;

        bool operator>(const OpenNode& other) const { return Priority > other.Priority; }
    };

    NavigationPath FindPath(const RoadNode& startNode, const RoadNode& endNode);
    void Reach(const RoadNode& node, const Visit& way, const RoadNode& endNode);
    OpenNode TakeMostPromising();
    std::vector<const RoadNode*> BuildPath(const RoadNode& node);
    void Reset();
    Visit& VisitOf(const RoadNode& node) { return m_Visits[m_Roads->IndexOf(node)]; }

    std::shared_ptr<const RoadNetwork> m_Roads;
    std::vector<Visit> m_Visits;
    std::vector<const RoadNode*> m_UsedNodes;
    /// A heap, lowest priority first.
    std::vector<OpenNode> m_Queue;
};

} // namespace Quarro::Global::Navigation
