#pragma once

#include "client/world/streaming/WorldItemPart.h"

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

namespace Quarro {

class FrameBudget;
class WorldItem;

/// The items that wait for one of their parts to be loaded or unloaded. Main thread.
class PartQueues {
public:
    explicit PartQueues(WorldItemPart part) : m_Part(part) {}

    /// Queues the part for loading or for removal, or takes it off either queue, as its usage demands.
    /// Only while no job runs.
    void FollowUsage(const std::shared_ptr<WorldItem>& item);
    void Forget(const WorldItem& item);

    /// Starts the load that has waited longest in the nearest layer. False when none waits.
    bool LoadItem();
    /// Unloads as many as the frame has time for.
    void RemovingItemsProcess(FrameBudget& budget);

private:
    /// The layer, then the order of arrival.
    using Place = std::pair<int, std::uint64_t>;

    void AddInLoadingQueue(const std::shared_ptr<WorldItem>& item, int layer);
    void RemoveFromLoadingQueue(const WorldItem& item);

    WorldItemPart m_Part;
    std::map<Place, std::shared_ptr<WorldItem>> m_LoadingLayers;
    std::unordered_map<const WorldItem*, Place> m_Places;
    std::uint64_t m_Arrivals = 0;
    std::unordered_map<const WorldItem*, std::shared_ptr<WorldItem>> m_RemoveQueue;
};

} // namespace Quarro
