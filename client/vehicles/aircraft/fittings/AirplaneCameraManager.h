#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Quarro {
class Camera;
}

namespace Quarro::Skyvane {

class AirplaneController;

/// Keeps one of a model's cameras enabled, and takes the next when the controls of its aeroplane ask for that.
class AirplaneCameraManager final : public Component {
public:
    std::vector<Handle<Camera>> cameras;

    void DisableAllCameras() const;
    /// With its ears, if it has any. An index outside the list is ignored.
    void EnableCamera(int cameraIndex) const;
    void SwitchCamera();

    void OnStart() override;
    void OnUpdate() override;

private:
    Handle<AirplaneController> m_Controller;
    int m_CameraIndex = 0;
};

} // namespace Quarro::Skyvane
