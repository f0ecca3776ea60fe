#pragma once

#include "engine/scene/Component.h"

namespace Quarro {
class WheelCollider;
}

namespace Quarro::Skyvane {

class AirplaneControlSurface;
struct AirplaneInput;

/// Brakes and steers the wheel collider of its object, poses the visible wheel and folds its leg.
class AirplaneWheel final : public Component {
public:
    Handle<SceneObject> wheelObject;
    /// The leg or door that folds with the gear.
    Handle<AirplaneControlSurface> controlSurface;
    bool canBrake = true;
    /// Newton-metres.
    float brakeForce = 200.0f;
    bool canSteer = false;
    /// Degrees at full rudder.
    float steerAngle = 20.0f;
    float steerSmoothSpeed = 2.0f;
    bool invertSteering = true;

    void InitWheel() const;
    /// Once per physics step. `isOpen` while the gear is down.
    void UpdateWheel(const AirplaneInput& input, bool isOpen) const;

    void OnStart() override;

private:
    void Brake(float brake) const;
    void Steer(float yaw) const;

    Handle<WheelCollider> m_Collider;
};

} // namespace Quarro::Skyvane
