/*
 * Cycles through a list of cameras, switching each one together with the audio listener on its
 * object. OnStart enables the first camera, and OnUpdate moves on whenever the aeroplane's input
 * asks for it.
 */
#include "client/vehicles/aircraft/fittings/AirplaneCameraManager.h"

#include "client/vehicles/aircraft/airplane/AirplaneController.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioListener.h"

namespace Quarro::Skyvane {
namespace {

void Switch(const Handle<Camera>& camera, bool enabled)
{
    if (!camera)
        return;
    camera->SetEnabled(enabled);
    if (auto* listener = camera->Object().GetComponent<AudioListener>())
        listener->SetEnabled(enabled);
}

} // namespace

void AirplaneCameraManager::DisableAllCameras() const
{
    for (const Handle<Camera>& camera : cameras)
        Switch(camera, false);
}

// Leaves the other cameras as they are, so DisableAllCameras has to come first if just one is to
// be enabled. It does not change `m_CameraIndex` either.
void AirplaneCameraManager::EnableCamera(int cameraIndex) const
{
    if (cameraIndex >= 0 && cameraIndex < std::ssize(cameras))
        Switch(cameras[static_cast<std::size_t>(cameraIndex)], true);
}

void AirplaneCameraManager::SwitchCamera()
{
    if (cameras.empty())
        return;
    DisableAllCameras();
    // The remainder wraps the index: with three cameras, 2 is followed by 0. The empty list has
    // already returned, so the divisor is not 0.
    m_CameraIndex = (m_CameraIndex + 1) % static_cast<int>(cameras.size());
    EnableCamera(m_CameraIndex);
}

void AirplaneCameraManager::OnStart()
{
    m_Controller = Object().GetComponentInParents<AirplaneController>();
    DisableAllCameras();
    EnableCamera(0);
}

void AirplaneCameraManager::OnUpdate()
{
    // This advances one camera per frame for as long as the request is set.
    if (m_Controller && m_Controller->input.cameraSwitch)
        SwitchCamera();
}

} // namespace Quarro::Skyvane
