#pragma once

#include "engine/animation/RootMotion.h"
#include "engine/animation/Skeleton.h"
#include "engine/assets/AnimationClip.h"

#include <memory>
#include <span>
#include <vector>

namespace Quarro {

/// Keeps a clip loaded. Null stands for a clip that is missing.
using ClipRef = std::shared_ptr<const AnimationClip>;

/// A clip whose tracks have been matched to the bones of one skeleton. Times are normalised: 1 is the clip's end,
/// past which it repeats or holds its last pose.
class BoundClip {
public:
    explicit BoundClip(ClipRef clip) : m_Clip(std::move(clip)) {}

    const AnimationClip& Clip() const { return *m_Clip; }

    /// Tracks without a bone, and those of bones outside `mask`, are left out.
    void Bind(const Skeleton& skeleton, const std::vector<bool>& mask);

    /// Overwrites what the clip animates, except the root.
    void Sample(double time, std::span<BonePose> pose) const;
    /// The root's travel between two times, over any number of loops.
    RootMotion Travel(double from, double to) const;

private:
    struct Channel {
        std::size_t Bone = 0;
        const AnimationTrack* Track = nullptr;
    };

    float SecondsAt(double time) const;
    RootMotion TravelWithin(float fromSeconds, float toSeconds) const;

    ClipRef m_Clip;
    std::vector<Channel> m_Channels;
    const AnimationTrack* m_RootTrack = nullptr;
};

} // namespace Quarro
