#pragma once

#include <coroutine>

namespace Quarro::MainThreadLoadBalance {

/// What the loaders allow themselves of a frame, in seconds.
inline constexpr float LoadingFrameTime = 0.04f;

/// The place where a long loading loop could give way to the frame. It never does: loading is quick enough.
inline std::suspend_never Update(float /*maxFrameTime*/)
{
    return {};
}

} // namespace Quarro::MainThreadLoadBalance
