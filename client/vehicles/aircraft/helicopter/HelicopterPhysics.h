#pragma once

#include "client/vehicles/BaseVehicle.h"
#include "client/vehicles/aircraft/helicopter/HelicopterLift.h"

namespace Quarro::Vehicles {
class PartControllers;
}

namespace Quarro::Vehicles::Controllers {

/// Flies without blades: one lift along the mast, a push that grows as the nose dips, side damping, and torques that
/// pitch, yaw and level it. It does nothing before its start hook has run.
class HelicopterPhysics : public BaseVehicle {
public:
    HelicopterLift Lift;
    /// Newtons per unit of nose-down tilt, and the share of that push that may act vertically.
    float AdditionalForwardThrust = 250.0f;
    float upThrustFactor = 1.0f;
    /// A control's torque is its angle times its multiplier. The same multipliers scale the levelling.
    float yawAngle = 50.0f;
    float pitchAngle = 30.0f;
    float rotationMultiplier = 250.0f;
    float pitchMultiplier = 500.0f;
    float AutomaticStablizingAngle = 100.0f;
    /// Null until the rotor's clip has loaded.
    Handle<AudioSource> Sound;

    /// Whether something lies below it within its own height.
    bool IsOnSurface() const { return m_OnSurface; }
    /// Fits the lift to the body's mass.
    void UpdateLift();
    void SetUseInput(bool status) override;

    void OnStart() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;

protected:
    Handle<SceneObject> m_LiftApplyPoint;
    bool m_Started = false;
    bool m_EngineState = false;

private:
    void OnSurfaceCheck();
    void CalculateLift();
    void ApplyForces() const;
    void ApplyRotation() const;

    Handle<PartControllers> m_Rotors;
    bool m_OnSurface = false;
    bool m_UsesInput = false;
    // -1 to 1.
    float m_LiftInput = 0.0f;
    float m_YawInput = 0.0f;
    float m_PitchInput = 0.0f;
};

} // namespace Quarro::Vehicles::Controllers
