/*
 * Turns the player's devices into the aeroplane's control values. The lever is integrated over
 * time: Update first stores the push in `throttle`, and ApplyStickyThrottle then moves
 * `stickyThrottle` by it.
 */
#include "client/vehicles/aircraft/airplane/AirplaneInput.h"

#include "client/core/input/DeviceInput.h"
#include "client/core/input/MainControls.h"
#include "engine/async/Time.h"
#include "engine/input/InputDevices.h"

namespace Quarro::Skyvane {
namespace {

/// Above this the lever creeps back unless it is held fully forward.
constexpr float CruiseThrottle = 0.75f;

} // namespace

float AirplaneInput::FlapsNormalized() const
{
    // Without notches the result is 0 instead of a division by zero; 2 notches of 3 give 0.67.
    return maxFlaps == 0 ? 0.0f : Math::Clamp01(static_cast<float>(flaps) / static_cast<float>(maxFlaps));
}

void AirplaneInput::Update(bool useInput)
{
    if (useInput) {
        VehicleActions& actions = MainControls::Get().Vehicle();
        pitch = DeviceInput::Get().GetAxis("Vertical");
        roll = -DeviceInput::Get().GetAxis("Horizontal");
        throttle = actions.MoveY().ReadFloat();
        brake = actions.Handbrake().IsPressed() ? 1.0f : 0.0f;
    } else {
        throttle = brake = 0.0f;
    }
    ApplyStickyThrottle(Time::Delta());
}

void AirplaneInput::ApplyStickyThrottle(float deltaSeconds)
{
    const float travel = throttleStepSize * deltaSeconds;
    stickyThrottle = Math::Clamp01(stickyThrottle + throttle * travel);
    // Above 0.75 the net movement is (2 * throttle - 1) * travel, so a released lever sinks by 0.1
    // per second and half a push holds it in place.
    if (stickyThrottle > CruiseThrottle)
        stickyThrottle -= (1.0f - throttle) * travel;
}

float AirplaneInput::ApplyAxisInput(float axisValue, Key positiveKey, Key negativeKey) const
{
    const InputDevices& devices = InputDevices::Get();
    // A step of 0.1 takes ten calls from 0 to 1, whatever the frame time. If both keys are held,
    // the positive one wins.
    float value = Math::MoveTowards(axisValue, 0.0f, inputSensitivity);
    if (devices.IsPressed(Control::Of(positiveKey)))
        value = axisValue + inputSensitivity;
    else if (devices.IsPressed(Control::Of(negativeKey)))
        value = axisValue - inputSensitivity;
    return Math::Clamp(value, -1.0f, 1.0f);
}

} // namespace Quarro::Skyvane
