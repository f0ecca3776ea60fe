/*
 * Turns the propeller's object by one step's angle, which grows with the engine's RPM.
 */
#include "client/vehicles/aircraft/airplane/AirplanePropeller.h"

#include "client/vehicles/aircraft/Turning.h"
#include "engine/async/Time.h"

namespace Quarro::Skyvane {

void AirplanePropeller::UpdatePropeller(float currentRPM) const
{
    constexpr float DegreesPerSecondPerRpm = 360.0f / 60.0f;
    const float degrees = (currentRPM * DegreesPerSecondPerRpm + minRotationRPM) * Time::Delta();
    // At 2550 RPM and a step of 0.02 s this is (15300 + 1100) * 0.02 = 328 degrees, below the cap.
    Vehicles::TurnAbout(Object(), Axis::Up, Math::Clamp(degrees, 0.0f, minRotationRPM));
}

} // namespace Quarro::Skyvane
