#pragma once

#include "engine/animation/AnimationState.h"

#include <vector>

namespace Quarro {

/// Blends the two clips whose thresholds lie on either side of a parameter, such as walk and run by speed.
/// Beyond the outer thresholds the outer clips play alone.
class LinearBlend final : public AnimationState {
public:
    /// In ascending order of threshold. A missing clip is left out.
    void Add(ClipRef clip, float threshold);

    float Parameter() const { return m_Parameter; }
    void SetParameter(float parameter);

private:
    std::vector<float> m_Thresholds;
    float m_Parameter = 0.0f;
};

} // namespace Quarro
