#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/Component.h"

namespace Quarro {
class Light;
}

namespace Quarro::Skyvane {

struct LightPulse {
    bool enablePulse = false;
    /// Over one pulse: 0 is `minIntensity` and 1 the light's own.
    Curve pulseCurve{{0.0f, 1.0f}, {1.0f, 1.0f}};
    /// Seconds.
    float pulseTime = 1.0f;
    float minIntensity = 0.0f;
};

/// Makes the light of its object pulse, as a beacon does.
class AirplaneLightController final : public Component {
public:
    LightPulse pulse;

    void OnStart() override;
    void OnUpdate() override;

private:
    Handle<Light> m_AttachedLight;
    float m_MaxIntensity = 0.0f;
    double m_LastTime = 0.0;
};

} // namespace Quarro::Skyvane
