#pragma once

#include "engine/base/Math.h"

namespace Quarro {

/// Whether something drawn at this viewport point might show. The margins let a wide text slide off the screen
/// instead of vanishing when its anchor does.
inline bool IsNearScreen(const Vec3& viewport)
{
    constexpr Vec2 Margin(0.5f, 0.2f);
    return viewport.z >= 0.0f && viewport.x >= -Margin.x && viewport.x <= 1.0f + Margin.x && viewport.y >= -Margin.y &&
           viewport.y <= 1.0f + Margin.y;
}

} // namespace Quarro
