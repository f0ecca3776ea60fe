/*
 * Queues the page's route requests and works through them one at a time. The event handler fills
 * m_Requests and starts AnswerRequests, which awaits FindRoute for the front entry. That gets a
 * new or an updated route from RoadGraph and has SendNavigationPath pass it to the page.
 */
#include "client/world/roads/RouteRequests.h"

#include "client/core/loading/Loader.h"
#include "client/core/page/WebViewSystem.h"
#include "client/interface/map/MiniMap.h"
#include "client/world/roads/RoadGraph.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

namespace Quarro::Global::Navigation {

namespace {

/// A destination within this many metres of the last one is the same.
constexpr float SameDestination = 1.0f;

} // namespace

void RouteRequests::OnCreate()
{
    m_LoadingFinished = Loader::OnLoadingFinished.Subscribe([this] { Load(); });
}

void RouteRequests::Load()
{
    WebViewSystem::RegisterForEvent("GetNavigationPath", [this](float posX, float posY, float posZ, int /*routeType*/) {
        m_Requests.emplace_back(posX, posZ, posY);
        // A size of 1 means that the queue was empty and no loop is running. Otherwise the running
        // loop will come to the new entry.
        if (m_Requests.size() == 1)
            Start(AnswerRequests());
    });
}

Routine RouteRequests::AnswerRequests()
{
    // A request leaves the queue only once it is dealt with, so that the handler can see that the
    // loop is busy. One that fails is logged and does not stop those behind it.
    for (; !m_Requests.empty(); m_Requests.pop_front()) {
        try {
            co_await FindRoute(m_Requests.front());
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
}

Task<void> RouteRequests::FindRoute(Vec3 destination)
{
    const SceneObject* followed = MiniMap::Followed();
    if (!followed)
        co_return;

    auto& roads = RoadGraph::Get();
    // A destination 0.5 m from the last one only updates the route, one 3 m away searches anew. An
    // empty route is searched anew too, as an update can do nothing without an end node.
    const bool isNew = glm::distance(std::exchange(m_NavigationPoint, destination), destination) > SameDestination;
    if (isNew || !m_NavigationPath || m_NavigationPath->Nodes.empty())
        m_NavigationPath = co_await roads.GetPath(followed->Position(), destination, followed->Forward());
    else
        co_await roads.UpdatePath(followed->Position(), followed->Forward());
    SendNavigationPath();
}

// A node at (10.5, 5.5, 20.5) is sent as [10.5,20.5,5.5], back in the page's axes. An empty route
// is sent as [].
void RouteRequests::SendNavigationPath() const
{
    std::string points;
    for (const RoadNode* node : m_NavigationPath->Nodes) {
        const Vec3& at = node->Position;
        fmt::format_to(std::back_inserter(points), "{}[{},{},{}]", points.empty() ? "" : ",", at.x, at.z, at.y);
    }
    WebViewSystem::TriggerEvent("NavigationPathUpdated", "[" + points + "]");
}

} // namespace Quarro::Global::Navigation
