#pragma once

#include "client/world/roads/RoadNode.h"
#include "client/world/streaming/CellId.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Quarro {
class AssetSource;
class Fields;
} // namespace Quarro

namespace Quarro::Global::Navigation {

/// The roads of the city, filed by cell. Nothing in it changes once it is loaded, so any thread may read it.
class RoadNetwork {
public:
    /// From a list of [id, x, y, z, type, [linked ids]] in the server's axes. Throws when an element is too short, an
    /// id is given twice or a link leads nowhere.
    explicit RoadNetwork(const Fields& elements);
    RoadNetwork(const RoadNetwork&) = delete;
    RoadNetwork& operator=(const RoadNetwork&) = delete;

    static std::shared_ptr<RoadNetwork> Load(AssetSource& source);

    std::size_t NodeCount() const { return m_Nodes.size(); }
    std::size_t IndexOf(const RoadNode& node) const { return static_cast<std::size_t>(&node - m_Nodes.data()); }

    /// Null when none is within about 500 m. With `checkAngle`, nodes that lead away from `forward` do not count.
    const RoadNode* GetNearestNode(const Vec3& position, const Vec3& forward, bool checkAngle) const;

private:
    std::vector<RoadNode> m_Nodes;
    std::unordered_map<CellId, std::vector<const RoadNode*>, CellId::Hash> m_NavigationNodes;
};

} // namespace Quarro::Global::Navigation
