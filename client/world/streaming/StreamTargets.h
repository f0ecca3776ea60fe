#pragma once

#include "client/world/streaming/WorldStreamTarget.h"

#include <memory>
#include <vector>

namespace Quarro {

struct UpdateJob;

/// The registered stream targets, and which of them the next job has to look at. Main thread.
class StreamTargets {
public:
    /// Metres that a target moves, or an item, before it is measured again.
    static constexpr float UpdateDistance = 5.0f;

    std::shared_ptr<WorldStreamTarget> Find(const SceneObject& followed) const;
    /// An object that is a target already stays as it is.
    void Add(SceneObject& followed, float observationDistance, bool loadModels);
    void Remove(const SceneObject& followed);

    static void RequestTargetUpdate(WorldStreamTarget& target, UpdateRequestType type);
    void RequestUpdate(UpdateRequestType type);
    /// Of the targets that are at most `distance` metres, rounded up to cells, from that cell.
    void RequestUpdateAround(const CellId& cell, float distance, UpdateRequestType type);

    // Only while no job runs

    /// Ends the waits of the targets around which all collision is there.
    void FinishCollisionWaits();
    /// Hands the job every target that has moved, has a request or is gone. False when there is none.
    bool Prepare(UpdateJob& job);

private:
    void Retire(const std::shared_ptr<WorldStreamTarget>& target);
    /// Gives the targets that are due for an update.
    std::vector<std::shared_ptr<WorldStreamTarget>> TakePositions();
    void UpdateObservation();

    std::vector<std::shared_ptr<WorldStreamTarget>> m_Targets;
    std::vector<std::shared_ptr<WorldStreamTarget>> m_RemovedTargets;
};

} // namespace Quarro
