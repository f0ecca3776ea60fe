#pragma once

#include "client/world/roads/NavigationPath.h"
#include "engine/async/Future.h"
#include "engine/async/Task.h"
#include "engine/base/Service.h"

#include <functional>
#include <list>
#include <memory>

namespace Quarro::Global::Navigation {

class RouteSearch;

/// Guides the player along the roads. Searches run on a worker, one after another in the order they were asked for.
/// Main thread.
class RoadGraph : public Service<RoadGraph> {
public:
    /// The loading step. Throws when the file is missing or malformed.
    Task<void> Load();

    /// Searches a route, and gives the graph's one result, which is never null. Later requests change it in place.
    Task<const NavigationPath*> GetPath(Vec3 start, Vec3 end, Vec3 forward);
    /// Brings the result up to date for a new start.
    Task<void> UpdatePath(Vec3 start, Vec3 forward);

private:
    /// Makes the next result from the last.
    using Job = std::function<NavigationPath(RouteSearch&, NavigationPath)>;
    class Turn;

    Task<void> Run(Job job);

    std::shared_ptr<RouteSearch> m_Search;
    NavigationPath m_ResultPath;
    std::list<const Turn*> m_Turns;
    /// It runs to its end even when its caller gives up.
    Future<NavigationPath> m_LastJob;
};

} // namespace Quarro::Global::Navigation
