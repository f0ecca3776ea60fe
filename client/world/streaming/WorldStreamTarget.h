#pragma once

#include "client/world/streaming/CellId.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"

#include <memory>
#include <stop_token>
#include <vector>

namespace Quarro {

class SceneObject;
class WorldCell;

/// A stronger request replaces a weaker one.
enum class UpdateRequestType {
    None,
    /// Measure the target's items again although it has not moved.
    Fast,
    /// Also look again which cells are around it.
    Complete,
};

/// A point around which the world is streamed in.
struct WorldStreamTarget {
    /// An observer streams nothing of its own while a full target is within its observation distance.
    bool CanBeObserver() const { return ObservationDistance > 0.1f; }

    const bool IsLoadModels = false;
    const float ObservationDistance = 0.0f;

    // Main thread only.
    Handle<SceneObject> Followed;
    std::shared_ptr<WorldStreamTarget> Observes;
    UpdateRequestType UpdateRequest = UpdateRequestType::Complete;
    bool IsCollisionAwaited = false;
    std::stop_source WaitCollisionCancellation;

    // The job's while it runs.
    /// Where the target was when it was last taken for an update.
    Vec3 Position;
    CellId WorldCellID;
    std::vector<std::shared_ptr<WorldCell>> ActiveCells;
};

} // namespace Quarro
