#pragma once

#include "client/world/streaming/FrameBudget.h"
#include "client/world/streaming/PartQueues.h"
#include "client/world/streaming/StreamTargets.h"
#include "client/world/streaming/UpdateJob.h"
#include "engine/async/Future.h"
#include "engine/async/Task.h"
#include "engine/base/Event.h"
#include "engine/base/Service.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Quarro {

/// Decides which parts of the city exist as scene objects. The world is cut into cells; around each target a worker job
/// measures the items of the near cells, and the main thread loads and unloads the parts that it finds wanted or not.
/// Main thread only.
class WorldStream : public Service<WorldStream> {
public:
    /// Metres of cells that every target keeps for collision.
    static constexpr std::uint16_t DefaultCollisionDistance = 450;
    /// Loads started in one physics step.
    static constexpr int MaxParallelLoadings = 10;

    /// The items' objects are made under `mapRoot`. Make it after the camera rig, whose camera it then follows
    /// whenever that follows nobody.
    explicit WorldStream(SceneObject* mapRoot = nullptr);
    /// Waits for the job.
    ~WorldStream();

    /// Once per physics step.
    static void Update();

    /// Metres up to which models stream. Follow it with a `Complete` request.
    static void SetDistance(float distance) { Get().m_Distance = distance; }
    static float Distance() { return Get().m_Distance; }
    static void RequestUpdate(UpdateRequestType type) { Get().m_Targets.RequestUpdate(type); }

    // Targets

    /// With an observation distance, the target leans on any full target that near instead of streaming for itself.
    static void AddTarget(SceneObject& object, float observationDistance, bool loadModels);
    /// Cancels the waits on it. May be called after the stream has gone.
    static void RemoveTarget(const SceneObject& object);
    static SceneObject& CreateTargetObject(const Vec3& position, float observationDistance, bool loadModels);
    static void RemoveTargetObject(SceneObject& object);
    /// Gives true when the wait was cancelled, and false when the collision around the target has loaded or the object
    /// is no target.
    static Task<bool> WaitForCollisionLoaded(Handle<SceneObject> object);

    // Items

    /// With `isUpdate` the targets in range look at the item at once, and not only when they next move.
    static void AddItem(std::shared_ptr<WorldItem> item, bool isUpdate);
    static void RemoveItem(WorldItem& item);
    /// A position that is not finite is ignored.
    static void SetItemPosition(WorldItem& item, const Vec3& position);
    /// For an item that has changed its position by itself.
    static void OnItemMoved(WorldItem& item);
    /// Unloads both parts, which then load again if they are still wanted.
    static void ReloadItem(WorldItem& item);

    /// Runs the action at once, or when the job has finished if one is running. Only then may it read `Cells`.
    static void WaitForFinishUpdateQueuesJob(std::function<void()> action);
    static const CellTable& Cells() { return Get().m_Cells; }

    /// Metres of cells that a target keeps when it wants models up to `modelDistance`.
    static float CellRadius(float modelDistance) { return std::max<float>(modelDistance, DefaultCollisionDistance); }
    static SceneObject* MapRoot();
    static FrameBudget& Budget() { return Get().m_Budget; }

private:
    /// What has to wait for the job.
    void RunBetweenJobs();
    void TakeJobResult();
    void FollowUsage(const std::shared_ptr<WorldItem>& item);
    void ScheduleJob();
    void StartLoadingItems();

    WorldCell& GetCell(const CellId& id);
    void AddInCell(const std::shared_ptr<WorldItem>& item);
    void RemoveFromCell(WorldItem& item);
    void FollowPosition(const std::shared_ptr<WorldItem>& item);
    void MoveToCell(const std::shared_ptr<WorldItem>& item, const CellId& id);
    void RequestUpdateAround(const CellId& cell, UpdateRequestType type);

    Handle<SceneObject> m_MapRoot;
    Subscription m_CameraChanges;
    Subscription m_SettingsApplied;
    float m_Distance = 0.0f;
    CellTable m_Cells;
    StreamTargets m_Targets;
    std::vector<std::shared_ptr<WorldItem>> m_AttachedItems;
    FrameBudget m_Budget;
    std::array<PartQueues, WorldItemParts.size()> m_Queues{PartQueues(WorldItemPart::Collision),
                                                           PartQueues(WorldItemPart::Models)};

    UpdateJob m_UpdateJob;
    /// Empty while no job is scheduled.
    Future<> m_UpdateJobHandle;
    std::vector<std::function<void()>> m_UpdateWaitingQueue;
};

} // namespace Quarro
