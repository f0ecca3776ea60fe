#pragma once

#include "sandbox/content/people/Pose.h"
#include "sandbox/content/people/Skeleton.h"

namespace Quarro::Sandbox::People {

/// Turns a pose into joint rotations. A limb that cannot reach its pin stretches towards it.
SkeletonPose Solve(const Pose& pose);

} // namespace Quarro::Sandbox::People
