/*
 * Runs an aeroplane from one shared `input`. `OnUpdate` refreshes it each frame and toggles the
 * gear, and `ApplyPhysics` feeds it to engines, aerodynamics, surfaces and wheels in each physics
 * step. `OnStart` prepares the parts, so the lists must be filled before it is called.
 */
#include "client/vehicles/aircraft/airplane/AirplaneController.h"

#include "client/core/input/MainControls.h"
#include "client/vehicles/Surroundings.h"
#include "client/vehicles/aircraft/airplane/AirplaneAerodynamics.h"
#include "client/vehicles/aircraft/airplane/AirplaneEngine.h"
#include "client/vehicles/aircraft/airplane/AirplaneWheel.h"
#include "engine/input/InputDevices.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Skyvane {
namespace {

/// The gear moves only with half the aeroplane's length and this many metres free below it.
constexpr float GearClearance = 1.0f;

} // namespace

AirplaneAerodynamics* AirplaneController::Aero() const
{
    return m_Aerodynamics.Get();
}

void AirplaneController::SetUseInput(bool status)
{
    BaseVehicle::SetUseInput(status);
    m_UsesInput = status;
    // Pitch and roll are centred at once, so that no last stick position keeps turning the
    // aeroplane. The throttle is not touched here.
    if (!status)
        input.pitch = input.roll = 0.0f;
}

void AirplaneController::OnCreate()
{
    BaseVehicle::OnCreate();
    // Looked up only here, so the component must already be on the object.
    m_Aerodynamics = Object().GetComponent<AirplaneAerodynamics>();
}

void AirplaneController::OnStart()
{
    AirplaneBodyController::OnStart();
    // A `weight` of 1000 in pounds gives the body 453.592 kg.
    Body().SetMass(isPounds ? weight * poundsToKg : weight);
    if (centerOfGravity)
        Body().SetCenterOfMass(centerOfGravity->LocalPosition());

    for (const Handle<AirplaneWheel>& wheel : wheels)
        wheel->InitWheel();
    for (const Handle<AirplaneControlSurface>& surface : controlSurfaces)
        surface->Initialize(*this);
    // Hands over a reference to the member `input`, so later changes to it reach the aerodynamics
    // without another call.
    if (m_Aerodynamics)
        m_Aerodynamics->InitAero(Body(), input);
}

void AirplaneController::OnUpdate()
{
    BaseVehicle::OnUpdate();
    input.Update(m_UsesInput);
    // The ray is the last test, so it is cast only in a frame in which the key was pressed.
    if (m_UsesInput && WasGearKeyPressed() && HasRoomForGear())
        isWheelsOpen = !isWheelsOpen;
}

void AirplaneController::ApplyPhysics()
{
    for (const Handle<AirplaneEngine>& engine : engines) {
        // The force is taken before the cutoff switch is read, so what the switch changes counts
        // from the next step.
        Body().AddForce(engine->CalculateForce(input.stickyThrottle, input.throttle));
        engine->CheckCutoffSwitch(input.engineCutoff);
    }
    if (m_Aerodynamics)
        m_Aerodynamics->UpdateAero();
    for (const Handle<AirplaneControlSurface>& surface : controlSurfaces)
        surface->UpdateInput(input);
    for (const Handle<AirplaneWheel>& wheel : wheels)
        wheel->UpdateWheel(input, isWheelsOpen);
}

bool AirplaneController::WasGearKeyPressed() const
{
    return !MainControls::Get().IsGameplaySuspended() &&
           InputDevices::Get().WasPressedThisFrame(Control::Of(input.wheelsToggleKey));
}

bool AirplaneController::HasRoomForGear() const
{
    Physics::Filter obstacles = Vehicles::SurroundingsOf(Object());
    obstacles.HitTriggers = false;
    // The ray follows the aeroplane's own down axis, not the world's. With a half length of 4 m,
    // anything solid within 5 m blocks the gear, in either direction; triggers do not.
    return !Physics::CastRay(Object().Position(), -Object().Up(), Bounds.Extents().z + GearClearance, obstacles);
}

} // namespace Quarro::Skyvane
