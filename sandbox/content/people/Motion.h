#pragma once

#include "sandbox/content/people/Pose.h"

#include <functional>
#include <string>
#include <vector>

namespace Quarro::Sandbox::People {

/// A clip before it is baked: a pose for every phase from 0 to 1.
struct Motion {
    float Seconds = 1.0f;
    bool Loops = false;
    std::function<Pose(float phase)> At;

    /// The same with left and right exchanged.
    [[nodiscard]] Motion Mirrored() const;
    /// The same with every pose passed through `change`: a walk that carries something, say.
    [[nodiscard]] Motion With(std::function<Pose(const Pose&)> change) const;
};

/// A pose and the phase at which it is struck.
struct Key {
    float Phase = 0.0f;
    Pose Struck;
};

/// Flows through keys from phase 0 to phase 1. It never overshoots, so what two neighbouring keys share
/// stays still between them, and a planted foot that changes place is lifted on its way.
Motion Once(float seconds, std::vector<Key> keys);

/// As `Once`, but the last key leads back to the first.
Motion Looped(float seconds, std::vector<Key> keys);

/// Holds a pose, breathing.
Motion Held(const Pose& pose);

/// A motion and the name of its clip, such as "ped/jump_land".
struct NamedMotion {
    std::string Name;
    Motion Clip;
};

using MotionList = std::vector<NamedMotion>;

} // namespace Quarro::Sandbox::People
