/*
 * Moves its object on each fixed step towards a point behind and above the target, then turns it
 * to face the target.
 */
#include "client/vehicles/aircraft/fittings/AirplaneCameraController.h"

#include "client/vehicles/Surroundings.h"
#include "engine/async/Time.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Skyvane {

void AirplaneCameraController::OnFixedUpdate()
{
    if (target)
        ControlCamera();
}

void AirplaneCameraController::ControlCamera()
{
    if (const auto ground = Vehicles::FindSurfaceBelow(Object(), view.minHeightFromGround))
        view.height = m_OriginalHeight + view.minHeightFromGround - ground->Distance;

    const Vec3 wanted = target->Position() - target->Forward() * view.distance + Axis::Up * view.height;
    const Vec3 position =
        Math::SmoothDamp(Object().Position(), wanted, m_SmoothVelocity, view.smoothSpeed, Time::Delta());
    // The aim is taken from the smoothed position, so the target stays centred while the camera
    // lags.
    Object().SetPose(position, Math::LookRotation(target->Position() - position));
}

} // namespace Quarro::Skyvane
