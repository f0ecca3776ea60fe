/*
 * Does the distance work of a streaming update in three passes: it renews the active cells of
 * targets that need it, measures the items in the cells of each updated target, and releases the
 * cells of removed targets. Cells and items report changed usage into the shared Result.
 */
#include "client/world/streaming/UpdateJob.h"

#include "client/world/streaming/WorldCell.h"
#include "client/world/streaming/WorldStream.h"
#include "client/world/streaming/WorldStreamTarget.h"

#include <unordered_set>

namespace Quarro {
namespace {

using CellList = std::vector<std::shared_ptr<WorldCell>>;

/// The cells that exist, and those of the ocean, which are made as they come into range.
CellList GetNearestCells(CellTable& cells, const CellId& center, float distance)
{
    CellList nearest;
    ForEachNearestCell(center, distance, [&](const CellId& id) {
        auto found = cells.find(id);
        if (found == cells.end() && WorldCell::IsInfiniteOcean(id))
            found = cells.emplace(id, std::make_shared<WorldCell>(id)).first;
        if (found != cells.end())
            nearest.push_back(found->second);
    });
    return nearest;
}

void SetActiveCells(WorldStreamTarget& target, CellList active, CellTable& cells, Measurement& measurement)
{
    // Starts with all the former cells and loses those that stay. Going from {A, B} to {B, C}, B
    // is struck out, C gains a reference, and A is left over to be released.
    std::unordered_set<std::shared_ptr<WorldCell>> left(target.ActiveCells.begin(), target.ActiveCells.end());
    for (const std::shared_ptr<WorldCell>& cell : active) {
        if (left.erase(cell) == 0)
            cell->AddReference(target);
    }
    for (const std::shared_ptr<WorldCell>& cell : target.ActiveCells) {
        if (!left.contains(cell))
            continue;
        cell->RemoveReference(target, measurement);
        // The table entry goes, but the target's old list still holds the cell, so `cell` stays
        // valid until that list is replaced below.
        if (cell->IsUnused())
            cells.erase(cell->ID);
    }
    target.ActiveCells = std::move(active);
}

} // namespace

void UpdateJob::Execute(CellTable& cells)
{
    for (const std::shared_ptr<WorldStreamTarget>& target : UpdateCellsTargets) {
        // Without models the draw distance plays no part in the radius.
        const float radius = WorldStream::CellRadius(target->IsLoadModels ? Result.ModelDistance : 0.0f);
        SetActiveCells(*target, GetNearestCells(cells, target->WorldCellID, radius), cells, Result);
    }
    for (const std::shared_ptr<WorldStreamTarget>& target : TargetsInUpdate) {
        for (const std::shared_ptr<WorldCell>& cell : target->ActiveCells)
            cell->Update(*target, Result);
    }
    // An empty new list makes every former cell a leftover, which drops the target's references
    // and its usage of the items.
    for (const std::shared_ptr<WorldStreamTarget>& target : RemovedTargets)
        SetActiveCells(*target, {}, cells, Result);
}

} // namespace Quarro
