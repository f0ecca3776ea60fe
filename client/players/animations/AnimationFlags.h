#pragma once

namespace Quarro {

enum class AnimationFlags {
    None = 0,
    /// Plays over whatever the legs are doing.
    UpperBody = 1,
};

} // namespace Quarro
