/*
 * Keeps the list of stream targets and works out which of them the next job must process. Requests
 * gather on each target between jobs; Prepare then takes fresh positions, decides who observes
 * whom, and moves the due and the retired targets into the UpdateJob. A target that observes
 * another does no streaming of its own and relies on the cells of the one it observes.
 */
#include "client/world/streaming/StreamTargets.h"

#include "client/world/streaming/UpdateJob.h"
#include "client/world/streaming/WorldCell.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace Quarro {
namespace {

using TargetList = std::vector<std::shared_ptr<WorldStreamTarget>>;

bool IsTargetCollisionLoaded(const WorldStreamTarget& target)
{
    // An observer is judged by the cells of the target it observes. A request that is still
    // pending there means those cells have yet to be measured, so a collision count of zero would
    // prove nothing.
    const WorldStreamTarget& streaming = target.Observes ? *target.Observes : target;
    return streaming.UpdateRequest == UpdateRequestType::None &&
           std::ranges::all_of(streaming.ActiveCells,
                               [](const auto& cell) { return cell->CollisionLoadingCount == 0; });
}

std::shared_ptr<WorldStreamTarget> NearestObservable(const WorldStreamTarget& observer, const TargetList& fullTargets)
{
    std::shared_ptr<WorldStreamTarget> nearest;
    // The limit shrinks with each hit. With an ObservationDistance of 50 and targets at 60, 30 and
    // 40, the first is refused, the second taken and the third refused. The comparison is strict,
    // so a distance of 0 never finds anything.
    float nearestDistance = observer.ObservationDistance;
    for (const std::shared_ptr<WorldStreamTarget>& target : fullTargets) {
        const float distance = glm::distance(target->Position, observer.Position);
        if (distance < nearestDistance) {
            nearest = target;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace

std::shared_ptr<WorldStreamTarget> StreamTargets::Find(const SceneObject& followed) const
{
    const auto found =
        std::ranges::find(m_Targets, &followed, [](const auto& target) { return target->Followed.Get(); });
    return found == m_Targets.end() ? nullptr : *found;
}

void StreamTargets::Add(SceneObject& followed, float observationDistance, bool loadModels)
{
    if (Find(followed))
        return;
    m_Targets.push_back(std::make_shared<WorldStreamTarget>(WorldStreamTarget{
        .IsLoadModels = loadModels,
        .ObservationDistance = observationDistance,
        .Followed = &followed,
        .Position = followed.Position(),
        .WorldCellID = GetWorldCellID(followed.Position()),
    }));
}

void StreamTargets::Remove(const SceneObject& followed)
{
    if (const std::shared_ptr<WorldStreamTarget> target = Find(followed))
        Retire(target);
}

void StreamTargets::Retire(const std::shared_ptr<WorldStreamTarget>& target)
{
    // Ends a pending WaitForCollisionLoaded, whose flag FinishCollisionWaits can no longer clear
    // once the target has left the list.
    target->WaitCollisionCancellation.request_stop();
    m_RemovedTargets.push_back(target);
    // `target` must not refer to an element of m_Targets itself, because erasing shifts the
    // elements while it is still being compared.
    std::erase(m_Targets, target);
    for (const std::shared_ptr<WorldStreamTarget>& observer : m_Targets) {
        if (observer->Observes == target) {
            observer->Observes = nullptr;
            // Makes the orphaned observer due, so that it finds another target or streams for
            // itself. If the loop in TakePositions has already passed it, that happens at the next
            // Prepare.
            RequestTargetUpdate(*observer, UpdateRequestType::Fast);
        }
    }
}

void StreamTargets::RequestTargetUpdate(WorldStreamTarget& target, UpdateRequestType type)
{
    // The larger value wins, so a Fast request cannot weaken a Complete one that is still pending.
    target.UpdateRequest = std::max(target.UpdateRequest, type);
}

void StreamTargets::RequestUpdate(UpdateRequestType type)
{
    for (const std::shared_ptr<WorldStreamTarget>& target : m_Targets)
        RequestTargetUpdate(*target, type);
}

void StreamTargets::RequestUpdateAround(const CellId& cell, float distance, UpdateRequestType type)
{
    const auto reach = static_cast<float>(CalculateGridSize(distance));
    for (const std::shared_ptr<WorldStreamTarget>& target : m_Targets) {
        // Measured from the position last taken, not from where the object is now. Rounding down
        // favours the target: a cell distance of 2.8 still counts as within a reach of 2.
        if (std::floor(CellDistance(GetWorldCellID(target->Position), cell)) <= reach)
            RequestTargetUpdate(*target, type);
    }
}

void StreamTargets::FinishCollisionWaits()
{
    for (const std::shared_ptr<WorldStreamTarget>& target : m_Targets) {
        if (target->IsCollisionAwaited && IsTargetCollisionLoaded(*target))
            target->IsCollisionAwaited = false;
    }
}

bool StreamTargets::Prepare(UpdateJob& job)
{
    // Positions come first, because the choice of whom to observe compares them.
    const TargetList due = TakePositions();
    if (!due.empty())
        UpdateObservation();

    for (const std::shared_ptr<WorldStreamTarget>& target : due) {
        // An observer keeps its request, for the day it has to stream for itself.
        if (target->Observes)
            continue;
        const CellId cell = GetWorldCellID(target->Position);
        // Must be tested before the two assignments below overwrite what it reads. A Fast request
        // inside the same cell only measures the active cells again, without looking them up.
        if (cell != target->WorldCellID || target->UpdateRequest == UpdateRequestType::Complete)
            job.UpdateCellsTargets.push_back(target);
        target->WorldCellID = cell;
        target->UpdateRequest = UpdateRequestType::None;
        job.TargetsInUpdate.push_back(target);
    }
    // Cells refer to targets by raw pointer, so the job has to own the retired ones until it has
    // taken them out of their cells.
    job.RemovedTargets = std::exchange(m_RemovedTargets, {});
    return !job.TargetsInUpdate.empty() || !job.RemovedTargets.empty();
}

TargetList StreamTargets::TakePositions()
{
    TargetList due;
    // Iterates over a copy, since Retire erases from m_Targets.
    for (const std::shared_ptr<WorldStreamTarget>& target : TargetList(m_Targets)) {
        if (!target->Followed) {
            Retire(target);
            continue;
        }
        const Vec3 position = target->Followed->Position();
        // The distance is from the position last taken, so small steps add up: two moves of 3 m
        // make 6 and trigger an update. The negated test also holds when the stored position is
        // NaN, which lets a target recover once its object has a finite position.
        if (Math::IsFinite(position) && !(glm::distance(position, target->Position) < UpdateDistance))
            RequestTargetUpdate(*target, UpdateRequestType::Fast);
        if (target->UpdateRequest != UpdateRequestType::None) {
            target->Position = position;
            due.push_back(target);
        }
    }
    return due;
}

void StreamTargets::UpdateObservation()
{
    TargetList fullTargets;
    // Copies the targets that cannot be observers. Only these can be observed, so observation
    // never forms chains and no target observes itself.
    std::ranges::remove_copy_if(m_Targets, std::back_inserter(fullTargets), &WorldStreamTarget::CanBeObserver);
    for (const std::shared_ptr<WorldStreamTarget>& target : m_Targets) {
        if (target->CanBeObserver())
            target->Observes = NearestObservable(*target, fullTargets);
    }
}

} // namespace Quarro
