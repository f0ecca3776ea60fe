#include "sandbox/content/kit/ContentSet.h"
#include "sandbox/content/town/Island.h"
#include "sandbox/content/town/Streets.h"
#include "sandbox/content/town/Town.h"

#include <map>

namespace Quarro::Sandbox {

namespace {

using namespace Layout;

/// Collects two-way roads as the nodes of the client's file: [id, x, y, z, type, [links]] in the server's axes.
class RoadNodes {
public:
    /// Joins the points in order. Roads meet where they share a point.
    void AddRoad(const std::vector<Vec3>& points)
    {
        for (std::size_t end = 1; end < points.size(); ++end) {
            const int from = NodeAt(points[end - 1]);
            const int to = NodeAt(points[end]);
            m_Nodes[from].back().push_back(to);
            m_Nodes[to].back().push_back(from);
        }
    }

    const Json& ToJson() const { return m_Nodes; }

private:
    int NodeAt(Vec3 position)
    {
        const std::pair key(Math::RoundToInt(position.x), Math::RoundToInt(position.z));
        const auto [entry, isNew] = m_Ids.emplace(key, static_cast<int>(m_Nodes.size()));
        if (isNew)
            m_Nodes.push_back({entry->second, position.x, position.z, position.y, 0, Json::array()});
        return entry->second;
    }

    std::map<std::pair<int, int>, int> m_Ids;
    Json m_Nodes = Json::array();
};

/// Nodes some 20 m apart, so that a route starts near the player and shortens smoothly.
std::vector<Vec3> Straight(Vec3 from, Vec3 to)
{
    const int steps = Math::RoundToInt(glm::distance(from, to) / 22);
    std::vector<Vec3> points;
    for (int step = 0; step <= steps; ++step)
        points.push_back(from + (to - from) * static_cast<float>(step) / static_cast<float>(steps));
    return points;
}

} // namespace

void AddRoadGraph(ContentSet& content)
{
    RoadNodes nodes;
    for (const StreetSpan& span : StreetSpans())
        nodes.AddRoad(Straight(span.From, span.To));

    std::vector<Vec3> hillRoad{Crossing(0, 3)};
    for (std::size_t index = 7; index < Island::HillRoad().size(); index += 2)
        hillRoad.push_back(Island::HillRoad()[index]);
    nodes.AddRoad(hillRoad);

    const Vec3 gate = Crossing(4, 4);
    nodes.AddRoad(Straight(gate, {gate.x, gate.y, RunwayStart.z}));
    content.AddJson("Assets/Data/Roads.json", nodes.ToJson());
}

} // namespace Quarro::Sandbox
