/*
 * Takes an item's collision and models through loading, building and unloading, and measures which
 * targets want them. StartLoading leads through LoadPart to a routine that waits for the template
 * and builds the part; DeletePart undoes this from any stage. The measuring half only records
 * usage and reports the item as changed, without touching scene objects. Status changes have to go
 * through SetLoadingStatus, which keeps the cell's count of pending collision right.
 */
#include "client/world/streaming/WorldItem.h"

#include "client/world/definitions/ObjectDefinition.h"
#include "client/world/streaming/Measurement.h"
#include "client/world/streaming/WorldCell.h"
#include "client/world/streaming/WorldStream.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

namespace Quarro {

using enum WorldItemLoadingStatus;

void WorldItem::SetPosition(const Vec3& position)
{
    m_Position = position;
    // An object that hangs on another is placed by that one.
    if (m_SceneObject && m_SceneObject->Parent() == WorldStream::MapRoot())
        m_SceneObject->SetPosition(GetPosition());
}

SceneObject* WorldItem::Object() const
{
    return m_SceneObject.Get();
}

SceneObject* WorldItem::ModelsObject() const
{
    return GetPartData(WorldItemPart::Models).Object.Get();
}

void WorldItem::SetLoadingStatus(WorldItemPart part, WorldItemLoadingStatus status)
{
    // Only entering or leaving the pending state counts. None to InCreateQueue adds one,
    // InCreateQueue to Loading changes nothing, and Loading to Completed takes one away. Without a
    // cell nothing is counted until SetCell catches up.
    const bool wasPending = IsCollisionPending();
    PartData(part).LoadingStatus = status;
    if (IsCollisionPending() != wasPending && m_Cell)
        m_Cell->CollisionLoadingCount += wasPending ? -1 : 1;
}

void WorldItem::SetCell(WorldCell* cell)
{
    // The old cell has to give up its count before m_Cell is replaced, or it would appear to be
    // loading forever.
    if (IsCollisionPending() && m_Cell)
        --m_Cell->CollisionLoadingCount;
    m_Cell = cell;
    if (IsCollisionPending() && m_Cell)
        ++m_Cell->CollisionLoadingCount;
}

bool WorldItem::IsCollisionPending() const
{
    const WorldItemLoadingStatus status = GetPartData(WorldItemPart::Collision).LoadingStatus;
    return status == InCreateQueue || status == Loading;
}

void WorldItem::StartLoading(WorldItemPart part)
{
    Guarded([&] {
        // The parent must exist before any part is built, since CreatePart dereferences it.
        CreateObjectIfNotExists();
        part == WorldItemPart::Collision ? LoadCollision() : LoadModels();
    });
    // Whatever went wrong, nobody may be left waiting for the part.
    if (GetPartData(part).LoadingStatus == InCreateQueue)
        SetLoadingStatus(part, Completed);
}

void WorldItem::LoadPart(WorldItemPart part, const std::string& address)
{
    WorldItemPartData& data = PartData(part);
    // Only DeletePart clears the handle, so a part has to be deleted before it can be loaded
    // again.
    if (data.AssetsHandle.IsValid())
        throw std::logic_error("Possible memory leak");

    data.AssetsHandle = Assets::Load<Template>(address);
    // Set before the routine is created. The other way round, a routine that ran through at once
    // would have its Completed overwritten with Loading.
    SetLoadingStatus(part, Loading);
    data.Loading = CreatePartOnceLoaded(part);
}

Routine WorldItem::CreatePartOnceLoaded(WorldItemPart part)
{
    // Refers to the item's own part data, which DeletePart resets together with this routine.
    const AssetHandle<Template>& asset = GetPartData(part).AssetsHandle;
    FrameBudget& budget = WorldStream::Budget();
    // Hundreds of items may be waiting for one template, and must not all be built in the frame that brings it.
    co_await Wait::Until([&] { return asset.IsDone() && budget.HasTimeLeft(); });

    // Charges the building below to the frame's budget, so that other waiting routines see less
    // time left.
    const FrameBudget::Spending spending(budget);
    // Comes before the build, so the part counts as completed even if the template is missing or
    // the build fails, and a wait for collision can end.
    SetLoadingStatus(part, Completed);
    if (const std::shared_ptr<Template> model = asset.Get())
        Guarded([&] { CreatePart(part, *model); });
}

void WorldItem::CreatePart(WorldItemPart part, const Template& model)
{
    SceneObject& object = model.Instantiate(&*m_SceneObject);
    object.SetName(part == WorldItemPart::Collision ? "Collision" : "Models");
    // Stored before the hook runs, so that an override can already reach the object through the
    // item.
    PartData(part).Object = &object;
    OnPartCreated(part, object);
}

void WorldItem::DeletePart(WorldItemPart part)
{
    WorldItemPartData& data = PartData(part);
    if (data.LoadingStatus == None)
        return;

    DestroyPartObject(part, data.Object.Get());
    // Must precede the reset below, because it reads the old status. For collision that is still
    // loading it lowers the cell's count; after a reset it would see None twice and leave the
    // count too high. The reset then drops the asset handle and the routine.
    SetLoadingStatus(part, None);
    data = {};
    DestroyObjectIfNotUsed();
}

void WorldItem::DestroyPartObject(WorldItemPart, SceneObject* object)
{
    if (object)
        object->Destroy();
}

void WorldItem::Delete()
{
    // Set first, so that overrides called while the parts are deleted can tell that the item is
    // going for good.
    m_Destroyed = true;
    for (const WorldItemPart part : WorldItemParts)
        DeletePart(part);
}

void WorldItem::CreateObjectIfNotExists()
{
    if (m_SceneObject)
        return;
    m_SceneObject = &SceneObject::Create(Name(), WorldStream::MapRoot());
    OnSceneObjectCreated();
}

void WorldItem::DestroyObjectIfNotUsed()
{
    // Goes by status, not by object: a part that is queued, loading, or completed without an
    // object still keeps the parent.
    const auto isUnused = [](const WorldItemPartData& data) { return data.LoadingStatus == None; };
    if (m_SceneObject && std::ranges::all_of(m_PartData, isUnused))
        std::exchange(m_SceneObject, nullptr)->Destroy();
}

void WorldItem::Update(const WorldStreamTarget& target, Measurement& measurement)
{
    const float distance = glm::distance(MeasuredPosition, target.Position);
    // Both results are stored first, because a direct `||` would skip the models whenever
    // collision had changed. The item is reported once even if both did.
    const bool collisionChanged = MeasureCollision(target, distance);
    const bool modelsChanged = MeasureModels(target, distance, measurement);
    if (collisionChanged || modelsChanged)
        measurement.Changed.push_back(shared_from_this());
}

bool WorldItem::MeasureCollision(const WorldStreamTarget& target, float distance)
{
    if (!ModelInfo || !ModelInfo->HasCollision)
        return false;
    if (distance < ModelInfo->CollisionDistance)
        return AddPartUsage(WorldItemPart::Collision, target, distance);
    return RemovePartUsage(WorldItemPart::Collision, target);
}

bool WorldItem::MeasureModels(const WorldStreamTarget& target, float distance, const Measurement& measurement)
{
    if (!target.IsLoadModels)
        return false;
    // The smaller limit decides: with a DrawDistance of 300 and a ModelDistance of 200, an item at
    // 250 is out of range. The negated form also treats a NaN distance as out of range.
    if (!(distance < DrawDistance && distance < measurement.ModelDistance))
        return RemovePartUsage(WorldItemPart::Models, target);
    // Outside its hours a model does not appear, but one that is there stays until it is out of range.
    if (ModelInfo && !ModelInfo->IsShownAt(measurement.Hour))
        return false;
    return AddPartUsage(WorldItemPart::Models, target, distance);
}

void WorldItem::TargetRemove(const WorldStreamTarget& target, Measurement& measurement)
{
    bool changed = false;
    // `|=` does not short-circuit, so the target is removed from both parts even when the first
    // has already changed.
    for (const WorldItemPart part : WorldItemParts)
        changed |= RemovePartUsage(part, target);
    if (changed)
        measurement.Changed.push_back(shared_from_this());
}

bool WorldItem::AddPartUsage(WorldItemPart part, const WorldStreamTarget& target, float distance)
{
    return m_Usage[static_cast<std::size_t>(part)].Add(target, distance);
}

bool WorldItem::RemovePartUsage(WorldItemPart part, const WorldStreamTarget& target)
{
    return m_Usage[static_cast<std::size_t>(part)].Remove(target);
}

std::optional<int> WorldItem::GetMinLoadingLayer(WorldItemPart part) const
{
    return m_Usage[static_cast<std::size_t>(part)].GetMinLoadingLayer();
}

} // namespace Quarro
