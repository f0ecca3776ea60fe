#pragma once

#include <string>

namespace Quarro {

/// An animation that the server asks for.
struct AnimationPlaybackParams {
    /// A common clip's name, such as "ped/idle_chat".
    std::string Name;
    /// Carried with the request, but without effect on the playback.
    float Speed = 0.0f;
    int Time = 0;
    bool Loop = false;
    /// The clip's horizontal, or vertical, root motion moves only the visible model.
    bool LockX = false;
    bool LockY = false;
    /// Holds the last frame instead of ending.
    bool Freeze = false;
};

} // namespace Quarro
