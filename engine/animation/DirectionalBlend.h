#pragma once

#include "engine/animation/AnimationState.h"

#include <vector>

namespace Quarro {

/// Blends clips by a direction, such as the four ways to strafe around a standing clip at the origin. The parameter's
/// angle chooses between the two nearest directions, and its length between those and the clip at the origin.
class DirectionalBlend final : public AnimationState {
public:
    /// A missing clip is left out.
    void Add(ClipRef clip, Vec2 position);

    Vec2 Parameter() const { return m_Parameter; }
    void SetParameter(Vec2 parameter);

private:
    std::vector<Vec2> m_Positions;
    Vec2 m_Parameter{0.0f};
};

} // namespace Quarro
