/*
 * Builds the road nodes from a list, files them by cell and finds the one nearest a position. The
 * constructor makes two passes, because a row may link to a node that only a later row defines:
 * the first fills the nodes, the second has Link resolve ids to pointers and derive each node's
 * direction.
 */
#include "client/world/roads/RoadNetwork.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetSource.h"
#include "engine/assets/JsonAsset.h"

#include <fmt/format.h>

namespace Quarro::Global::Navigation {
namespace {

/// Metres.
constexpr float DistanceToFindNearestNode = 500.0f;
/// Degrees between the way someone faces and the way a road leads, beyond which it is no start for them.
constexpr float MaxStartAngle = 120.0f;

using NodesById = std::unordered_map<int, const RoadNode*>;

enum Column { Id, X, Y, Z, Type, LinkedIds, ColumnCount };

void Link(RoadNode& node, const Fields& linkedIds, const NodesById& nodes)
{
    for (const Fields& id : linkedIds.Elements()) {
        const auto linked = nodes.find(id.As<int>());
        if (linked == nodes.end())
            throw AssetError(fmt::format("a road leads to node {}, which does not exist", id.As<int>()));
        // Links towards (1, 0, 0) and (0, 0, 1) add up to (1, 0, 1), which the division below
        // turns into (0.5, 0, 0.5).
        const Vec3 way = linked->second->Position - node.Position;
        node.Links.push_back({linked->second, glm::length(way)});
        node.Direction += Math::Normalized(way);
    }
    // A dead end keeps its zero direction rather than being divided by zero.
    if (!node.Links.empty())
        node.Direction /= static_cast<float>(node.Links.size());
}

} // namespace

RoadNetwork::RoadNetwork(const Fields& elements)
{
    const std::vector<Fields> rows = elements.Elements();
    // Sized once and for all: growing later could move the nodes and leave the pointers in the
    // links, the id map and the cells dangling.
    m_Nodes.resize(rows.size());

    NodesById nodes;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const std::vector<Fields> row = rows[index].Elements();
        if (row.size() < ColumnCount)
            rows[index].Reject("[id, x, y, z, type, [linked ids]]");

        RoadNode& node = m_Nodes[index];
        // The last two coordinates swap places: x 10, y 20, z 5 becomes (10, 5, 20).
        node.Position = {row[X].As<float>(), row[Z].As<float>(), row[Y].As<float>()};
        node.Type = row[Type].As<int>();
        if (!nodes.emplace(row[Id].As<int>(), &node).second)
            throw AssetError(fmt::format("road node {} is given twice", row[Id].As<int>()));
        m_NavigationNodes[GetWorldCellID(node.Position)].push_back(&node);
    }
    for (std::size_t index = 0; index < rows.size(); ++index)
        Link(m_Nodes[index], rows[index].Elements()[LinkedIds], nodes);
}

std::shared_ptr<RoadNetwork> RoadNetwork::Load(AssetSource& source)
{
    return std::make_shared<RoadNetwork>(JsonAsset(source.Text()).Root());
}

const RoadNode* RoadNetwork::GetNearestNode(const Vec3& position, const Vec3& forward, bool checkAngle) const
{
    const RoadNode* nearest = nullptr;
    float nearestSquared = Math::Infinity;
    // The limit counts whole cells: 500 m over 150 m cells rounds up to a reach of 4, and no exact
    // distance is checked, so a node somewhat farther off can be found. Cells do not come nearest
    // first, hence no early stop.
    ForEachNearestCell(GetWorldCellID(position), DistanceToFindNearestNode, [&](const CellId& id) {
        const auto cell = m_NavigationNodes.find(id);
        if (cell == m_NavigationNodes.end())
            return;
        for (const RoadNode* const node : cell->second) {
            const float squared = Math::LengthSquared(node->Position - position);
            if (squared < nearestSquared && (!checkAngle || Math::Angle(forward, node->Direction) <= MaxStartAngle)) {
                nearest = node;
                nearestSquared = squared;
            }
        }
    });
    return nearest;
}

} // namespace Quarro::Global::Navigation
