/*
 * Burns fuel in proportion to the throttle: with the defaults, a full tank lasts 26 / 6.1, or
 * about 4.3 hours, at full throttle.
 */
#include "client/vehicles/aircraft/fittings/AirplaneFuelTank.h"

#include "engine/async/Time.h"

namespace Quarro::Skyvane {

void AirplaneFuelTank::UpdateFuel(float throttle)
{
    constexpr float SecondsPerHour = 3600.0f;
    AddFuel(-throttle * fuelBurnRate / SecondsPerHour * Time::Delta());
    m_NormalizedFuel = Math::InverseLerp(0.0f, fuelCapacity, m_CurrentFuel);
}

} // namespace Quarro::Skyvane
