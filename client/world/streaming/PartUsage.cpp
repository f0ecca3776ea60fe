/*
 * Keeps the targets that want a part and derives its loading layer from the nearest. Add and
 * Remove compare the layer before and after, so a change of distance within one cell goes
 * unreported.
 */
#include "client/world/streaming/PartUsage.h"

#include "client/world/streaming/CellId.h"

#include <algorithm>

namespace Quarro {

bool PartUsage::Add(const WorldStreamTarget& target, float distance)
{
    const std::optional<int> layerBefore = GetMinLoadingLayer();
    // Each target is listed once, by address. If the only one moves from 160 m to 290 m, the layer
    // stays 1; at 310 m it becomes 2.
    const auto known = std::ranges::find(m_Targets, &target, &User::Target);
    if (known == m_Targets.end())
        m_Targets.push_back({&target, distance});
    else
        known->Distance = distance;
    return GetMinLoadingLayer() != layerBefore;
}

bool PartUsage::Remove(const WorldStreamTarget& target)
{
    const std::optional<int> layerBefore = GetMinLoadingLayer();
    std::erase_if(m_Targets, [&target](const User& user) { return user.Target == &target; });
    // Most of the world is unused at any time, and should hold no memory for having been seen once.
    if (m_Targets.empty())
        m_Targets = std::vector<User>();
    return GetMinLoadingLayer() != layerBefore;
}

std::optional<int> PartUsage::GetMinLoadingLayer() const
{
    if (m_Targets.empty())
        return std::nullopt;
    // Targets at 320 m and 140 m give layer 0.
    return Math::FloorToInt(std::ranges::min(m_Targets, {}, &User::Distance).Distance / CellSize);
}

} // namespace Quarro
