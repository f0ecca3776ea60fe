/*
 * Eases one stored power level after the throttle and derives the thrust, the propellers' RPM and
 * the sound from it. CalculateForce drives it all, and StepPower must come first there because its
 * result feeds the rest of the step. A second call in the same step would advance the power and
 * the sound twice.
 */
#include "client/vehicles/aircraft/airplane/AirplaneEngine.h"

#include "client/vehicles/aircraft/airplane/AirplanePropeller.h"
#include "engine/async/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioSource.h"

namespace Quarro::Skyvane {
namespace {

/// The share of the volume and of the pitch that answers the lever at once; the rest follows the power.
constexpr float LeverShare = 0.2f;
constexpr float PowerShare = 0.8f;
constexpr float IdleVolume = 0.1f;
/// The share of the way to its goal that the sound goes per second.
constexpr float SoundResponse = 5.0f;

} // namespace

void AirplaneEngine::OnStart()
{
    if (idleSound)
        idleSound->Loop = true;
    if (fullThrottleSound) {
        fullThrottleSound->Loop = true;
        fullThrottleSound->Volume = IdleVolume;
    }
}

Vec3 AirplaneEngine::CalculateForce(float stickyThrottle, float throttle)
{
    const float power = StepPower(stickyThrottle);
    UpdateAudio(power, throttle);
    m_CurrentRPM = power * maxRPM;
    for (const Handle<AirplanePropeller>& propeller : propellers)
        propeller->UpdatePropeller(m_CurrentRPM);
    return Object().Forward() * (power * maxForce);
}

float AirplaneEngine::StepPower(float stickyThrottle)
{
    if (engineOff) {
        // At 0.3 per second, full power is gone after about 3.3 seconds.
        m_LastThrottleValue = Math::Clamp01(m_LastThrottleValue - Time::Delta() * shutoffSpeed);
        return powerCurve.Evaluate(m_LastThrottleValue);
    }
    const float target = powerCurve.Evaluate(Math::Clamp01(stickyThrottle));
    // The step's length is the share, so about 63 % of the gap to the target closes in one second.
    m_LastThrottleValue = Math::Lerp(m_LastThrottleValue, target, Time::Delta());
    return m_LastThrottleValue;
}

void AirplaneEngine::UpdateAudio(float power, float throttle) const
{
    if (!fullThrottleSound)
        return;

    const float push = LeverShare * Math::Clamp01(throttle);
    // Full power with the lever fully forward gives 0.8 + 0.2 = 1, and no power with the lever
    // released gives 0.1.
    const float volume = engineOff ? 0.0f : Math::Lerp(IdleVolume, PowerShare, power) + push;
    // The same split takes the pitch from 1 at rest to 0.96 + 0.24 = 1.2, which is
    // `maxPitchShift`.
    const float pitch = Math::Lerp(1.0f, PowerShare * maxPitchShift, power) + push * maxPitchShift;

    const float share = SoundResponse * Time::Delta();
    fullThrottleSound->Volume = Math::Lerp(fullThrottleSound->Volume, volume, share);
    fullThrottleSound->Pitch = Math::Lerp(fullThrottleSound->Pitch, pitch, share);
}

} // namespace Quarro::Skyvane
