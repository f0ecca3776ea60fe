#pragma once

#include "engine/base/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace Quarro {

class AssetSource;

/// The keys of one property. `Times` (seconds) never descend and are as many as `Values`.
template <typename T>
struct KeyFrames {
    std::vector<float> Times;
    std::vector<T> Values;
    /// Each value holds until the next key, instead of blending into it.
    bool Stepped = false;

    bool Empty() const { return Times.empty(); }
    /// The value at a time; the first and last keys hold outside their range. Needs at least one key.
    T Sample(float seconds) const;
};

/// The local pose over time of the object with this name. A property without keys is left alone.
struct AnimationTrack {
    std::string Node;
    KeyFrames<Vec3> Translation;
    KeyFrames<Quat> Rotation;
    KeyFrames<Vec3> Scale;
};

/// Keyed motion in engine axes. It does not change once loaded, so any thread may sample it.
struct AnimationClip {
    static std::shared_ptr<AnimationClip> Load(AssetSource& source);

    std::string Name;
    /// Seconds.
    float Length = 0.0f;
    bool Looping = false;
    std::vector<AnimationTrack> Tracks;
};

} // namespace Quarro
