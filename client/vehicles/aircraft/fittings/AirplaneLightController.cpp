/*
 * Drives a light's intensity along a repeating curve. OnStart must run first, because it records
 * the light's own intensity as the peak and makes the pulse settings usable.
 */
#include "client/vehicles/aircraft/fittings/AirplaneLightController.h"

#include "engine/async/Time.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Skyvane {
namespace {

/// Seconds, in place of a pulse time that cannot be.
constexpr float FallbackPulseTime = 0.1f;

} // namespace

void AirplaneLightController::OnStart()
{
    m_AttachedLight = Object().GetComponent<Light>();
    if (!m_AttachedLight)
        return;

    m_MaxIntensity = m_AttachedLight->Intensity;
    // Caps the minimum at the light's own intensity, so that a curve value of 0 is not brighter
    // than a value of 1.
    pulse.minIntensity = std::min(pulse.minIntensity, m_MaxIntensity);
    // OnUpdate divides by the pulse time, so it has to be above 0.
    if (pulse.pulseTime <= 0.0f)
        pulse.pulseTime = FallbackPulseTime;
    m_LastTime = Time::Now();
}

void AirplaneLightController::OnUpdate()
{
    if (!m_AttachedLight || !pulse.enablePulse)
        return;

    const auto elapsed = static_cast<float>(Time::Now() - m_LastTime);
    // `elapsed` keeps its old value here, so the frame that restarts the pulse still shows its
    // end.
    if (elapsed > pulse.pulseTime)
        m_LastTime = Time::Now();
    const float brightness = pulse.pulseCurve.Evaluate(elapsed / pulse.pulseTime);
    m_AttachedLight->Intensity = Math::Lerp(pulse.minIntensity, m_MaxIntensity, brightness);
}

} // namespace Quarro::Skyvane
