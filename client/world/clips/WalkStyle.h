#pragma once

#include "client/world/clips/AnimationGroup.h"

namespace Quarro {

enum class MovingAnimation { Idle, Walk, Run, Sprint };

/// How a ped stands and moves. The root motion of these clips is all that gives it its speed.
class WalkStyle : public AnimationGroup {
public:
    ClipRef GetAnimationClip(MovingAnimation animation) const
    {
        return AnimationGroup::GetAnimationClip(static_cast<int>(animation));
    }
};

} // namespace Quarro
