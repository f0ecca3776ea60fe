#pragma once

#include "engine/scene/Component.h"

namespace Quarro::Skyvane {

/// Spins its object about its own up axis.
class AirplanePropeller final : public Component {
public:
    /// The degrees per second that it always turns, and the most degrees that it turns in one step.
    float minRotationRPM = 1100.0f;

    /// Once per physics step.
    void UpdatePropeller(float currentRPM) const;
};

} // namespace Quarro::Skyvane
