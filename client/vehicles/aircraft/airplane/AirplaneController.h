#pragma once

#include "client/vehicles/aircraft/airplane/AirplaneBodyController.h"
#include "client/vehicles/aircraft/airplane/AirplaneControlSurface.h"
#include "client/vehicles/aircraft/airplane/AirplaneInput.h"

namespace Quarro::Skyvane {

class AirplaneAerodynamics;
class AirplaneEngine;
class AirplaneWheel;

/// Holds an aeroplane's controls, runs its parts from them in each physics step, and works the landing gear.
/// The parts are on its own objects and live as long as it does.
class AirplaneController : public AirplaneBodyController {
public:
    static constexpr float poundsToKg = 0.453592f;

    AirplaneInput input;
    bool isWheelsOpen = true;
    /// The body gets this mass, in kilograms or pounds, and this centre when the controller starts.
    float weight = 700.0f;
    bool isPounds = false;
    Handle<SceneObject> centerOfGravity;

    std::vector<Handle<AirplaneEngine>> engines;
    std::vector<Handle<AirplaneWheel>> wheels;
    std::vector<Handle<AirplaneControlSurface>> controlSurfaces;
    std::map<ControlSurfaceType, Handle<AirplaneControlSurface>> controlSurfacesByType;

    /// Null for a model without any, which has neither lift nor control.
    AirplaneAerodynamics* Aero() const;
    void SetUseInput(bool status) override;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

protected:
    void ApplyPhysics() override;

private:
    bool WasGearKeyPressed() const;
    bool HasRoomForGear() const;

    Handle<AirplaneAerodynamics> m_Aerodynamics;
    bool m_UsesInput = false;
};

} // namespace Quarro::Skyvane
