/*
 * Sends the page what its radar needs as events. AddObject and RemoveObject pass icons straight on
 * and keep nothing, while OnLateUpdate reports the followed object's place, both headings and a
 * zoom that depends on speed. Followed decides what is reported, and ZoomNow relies on its check
 * having passed.
 */
#include "client/interface/map/MiniMap.h"

#include "client/core/page/WebViewSystem.h"
#include "client/interface/camera/MainCamera.h"
#include "client/interface/map/IRadarPed.h"
#include "client/interface/map/MarkerIcons.h"

namespace Quarro {

namespace {

constexpr float SlowZoom = 1.5f;
constexpr float FastZoom = 0.9f;
constexpr float ZoomWithoutMover = 1.0f;

float ZoomAt(const Vec3& velocity)
{
    // At 15 m/s the excess is 0 and the zoom 1.5; at 25 it is 10 / 20 = 0.5, which gives 1.2; at
    // 35 it reaches 0.9. A smaller zoom shows more ground.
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
}

void MiniMap::OnLateUpdate()
{
    // This check must come before ZoomNow, which uses the camera, and in Ped mode its target,
    // without testing either for null.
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
        const auto* ped = camera.TargetTransform()->GetComponent<IRadarPed>();
        const std::optional<Vec3> velocity = ped ? ped->MoverVelocity() : std::nullopt;
        // A target without an IRadarPed, or a pedestrian without a mover, gets the fixed zoom
        // instead of one worked out from a speed of zero.
        return velocity ? ZoomAt(*velocity) : ZoomWithoutMover;
    }
    return ZoomAt(camera.DrivenVelocity());
}

} // namespace Quarro
