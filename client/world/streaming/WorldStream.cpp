/*
 * Drives the streaming cycle on the main thread while one UpdateJob at a time runs on a worker.
 * Between jobs it passes the last result to the part queues, runs the postponed actions, follows
 * attached items and schedules the next job. Loading and removal go on in every Update, whether or
 * not a job is running. Since a running job owns the cells and the items' usage, code that changes
 * them goes through WaitForFinishUpdateQueuesJob.
 */
#include "client/world/streaming/WorldStream.h"

#include "client/core/settings/Settings.h"
#include "client/interface/camera/MainCamera.h"
#include "client/world/streaming/WorldCell.h"
#include "client/world/streaming/WorldItem.h"
#include "client/world/time/WorldTime.h"
#include "engine/async/Jobs.h"
#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

#include <utility>

namespace Quarro {
namespace {

/// Whatever the camera follows is a stream target already; a camera on its own has to be one.
void OnChangeTarget(CameraMode mode, SceneObject* /*target*/)
{
    SceneObject& camera = MainCamera::Get().Object();
    // An observation distance of 0 means the camera never relies on another target and streams for
    // itself. Repeated mode changes do no harm, because adding an existing target has no effect.
    if (mode == CameraMode::Ped || mode == CameraMode::Vehicle)
        WorldStream::RemoveTarget(camera);
    else
        WorldStream::AddTarget(camera, 0.0f, true);
}

} // namespace

WorldStream::WorldStream(SceneObject* mapRoot) : m_MapRoot(mapRoot)
{
    if (MainCamera* const camera = MainCamera::Find())
        m_CameraChanges = camera->OnChangeTarget.Subscribe(&OnChangeTarget);
    m_SettingsApplied = Settings::OnApplied.Subscribe([this] {
        // One cell more than is drawn, so that things are there before they come into view.
        m_Distance = Settings::Current().DrawDistance + CellSize;
        // The distance also sets the cell radius, so each target has to look up its cells again; a
        // Fast request would only measure the ones it has.
        m_Targets.RequestUpdate(UpdateRequestType::Complete);
    });
}

WorldStream::~WorldStream()
{
    // The job works on m_UpdateJob and m_Cells through `this`, so it has to end before the members
    // are destroyed.
    if (m_UpdateJobHandle)
        m_UpdateJobHandle.Wait();
}

SceneObject* WorldStream::MapRoot()
{
    return Get().m_MapRoot.Get();
}

void WorldStream::Update()
{
    WorldStream& stream = Get();
    if (!stream.m_UpdateJobHandle || stream.m_UpdateJobHandle.IsReady())
        stream.RunBetweenJobs();

    stream.StartLoadingItems();
    for (PartQueues& queues : stream.m_Queues)
        queues.RemovingItemsProcess(stream.m_Budget);
}

void WorldStream::RunBetweenJobs()
{
    const FrameBudget::Spending spending(m_Budget);
    if (m_UpdateJobHandle)
        TakeJobResult();
    // Has to stand between taking the result and ScheduleJob. Prepare resets requests to None, so
    // a later check could end a wait before the target had been measured.
    m_Targets.FinishCollisionWaits();

    // The handle is empty by now, so an action that calls WaitForFinishUpdateQueuesJob itself runs
    // its inner action at once. Taking the list out first leaves the member free for the next
    // job's actions.
    for (const std::function<void()>& action : std::exchange(m_UpdateWaitingQueue, {}))
        Guarded(action);
    for (const std::shared_ptr<WorldItem>& item : m_AttachedItems)
        FollowPosition(item);
    ScheduleJob();
}

void WorldStream::TakeJobResult()
{
    // The handle is emptied before Get is called, so a job that failed does not count as running
    // afterwards.
    Guarded([finished = std::exchange(m_UpdateJobHandle, {})] { finished.Get(); });
    // Leaves a fresh job behind, whose Result can collect changes made on the main thread until
    // the next one is scheduled.
    for (const std::shared_ptr<WorldItem>& item : std::exchange(m_UpdateJob, {}).Result.Changed)
        FollowUsage(item);
}

void WorldStream::FollowUsage(const std::shared_ptr<WorldItem>& item)
{
    for (PartQueues& queues : m_Queues)
        queues.FollowUsage(item);
}

void WorldStream::ScheduleJob()
{
    // Prepare has to run in any case, since it fills the job. Changes left by MoveToCell are
    // enough to start one even if no target is due, as they are only followed up when a job's
    // result is taken.
    if (!m_Targets.Prepare(m_UpdateJob) && m_UpdateJob.Result.Changed.empty())
        return;
    // Distance and hour are copied in, so that the worker reads neither the settings nor the
    // clock.
    m_UpdateJob.Result.ModelDistance = m_Distance;
    m_UpdateJob.Result.Hour = WorldTime::TimeOfDay();
    m_UpdateJobHandle = Jobs::Run([this] { m_UpdateJob.Execute(m_Cells); });
}

void WorldStream::StartLoadingItems()
{
    // One allowance for all queues in order: if it were 4 and the first queue started 3 loads, the
    // next could start 1.
    int loadsLeft = MaxParallelLoadings;
    for (PartQueues& queues : m_Queues) {
        while (loadsLeft > 0 && queues.LoadItem())
            --loadsLeft;
    }
}

void WorldStream::WaitForFinishUpdateQueuesJob(std::function<void()> action)
{
    // The handle stays set until the result has been taken, so actions are postponed even when the
    // job itself has finished. They may outlive the caller's arguments and must own what they
    // capture.
    if (Get().m_UpdateJobHandle)
        Get().m_UpdateWaitingQueue.push_back(std::move(action));
    else
        action();
}

void WorldStream::AddTarget(SceneObject& object, float observationDistance, bool loadModels)
{
    Get().m_Targets.Add(object, observationDistance, loadModels);
}

void WorldStream::RemoveTarget(const SceneObject& object)
{
    if (WorldStream* const stream = Find())
        stream->m_Targets.Remove(object);
}

SceneObject& WorldStream::CreateTargetObject(const Vec3& position, float observationDistance, bool loadModels)
{
    SceneObject& object = SceneObject::Create("World Stream Target");
    object.SetPosition(position);
    AddTarget(object, observationDistance, loadModels);
    return object;
}

void WorldStream::RemoveTargetObject(SceneObject& object)
{
    // Goes first because it needs the object alive to find its target.
    RemoveTarget(object);
    object.Destroy();
}

Task<bool> WorldStream::WaitForCollisionLoaded(Handle<SceneObject> object)
{
    // This local pointer keeps the target alive during the wait, even if Retire takes it off the
    // list and requests the stop.
    const std::shared_ptr<WorldStreamTarget> target = object ? Get().m_Targets.Find(*object) : nullptr;
    if (!target)
        co_return false;

    // Only a measurement from now on can tell what is missing.
    StreamTargets::RequestTargetUpdate(*target, UpdateRequestType::Fast);
    target->IsCollisionAwaited = true;
    co_return !co_await Wait::Until([&target] { return !target->IsCollisionAwaited; },
                                    target->WaitCollisionCancellation.get_token());
}

void WorldStream::AddItem(std::shared_ptr<WorldItem> item, bool isUpdate)
{
    WaitForFinishUpdateQueuesJob([item = std::move(item), isUpdate] {
        // Adding an item that is already filed changes nothing.
        if (item->Cell())
            return;
        WorldStream& stream = Get();
        stream.AddInCell(item);
        if (item->IsAttached())
            stream.m_AttachedItems.push_back(item);
        // Fast is enough here: if the cell is new, GetCell has already asked for a Complete
        // update.
        if (isUpdate)
            stream.RequestUpdateAround(item->Cell()->ID, UpdateRequestType::Fast);
    });
}

void WorldStream::RemoveItem(WorldItem& item)
{
    // Only the cell and the attached list have to wait for the job; the parts and queues below
    // belong to the main thread and are dealt with at once. Actions keep their order, so an
    // addition that is still postponed runs before this removal.
    WaitForFinishUpdateQueuesJob([item = item.shared_from_this()] {
        Get().RemoveFromCell(*item);
        if (item->IsAttached())
            std::erase(Get().m_AttachedItems, item);
    });
    item.Delete();
    for (PartQueues& queues : Get().m_Queues)
        queues.Forget(item);
}

void WorldStream::SetItemPosition(WorldItem& item, const Vec3& position)
{
    if (!Math::IsFinite(position))
        return;
    item.SetPosition(position);
    OnItemMoved(item);
}

void WorldStream::OnItemMoved(WorldItem& item)
{
    WaitForFinishUpdateQueuesJob([item = item.shared_from_this()] { Get().FollowPosition(item); });
}

void WorldStream::ReloadItem(WorldItem& item)
{
    // The queues let go first, then the parts return to None. The recorded usage is untouched, so
    // FollowUsage can queue again whatever targets still want.
    for (PartQueues& queues : Get().m_Queues)
        queues.Forget(item);
    for (const WorldItemPart part : WorldItemParts)
        item.DeletePart(part);
    WaitForFinishUpdateQueuesJob([item = item.shared_from_this()] { Get().FollowUsage(item); });
}

WorldCell& WorldStream::GetCell(const CellId& id)
{
    std::shared_ptr<WorldCell>& cell = m_Cells[id];
    if (!cell) {
        cell = std::make_shared<WorldCell>(id);
        // No target has a new cell among its active ones yet, so those nearby must look up their
        // cells again.
        RequestUpdateAround(id, UpdateRequestType::Complete);
    }
    return *cell;
}

void WorldStream::AddInCell(const std::shared_ptr<WorldItem>& item)
{
    item->MeasuredPosition = item->GetPosition();
    GetCell(GetWorldCellID(item->MeasuredPosition)).AddItem(item);
}

void WorldStream::RemoveFromCell(WorldItem& item)
{
    WorldCell* const cell = item.Cell();
    if (!cell)
        return;
    cell->RemoveItem(item);
    // The key is copied, because erasing can destroy the cell that holds it.
    if (cell->IsUnused())
        m_Cells.erase(CellId(cell->ID));
}

void WorldStream::FollowPosition(const std::shared_ptr<WorldItem>& item)
{
    if (!item->Cell())
        return;
    const Vec3 position = item->GetPosition();
    const CellId cell = GetWorldCellID(position);
    // Crossing into another cell counts however short the move. Within a cell, MeasuredPosition
    // stays as it was on the early return, so steps of 3 m and 3 m add up to 6 and pass the limit
    // of 5.
    if (cell != item->Cell()->ID)
        MoveToCell(item, cell);
    else if (glm::distance(position, item->MeasuredPosition) < StreamTargets::UpdateDistance)
        return;

    item->MeasuredPosition = position;
    RequestUpdateAround(cell, UpdateRequestType::Fast);
}

void WorldStream::MoveToCell(const std::shared_ptr<WorldItem>& item, const CellId& id)
{
    // A copy, since RemoveFromCell may erase the cell along with its list.
    const std::vector<const WorldStreamTarget*> formerTargets = item->Cell()->References();
    RemoveFromCell(*item);
    WorldCell& cell = GetCell(id);
    cell.AddItem(item);

    // A target that will not look into the new cell would never let go of the item. The loss counts only once the
    // next job is through, since that may bring the target back.
    for (const WorldStreamTarget* const target : formerTargets) {
        // If T1 and T2 referenced the old cell and only T2 references the new one, T1 alone loses
        // the item. A cell just created has no references, so all former targets lose it until the
        // next job looks up their cells.
        if (std::ranges::count(cell.References(), target) == 0)
            item->TargetRemove(*target, m_UpdateJob.Result);
    }
}

void WorldStream::RequestUpdateAround(const CellId& cell, UpdateRequestType type)
{
    // The same radius that the job uses for targets that load models.
    m_Targets.RequestUpdateAround(cell, CellRadius(m_Distance), type);
}

} // namespace Quarro
