#pragma once

#include "engine/base/Math.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace Quarro::Sandbox::People {

enum Side { Left, Right };

/// -1 on the left, +1 on the right: the sign of x on that side of the body.
constexpr float Sign(Side side)
{
    return side == Left ? -1.0f : 1.0f;
}

constexpr std::array BothSides = {Left, Right};

/// The joints that every ped shares, parents first. A left joint is followed by its right twin.
enum Joint {
    RootJoint,
    Pelvis,
    LowerSpine,
    UpperSpine,
    Neck,
    Head,
    Jaw,
    Clavicle,
    UpperArm = Clavicle + 2,
    LowerArm = UpperArm + 2,
    Hand = LowerArm + 2,
    Finger = Hand + 2,
    UpperLeg = Finger + 2,
    LowerLeg = UpperLeg + 2,
    Foot = LowerLeg + 2,
    Toe = Foot + 2,
    JointCount = Toe + 2,
};

constexpr Joint On(Side side, Joint joint)
{
    return static_cast<Joint>(static_cast<int>(joint) + static_cast<int>(side));
}

/// A joint at rest: standing upright with the arms hanging, facing +z, the soles at height 0.
struct JointInfo {
    std::string_view Name;
    Joint Parent;
    /// In the model's space.
    Vec3 Position;
    /// Turns the model's axes into the bone's, whose x runs along the bone.
    Quat Frame;
};

const JointInfo& Describe(Joint joint);

/// A joint's place relative to its parent, as a model file stores it.
struct JointPose {
    Vec3 Position;
    Quat Rotation;
};

using SkeletonPose = std::array<JointPose, JointCount>;

/// How far each joint is turned from rest, in the model's space.
using JointTurns = std::array<Quat, JointCount>;

/// The parent-relative pose of a body whose root and pelvis stand at the given points.
SkeletonPose ToSkeletonPose(const JointTurns& turns, Vec3 rootPosition, Vec3 pelvisPosition);

/// Where a joint is in the model's space.
Vec3 PositionOf(const SkeletonPose& pose, Joint joint);

SkeletonPose RestPose();

} // namespace Quarro::Sandbox::People
