#include "client/world/streaming/WorldCell.h"

#include "client/world/streaming/Measurement.h"
#include "client/world/streaming/WorldItem.h"
#include "client/world/water/WaterPlane.h"

#include <cstdlib>
#include <utility>

namespace Quarro {

bool WorldCell::IsInfiniteOcean(const CellId& id)
{
    constexpr int LastMappedCell = 20;
    return id.Y == 0 && (std::abs(id.X) > LastMappedCell || std::abs(id.Z) > LastMappedCell);
}

void WorldCell::AddItem(std::shared_ptr<WorldItem> item)
{
    item->SetCell(this);
    m_Items.push_back(std::move(item));
}

void WorldCell::RemoveItem(WorldItem& item)
{
    item.SetCell(nullptr);
    std::erase_if(m_Items, [&item](const std::shared_ptr<WorldItem>& filed) { return filed.get() == &item; });
}

void WorldCell::Update(const WorldStreamTarget& target, Measurement& measurement)
{
    for (const std::shared_ptr<WorldItem>& item : m_Items)
        item->Update(target, measurement);
}

void WorldCell::AddReference(const WorldStreamTarget& target)
{
    m_References.push_back(&target);
    if (IsInfiniteOcean(ID) && !m_WaterPlane)
        CreateWaterPlane();
}

void WorldCell::RemoveReference(const WorldStreamTarget& target, Measurement& measurement)
{
    for (const std::shared_ptr<WorldItem>& item : m_Items)
        item->TargetRemove(target, measurement);
    std::erase(m_References, &target);

    if (m_WaterPlane && !IsVisible()) {
        // It may still hold scene objects and assets, so it has to die on the main thread.
        measurement.Changed.push_back(m_WaterPlane->shared_from_this());
        RemoveItem(*std::exchange(m_WaterPlane, nullptr));
    }
}

void WorldCell::CreateWaterPlane()
{
    // Centred on the cell's lower corner, which is where the water of the placements expects to meet it.
    auto plane = WaterPlane::CreateOcean(Vec3(ID.X, 0, ID.Z) * CellSize, CellSize);
    plane->MeasuredPosition = plane->GetPosition();
    m_WaterPlane = plane.get();
    AddItem(std::move(plane));
}

} // namespace Quarro
