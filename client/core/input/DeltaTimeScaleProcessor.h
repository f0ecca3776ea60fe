#pragma once

#include "engine/async/Time.h"
#include "engine/base/Math.h"

namespace Quarro {

/// Turns a movement during this frame into a rate per second.
struct DeltaTimeScaleProcessor {
    static Vec2 Process(Vec2 value)
    {
        const float seconds = Time::UnscaledDelta();
        return seconds > 0.0f ? value / seconds : Vec2();
    }
};

} // namespace Quarro
