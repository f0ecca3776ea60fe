#pragma once

#include "engine/base/Curve.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Quarro {
class AudioSource;
}

namespace Quarro::Skyvane {

class AirplanePropeller;

/// Turns the throttle into thrust along its object's forward axis, spins the propellers and shapes the sound.
class AirplaneEngine final : public Component {
public:
    /// Newtons at full power.
    float maxForce = 200.0f;
    float maxRPM = 2550.0f;
    /// The share of full power that it loses per second once it is off.
    float shutoffSpeed = 0.3f;
    /// The power by the throttle, both 0 to 1.
    Curve powerCurve = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    std::vector<Handle<AirplanePropeller>> propellers;
    Handle<AudioSource> idleSound;
    Handle<AudioSource> fullThrottleSound;
    float maxPitchShift = 1.2f;
    bool engineOff = true;

    /// Runs one physics step, and gives the thrust in the world's axes.
    Vec3 CalculateForce(float stickyThrottle, float throttle);
    /// Starts a stopped engine and stops a running one, if `cutoff` is set.
    void CheckCutoffSwitch(bool cutoff) { engineOff ^= cutoff; }
    float RPM() const { return m_CurrentRPM; }

    void OnStart() override;

private:
    float StepPower(float stickyThrottle);
    void UpdateAudio(float power, float throttle) const;

    float m_CurrentRPM = 0.0f;
    float m_LastThrottleValue = 0.0f;
};

} // namespace Quarro::Skyvane
