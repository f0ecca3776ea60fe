#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <deque>

namespace Quarro::Global::Navigation {

struct NavigationPath;

/// Answers the map's requests for a route along the roads, from what the radar follows to the place asked for. Routes
/// are searched one after another, in the order asked, and each is sent to the page. Add it before loading finishes:
/// it listens to the page from then on. Positions are in the engine's axes.
class RouteRequests final : public Component {
public:
    void OnCreate() override;

private:
    void Load();
    Routine AnswerRequests();
    Task<void> FindRoute(Vec3 destination);
    void SendNavigationPath() const;

    /// The destinations that await their route, the one being searched first.
    std::deque<Vec3> m_Requests;
    const NavigationPath* m_NavigationPath = nullptr;
    Vec3 m_NavigationPoint;
    Subscription m_LoadingFinished;
};

} // namespace Quarro::Global::Navigation
