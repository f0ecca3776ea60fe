/*
 * Writes the wind into the environment at every update, swung by two sines of the clock, and
 * clears it when disabled.
 */
#include "engine/render/WindZone.h"

#include "engine/async/Time.h"
#include "engine/render/Environment.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {

namespace {

/// Radians a second.
constexpr double GustRate = 0.6;
constexpr double EddyRate = 1.7;

} // namespace

void WindZone::OnUpdate()
{
    // With a magnitude of 0.5, the speed along z swings between 0.5 and 1.5 times `Main`.
    const float gust = m_Strength.PulseMagnitude * static_cast<float>(std::sin(GustRate * Time::Now()));
    const float eddy = m_Strength.Turbulence * static_cast<float>(std::sin(EddyRate * Time::Now()));
    if (Environment* environment = Environment::Find())
        environment->Wind = Object().TransformDirection({eddy, 0.0f, 1.0f + gust}) * m_Strength.Main;
}

void WindZone::OnDisable()
{
    // The environment keeps the last wind written to it, so stopping the updates would not calm
    // it.
    if (Environment* environment = Environment::Find())
        environment->Wind = Vec3(0.0f);
}

} // namespace Quarro
