/*
 * Finds routes with A* and trims them as their start moves on. The public calls turn positions
 * into nodes; the private FindPath then takes nodes off the queue and offers their links to Reach
 * until the goal comes up, and BuildPath follows Previous back to the start. The tables outlive a
 * search, so each one begins with Reset.
 */
#include "client/world/roads/RouteSearch.h"

#include <algorithm>
#include <functional>

namespace Quarro::Global::Navigation {

// The visits hold one entry per node, found by its index in the network.
RouteSearch::RouteSearch(std::shared_ptr<const RoadNetwork> roads)
    : m_Roads(std::move(roads)), m_Visits(m_Roads->NodeCount())
{}

NavigationPath RouteSearch::FindPath(const Vec3& start, const Vec3& end, const Vec3& forward)
{
    const RoadNode* const startNode = m_Roads->GetNearestNode(start, forward, true);
    const RoadNode* const endNode = m_Roads->GetNearestNode(end, Vec3(), false);
    if (!startNode || !endNode)
        return {.HaveChanges = true};
    return FindPath(*startNode, *endNode);
}

// With a route of nodes 1, 2, 3, 4, a start nearest to 3 leaves 3, 4 and reports a change, while
// one nearest to 1 changes nothing. Without a start or a goal the old route stays.
NavigationPath RouteSearch::BackgroundUpdatePath(NavigationPath path, const Vec3& start, const Vec3& forward)
{
    path.HaveChanges = false;
    const RoadNode* const startNode = m_Roads->GetNearestNode(start, forward, true);
    if (!startNode || !path.EndNode)
        return path;

    const auto onRoute = std::ranges::find(path.Nodes, startNode);
    if (onRoute == path.Nodes.end())
        return FindPath(*startNode, *path.EndNode);
    // Compared before the erase, which invalidates the iterator.
    path.HaveChanges = onRoute != path.Nodes.begin();
    path.Nodes.erase(path.Nodes.begin(), onRoute);
    return path;
}

NavigationPath RouteSearch::FindPath(const RoadNode& startNode, const RoadNode& endNode)
{
    Reset();
    Reach(startNode, {.Cost = 0.0f}, endNode);

    while (!m_Queue.empty()) {
        const OpenNode open = TakeMostPromising();
        // Tested when the goal is taken off, not when it is first reached, as a shorter way may
        // still be waiting. The straight line never exceeds the way by road, so the first time is
        // the shortest.
        if (open.Node == &endNode)
            return {.EndNode = &endNode, .Nodes = BuildPath(endNode), .HaveChanges = true};
        // A node reached at 50 m and then at 40 m is queued twice; the 40 m entry comes up first
        // and the other is skipped here.
        if (open.Cost > VisitOf(*open.Node).Cost)
            continue;
        for (const RoadNodeLink& link : open.Node->Links)
            Reach(*link.Node, {.Previous = open.Node, .Cost = open.Cost + link.Distance}, endNode);
    }
    return {.EndNode = &endNode, .HaveChanges = true};
}

void RouteSearch::Reach(const RoadNode& node, const Visit& way, const RoadNode& endNode)
{
    // An equal cost is no improvement, which also keeps links of zero length from going round
    // forever.
    if (way.Cost >= VisitOf(node).Cost)
        return;
    VisitOf(node) = way;
    m_UsedNodes.push_back(&node);
    m_Queue.push_back({&node, way.Cost, way.Cost + glm::distance(node.Position, endNode.Position)});
    std::ranges::push_heap(m_Queue, std::greater());
}

RouteSearch::OpenNode RouteSearch::TakeMostPromising()
{
    std::ranges::pop_heap(m_Queue, std::greater());
    const OpenNode open = m_Queue.back();
    m_Queue.pop_back();
    return open;
}

std::vector<const RoadNode*> RouteSearch::BuildPath(const RoadNode& node)
{
    std::vector<const RoadNode*> nodes;
    for (const RoadNode* step = &node; step; step = VisitOf(*step).Previous)
        nodes.push_back(step);
    std::ranges::reverse(nodes);
    return nodes;
}

void RouteSearch::Reset()
{
    // Clears just the nodes that the last search reached, not the whole network. A node listed
    // twice does no harm.
    for (const RoadNode* const node : m_UsedNodes)
        VisitOf(*node) = {};
    m_UsedNodes.clear();
    m_Queue.clear();
}

} // namespace Quarro::Global::Navigation
