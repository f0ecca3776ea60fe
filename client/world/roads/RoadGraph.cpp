/*
 * Runs route searches on a worker one at a time, since they all share one RouteSearch. GetPath and
 * UpdatePath each wrap a search in a job for Run, which waits for its turn, hands the job a copy
 * of the last result and stores the new one.
 */
#include "client/world/roads/RoadGraph.h"

#include "client/world/roads/RouteSearch.h"
#include "engine/assets/Assets.h"
#include "engine/async/Jobs.h"
#include "engine/async/Wait.h"

namespace Quarro::Global::Navigation {

/// A request's place in the line, for as long as the request lives.
class RoadGraph::Turn {
public:
    explicit Turn(RoadGraph& graph) : m_Graph(graph) { graph.m_Turns.push_back(this); }

    ~Turn()
    {
        // A suspended request may be destroyed after the graph, and the list is then gone too.
        if (RoadGraph::Find() == &m_Graph)
            m_Graph.m_Turns.remove(this);
    }

    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

    bool HasCome() const
    {
        // Being first is not enough: a caller that gave up has left the line, but its job may
        // still be using the search's tables.
        return m_Graph.m_Turns.front() == this && (!m_Graph.m_LastJob || m_Graph.m_LastJob.IsReady());
    }

private:
    RoadGraph& m_Graph;
};

Task<void> RoadGraph::Load()
{
    m_Search = std::make_shared<RouteSearch>(co_await Assets::Require<RoadNetwork>("Assets/Data/Roads.json"));
}

Task<const NavigationPath*> RoadGraph::GetPath(Vec3 start, Vec3 end, Vec3 forward)
{
    co_await Run([=](RouteSearch& search, const NavigationPath&) { return search.FindPath(start, end, forward); });
    co_return &m_ResultPath;
}

Task<void> RoadGraph::UpdatePath(Vec3 start, Vec3 forward)
{
    return Run([=](RouteSearch& search, NavigationPath path) {
        return search.BackgroundUpdatePath(std::move(path), start, forward);
    });
}

Task<void> RoadGraph::Run(Job job)
{
    // Until Load has finished, a request leaves the result as it is.
    if (!m_Search)
        co_return;

    const Turn turn(*this);
    co_await Wait::Until([&turn] { return turn.HasCome(); });
    m_LastJob =
        Jobs::Run([job = std::move(job), search = m_Search, path = m_ResultPath] { return job(*search, path); });
    m_ResultPath = co_await m_LastJob;
}

} // namespace Quarro::Global::Navigation
