#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Quarro::Skyvane {

/// Metres and seconds.
struct ChaseView {
    float distance = 5.0f;
    float height = 2.0f;
    /// How long it takes to catch up.
    float smoothSpeed = 0.5f;
    float minHeightFromGround = 2.0f;
};

/// Trails its object behind a target and keeps it off the ground. Only a model's own cameras use it.
class AirplaneCameraController final : public Component {
public:
    Handle<SceneObject> target;
    ChaseView view;

    void OnStart() override { m_OriginalHeight = view.height; }
    void OnFixedUpdate() override;

private:
    void ControlCamera();

    Vec3 m_SmoothVelocity;
    float m_OriginalHeight = 0.0f;
};

} // namespace Quarro::Skyvane
