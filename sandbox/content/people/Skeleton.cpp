/*
 * Converts joint rotations given in the model's space into parent-relative poses, and walks such
 * poses back to positions in the model's space. Describe holds the rest skeleton that both
 * directions read: ToSkeletonPose takes offsets and bone frames from it, and PositionOf takes the
 * chain of parents. RestPose feeds the table's own root and pelvis points through the same
 * conversion.
 */
#include "sandbox/content/people/Skeleton.h"

namespace Quarro::Sandbox::People {

const JointInfo& Describe(Joint joint)
{
    static const Quat Rightwards;
    static const Quat Leftwards = Math::AngleAxis(180.0f, Axis::Up);
    static const Quat Upwards = Math::AngleAxis(90.0f, Axis::Forward);
    static const Quat Downwards = Math::AngleAxis(-90.0f, Axis::Forward);
    static const Quat Forwards = Math::AngleAxis(-90.0f, Axis::Up);
    // Indexed by the Joint value, so the rows must stay in the enum's order, with each left row
    // directly before its right twin.
    static const std::array<JointInfo, JointCount> Joints = {{
        {"Root", RootJoint, {0.0f, 0.0f, 0.0f}, Quat()},
        {"Pelvis", RootJoint, {0.0f, 0.98f, 0.0f}, Upwards},
        {"LowerSpine", Pelvis, {0.0f, 1.06f, 0.0f}, Upwards},
        {"UpperSpine", LowerSpine, {0.0f, 1.22f, 0.0f}, Upwards},
        {"Neck", UpperSpine, {0.0f, 1.50f, 0.0f}, Upwards},
        {"Head", Neck, {0.0f, 1.58f, 0.0f}, Upwards},
        {"Jaw", Head, {0.0f, 1.60f, 0.04f}, Forwards},
        {"LeftClavicle", UpperSpine, {-0.03f, 1.46f, 0.0f}, Leftwards},
        {"RightClavicle", UpperSpine, {0.03f, 1.46f, 0.0f}, Rightwards},
        {"LeftUpperArm", On(Left, Clavicle), {-0.20f, 1.44f, 0.0f}, Downwards},
        {"RightUpperArm", On(Right, Clavicle), {0.20f, 1.44f, 0.0f}, Downwards},
        {"LeftLowerArm", On(Left, UpperArm), {-0.20f, 1.15f, 0.0f}, Downwards},
        {"RightLowerArm", On(Right, UpperArm), {0.20f, 1.15f, 0.0f}, Downwards},
        {"LeftHand", On(Left, LowerArm), {-0.20f, 0.89f, 0.0f}, Downwards},
        {"RightHand", On(Right, LowerArm), {0.20f, 0.89f, 0.0f}, Downwards},
        {"LeftFinger", On(Left, Hand), {-0.20f, 0.80f, 0.0f}, Downwards},
        {"RightFinger", On(Right, Hand), {0.20f, 0.80f, 0.0f}, Downwards},
        {"LeftUpperLeg", Pelvis, {-0.09f, 0.94f, 0.0f}, Downwards},
        {"RightUpperLeg", Pelvis, {0.09f, 0.94f, 0.0f}, Downwards},
        {"LeftLowerLeg", On(Left, UpperLeg), {-0.09f, 0.51f, 0.0f}, Downwards},
        {"RightLowerLeg", On(Right, UpperLeg), {0.09f, 0.51f, 0.0f}, Downwards},
        {"LeftFoot", On(Left, LowerLeg), {-0.09f, 0.08f, 0.0f}, Forwards},
        {"RightFoot", On(Right, LowerLeg), {0.09f, 0.08f, 0.0f}, Forwards},
        {"LeftToe", On(Left, Foot), {-0.09f, 0.02f, 0.13f}, Forwards},
        {"RightToe", On(Right, Foot), {0.09f, 0.02f, 0.13f}, Forwards},
    }};
    // A value outside the table, such as JointCount, throws std::out_of_range here.
    return Joints.at(joint);
}

SkeletonPose ToSkeletonPose(const JointTurns& turns, Vec3 rootPosition, Vec3 pelvisPosition)
{
    SkeletonPose pose;
    pose[RootJoint] = {rootPosition, turns[RootJoint]};
    for (int index = Pelvis; index < JointCount; ++index) {
        const JointInfo& joint = Describe(static_cast<Joint>(index));
        const JointInfo& parent = Describe(joint.Parent);
        // The rest offset is expressed in the parent's bone axes, so bone lengths stay the same
        // whatever the turns. The neck lies 0.28 above the upper spine (1.50 - 1.22), which
        // becomes 0.28 along that bone's x.
        pose[index].Position = glm::inverse(parent.Frame) * (joint.Position - parent.Position);
        // A joint's full rotation is its turn times its frame; undoing the parent's full rotation
        // leaves the local part.
        pose[index].Rotation = glm::inverse(turns[joint.Parent] * parent.Frame) * turns[index] * joint.Frame;
    }
    // Replaces the rest offset that the loop gave the pelvis, so it has to come after the loop.
    pose[Pelvis].Position = glm::inverse(turns[RootJoint]) * (pelvisPosition - rootPosition);
    return pose;
}

Vec3 PositionOf(const SkeletonPose& pose, Joint joint)
{
    Vec3 position(0.0f);
    // Applies local transforms from the joint upwards. The root is its own parent in the table, so
    // the walk must stop there, and its transform is applied once afterwards.
    for (; joint != RootJoint; joint = Describe(joint).Parent)
        position = pose[joint].Position + pose[joint].Rotation * position;
    return pose[RootJoint].Position + pose[RootJoint].Rotation * position;
}

SkeletonPose RestPose()
{
    return ToSkeletonPose({}, Describe(RootJoint).Position, Describe(Pelvis).Position);
}

} // namespace Quarro::Sandbox::People
