#include "client/interface/map/MiniMap.h"

#include "client/core/page/WebViewSystem.h"
#include "client/interface/camera/MainCamera.h"
#include "client/interface/map/MarkerIcons.h"
#include "client/players/Actor.h"
#include "client/players/rig/Character.h"
#include "client/world/roads/RoadGraph.h"

#include <fmt/format.h>

namespace Quarro {

namespace {

constexpr float SlowZoom = 1.5f;
constexpr float FastZoom = 0.9f;
constexpr float ZoomWithoutMover = 1.0f;
/// A destination within this many metres of the last one is the same.
constexpr float SameDestination = 1.0f;

float ZoomAt(const Vec3& velocity)
{
    const float excess = glm::length(velocity) - MiniMap::MinZoomingVelocity;
    return Math::Lerp(SlowZoom, FastZoom, excess / MiniMap::MaxZoomingVelocity);
}

} // namespace

void MiniMap::AddObject(std::string_view name, const Vec3& position, std::uint8_t icon, std::int32_t color,
                        MapIconStyle style)
{
    if (const std::optional<std::string_view> iconName = MarkerIconName(icon))
        WebViewSystem::TriggerEvent("CreateRadarObject", name, position.x, position.z, *iconName, color,
                                    static_cast<int>(style));
}

void MiniMap::RemoveObject(std::string_view name)
{
    WebViewSystem::TriggerEvent("RemoveRadarObject", name);
}

void MiniMap::Load()
{
    Start(m_Block.LoadPictures());
    WebViewSystem::RegisterForEvent("GetNavigationPath", [this](float posX, float posY, float posZ, int /*routeType*/) {
        m_Requests.emplace_back(posX, posZ, posY);
        if (m_Requests.size() == 1)
            Start(AnswerRequests());
    });
}

void MiniMap::OnLateUpdate()
{
    const SceneObject* followed = Followed();
    if (!followed)
        return;

    m_Zoom = ZoomNow();
    const Vec3 position = followed->Position();
    const float cameraHeading = MainCamera::Get().Object().EulerAngles().y;
    WebViewSystem::TriggerEvent("UpdateRadar", position.x, position.z, followed->EulerAngles().y, cameraHeading, m_Zoom,
                                "[]");
}

SceneObject* MiniMap::Followed()
{
    const MainCamera* camera = MainCamera::Find();
    if (!camera)
        return nullptr;
    const bool hasTarget = camera->Mode() == CameraMode::Ped || camera->Mode() == CameraMode::Vehicle;
    return hasTarget ? camera->TargetTransform() : &camera->Object();
}

float MiniMap::ZoomNow()
{
    const MainCamera& camera = MainCamera::Get();
    if (camera.Mode() == CameraMode::Ped) {
        const auto* actor = camera.TargetTransform()->GetComponent<Entities::Actor>();
        const bool hasMover = actor && actor->Controller() && actor->Controller()->Movement();
        return hasMover ? ZoomAt(actor->Velocity()) : ZoomWithoutMover;
    }
    return ZoomAt(camera.DrivenVelocity());
}

Routine MiniMap::AnswerRequests()
{
    for (; !m_Requests.empty(); m_Requests.pop_front()) {
        try {
            co_await FindRoute(m_Requests.front());
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
}

Task<void> MiniMap::FindRoute(Vec3 destination)
{
    const SceneObject* followed = Followed();
    if (!followed)
        co_return;

    auto& roads = Global::Navigation::RoadGraph::Get();
    const bool isNew = glm::distance(std::exchange(m_NavigationPoint, destination), destination) > SameDestination;
    if (isNew || !m_NavigationPath || m_NavigationPath->Nodes.empty())
        m_NavigationPath = co_await roads.GetPath(followed->Position(), destination, followed->Forward());
    else
        co_await roads.UpdatePath(followed->Position(), followed->Forward());
    SendNavigationPath();
}

void MiniMap::SendNavigationPath() const
{
    std::string points;
    for (const Global::Navigation::RoadNode* node : m_NavigationPath->Nodes) {
        const Vec3& at = node->Position;
        fmt::format_to(std::back_inserter(points), "{}[{},{},{}]", points.empty() ? "" : ",", at.x, at.z, at.y);
    }
    WebViewSystem::TriggerEvent("NavigationPathUpdated", "[" + points + "]");
}

} // namespace Quarro
