/*
 * Decides whether an item's part waits for loading, for removal or for neither. FollowUsage sorts
 * it in by status and layer; LoadItem and RemovingItemsProcess work the queues off. m_Places
 * remembers where an item stands in m_LoadingLayers, so the two must change together.
 */
#include "client/world/streaming/PartQueues.h"

#include "client/world/streaming/FrameBudget.h"
#include "client/world/streaming/WorldItem.h"

namespace Quarro {

using enum WorldItemLoadingStatus;

void PartQueues::FollowUsage(const std::shared_ptr<WorldItem>& item)
{
    // A destroyed item counts as unwanted, whoever still uses it.
    const std::optional<int> layer = item->IsDestroyed() ? std::nullopt : item->GetMinLoadingLayer(m_Part);
    const WorldItemLoadingStatus status = item->GetPartData(m_Part).LoadingStatus;

    if (status == Loading || status == Completed) {
        if (layer)
            m_RemoveQueue.erase(item.get());
        else
            m_RemoveQueue.emplace(item.get(), item);
        return;
    }

    // Its old place has to go first, since emplace would keep that one when the layer changes.
    Forget(*item);
    if (layer)
        AddInLoadingQueue(item, *layer);
    else
        item->DeletePart(m_Part);
}

void PartQueues::Forget(const WorldItem& item)
{
    RemoveFromLoadingQueue(item);
    m_RemoveQueue.erase(&item);
}

bool PartQueues::LoadItem()
{
    if (m_LoadingLayers.empty())
        return false;
    // A copy, because the queue may hold the last reference.
    const std::shared_ptr<WorldItem> item = m_LoadingLayers.begin()->second;
    RemoveFromLoadingQueue(*item);
    item->StartLoading(m_Part);
    return true;
}

void PartQueues::RemovingItemsProcess(FrameBudget& budget)
{
    // The objects die at the end of the frame, where no clock of ours can see it.
    constexpr std::chrono::microseconds DestructionTime{20};

    while (!m_RemoveQueue.empty() && budget.HasTimeLeft()) {
        const FrameBudget::Spending spending(budget);
        // The extracted entry keeps the item alive until its part is deleted. At 20 microseconds
        // each on top of the measured time, a budget of 2000 allows at most 100 removals a frame,
        // unless it is lifted.
        m_RemoveQueue.extract(m_RemoveQueue.begin()).mapped()->DeletePart(m_Part);
        budget.Charge(DestructionTime);
    }
}

void PartQueues::AddInLoadingQueue(const std::shared_ptr<WorldItem>& item, int layer)
{
    // Places (0, 7), (1, 3) and (1, 5) load in that order.
    const Place place{layer, ++m_Arrivals};
    m_LoadingLayers.emplace(place, item);
    m_Places.emplace(item.get(), place);
    item->SetLoadingStatus(m_Part, InCreateQueue);
}

void PartQueues::RemoveFromLoadingQueue(const WorldItem& item)
{
    if (const auto place = m_Places.extract(&item))
        m_LoadingLayers.erase(place.mapped());
}

} // namespace Quarro
