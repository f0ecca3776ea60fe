#pragma once

#include "client/world/streaming/CellId.h"
#include "client/world/streaming/Measurement.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Quarro {

class WorldCell;
struct WorldStreamTarget;

using CellTable = std::unordered_map<CellId, std::shared_ptr<WorldCell>, CellId::Hash>;

/// The distance work of one streaming update, done on a worker thread. It takes no locks: while it runs it owns the
/// cell table, the targets' cells and the items' usage, and it touches nothing else. What it finds is left in `Result`
/// for the main thread.
struct UpdateJob {
    void Execute(CellTable& cells);

    std::vector<std::shared_ptr<WorldStreamTarget>> TargetsInUpdate;
    /// Those of them whose cells have to be looked up again.
    std::vector<std::shared_ptr<WorldStreamTarget>> UpdateCellsTargets;
    std::vector<std::shared_ptr<WorldStreamTarget>> RemovedTargets;
    Measurement Result;
};

} // namespace Quarro
