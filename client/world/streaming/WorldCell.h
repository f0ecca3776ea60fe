#pragma once

#include "client/world/streaming/CellId.h"

#include <memory>
#include <vector>

namespace Quarro {

class WorldItem;
struct Measurement;
struct WorldStreamTarget;

/// One cube of the world: the items filed in it and the targets that keep it active. It is the job's while that runs,
/// but for `CollisionLoadingCount`, which only the main thread touches.
class WorldCell {
public:
    explicit WorldCell(const CellId& id) : ID(id) {}

    /// The sea outside the mapped area, at sea level.
    static bool IsInfiniteOcean(const CellId& id);

    const CellId ID;
    /// How many of its items have collision that is queued or loading.
    int CollisionLoadingCount = 0;

    const std::vector<std::shared_ptr<WorldItem>>& Items() const { return m_Items; }
    const std::vector<const WorldStreamTarget*>& References() const { return m_References; }
    bool IsVisible() const { return !m_References.empty(); }
    bool IsUnused() const { return m_Items.empty() && !IsVisible(); }

    void AddItem(std::shared_ptr<WorldItem> item);
    void RemoveItem(WorldItem& item);

    /// Measures every item against the target.
    void Update(const WorldStreamTarget& target, Measurement& measurement);
    /// An ocean cell has a water plane of its own for as long as it is referenced.
    void AddReference(const WorldStreamTarget& target);
    void RemoveReference(const WorldStreamTarget& target, Measurement& measurement);

private:
    void CreateWaterPlane();

    std::vector<std::shared_ptr<WorldItem>> m_Items;
    std::vector<const WorldStreamTarget*> m_References;
    WorldItem* m_WaterPlane = nullptr;
};

} // namespace Quarro
