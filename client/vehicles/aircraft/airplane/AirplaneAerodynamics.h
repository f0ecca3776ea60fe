#pragma once

#include "client/vehicles/aircraft/airplane/Airframe.h"
#include "engine/scene/Component.h"

namespace Quarro {
class RigidBody;
}

namespace Quarro::Skyvane {

/// Puts an airframe's lift, drag and torques on a body. It comes with the aeroplane's model.
class AirplaneAerodynamics final : public Component {
public:
    Airframe airframe;

    /// `currentInput` is read in every step from now on.
    void InitAero(RigidBody& body, const AirplaneInput& currentInput);
    /// Once per physics step. Nothing happens before `InitAero`.
    void UpdateAero();

    float MPH() const { return m_Airflow.mph; }
    float Knots() const { return MPH() * milesToKnots; }
    /// As of the last step.
    const Airflow& LastAirflow() const { return m_Airflow; }

private:
    void HandleBodyTransform() const;
    void HandleGroundEffect() const;

    Handle<RigidBody> m_Body;
    const AirplaneInput* m_Input = nullptr;
    float m_MaxMetersPerSecond = 0.0f;
    Airflow m_Airflow;
};

} // namespace Quarro::Skyvane
