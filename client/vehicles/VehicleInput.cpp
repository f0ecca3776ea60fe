/*
 * Reads the controls once per frame and writes them as steering, throttle, brake and handbrake
 * into the physics of the wheeled vehicle found on creation. Where none was found, every step
 * returns early. Enabling and disabling both zero the inputs, so no pedal stays pressed when
 * control changes hands.
 */
#include "client/vehicles/VehicleInput.h"

#include "client/core/helpers/Utils.h"
#include "client/core/input/MainControls.h"
#include "client/vehicles/IEngine.h"
#include "client/vehicles/wheeled/WheeledVehicle.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Vehicles {
namespace {

/// Locks per second.
constexpr float SteeringRate = 3.0f;
/// A handbrake that is pulled this far cuts the throttle.
constexpr float HandBrakeCut = 0.5f;

} // namespace

void VehicleInput::OnCreate()
{
    m_Target = Object().GetComponent<Controllers::WheeledVehicle>();
}

void VehicleInput::OnUpdate()
{
    if (!m_Target)
        return;

    MainControls& controls = MainControls::Get();
    const float steer = Math::Clamp(controls.Main().MoveX().ReadFloat(), -1.0f, 1.0f);
    const float gas = Math::Clamp01(controls.Vehicle().MoveY().ReadFloat());
    const float back = Math::Clamp01(-controls.Vehicle().MoveY().ReadFloat());
    const float handBrake = controls.Vehicle().Handbrake().ReadFloat();

    WheeledVehiclePhysics& physics = m_Target->Physics();
    // The gear decides, not the direction of travel. Without a transmission the vehicle counts as
    // going forwards.
    const bool isReversing = physics.Transmission() && physics.Transmission()->GearRatio() < 0.0f;
    const auto* engine = dynamic_cast<const IEngine*>(m_Target.Get());
    // A vehicle without IEngine has power at all times. Lost power cuts only the throttle, while
    // brakes and steering go on working.
    const bool hasPower = handBrake < HandBrakeCut && (!engine || engine->EngineState());
    // With the axis at -0.6, back is 0.6: in reverse that is a throttle of -0.6 and no brake, in a
    // forward gear no throttle and a brake of 0.6.
    const float throttle = isReversing ? -back : gas;

    Utils::SmoothAxis(physics.SteerInput, steer, SteeringRate);
    physics.BrakeInput = isReversing ? gas : back;
    physics.ThrottleInput = hasPower ? throttle : 0.0f;
    physics.HandBrakeInput = handBrake;
}

void VehicleInput::ReleaseControls() const
{
    if (!m_Target)
        return;

    WheeledVehiclePhysics& physics = m_Target->Physics();
    physics.SteerInput = physics.ThrottleInput = physics.BrakeInput = physics.HandBrakeInput = 0.0f;
}

} // namespace Quarro::Vehicles
