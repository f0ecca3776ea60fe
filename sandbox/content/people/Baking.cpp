/*
 * Turns motions into clips by sampling them at even steps and solving a full skeleton pose for
 * each step. AddMotions registers the clips together with a bare skeleton model, whose nodes the
 * tracks refer to through NodeOf.
 */
#include "sandbox/content/people/Baking.h"

#include "sandbox/content/kit/Clip.h"
#include "sandbox/content/people/PoseSolver.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Quarro::Sandbox::People {

namespace {

/// Short clips are the fast ones, and a sprinter's foot is down for an eighth of a second.
constexpr int FramesPerClip = 40;

Clip Bake(const NamedMotion& named)
{
    const Motion& motion = named.Clip;
    Clip clip{.Name = named.Name, .Extras = {{"loop", motion.Loops}}};
    // Tracks are made in joint order, so that a joint's index in the solved pose also finds its
    // track below.
    for (int joint = 0; joint < JointCount; ++joint)
        clip.Tracks.push_back({.Node = NodeOf(static_cast<Joint>(joint))});

    // Both ends are included, which makes 41 keys; a motion of 0.8 seconds gets one every 0.02
    // seconds.
    for (int frame = 0; frame <= FramesPerClip; ++frame) {
        const float phase = static_cast<float>(frame) / FramesPerClip;
        const SkeletonPose pose = Solve(motion.At(phase));
        for (std::size_t joint = 0; joint < pose.size(); ++joint) {
            ClipTrack& track = clip.Tracks[joint];
            track.Times.push_back(phase * motion.Seconds);
            track.Rotations.push_back(glm::normalize(pose[joint].Rotation));
            // The other bones keep the lengths that each model gives them.
            if (joint == RootJoint || joint == Pelvis)
                track.Positions.push_back(pose[joint].Position);
        }
    }
    return clip;
}

} // namespace

Model SkeletonModel(std::string name)
{
    Model model(std::move(name));
    const SkeletonPose rest = RestPose();
    // NodeOf computes a node's id from the joint's number, so the nodes must be added in joint
    // order to a model that has no others yet.
    for (int index = 0; index < JointCount; ++index) {
        const auto joint = static_cast<Joint>(index);
        const NodeId parent = joint == RootJoint ? Model::Root : NodeOf(Describe(joint).Parent);
        model.AddNode(std::string(Describe(joint).Name), parent, rest[joint].Position, rest[joint].Rotation);
    }
    return model;
}

void AddMotions(ContentSet& content, const MotionList& motions)
{
    const Model skeleton = SkeletonModel("Skeleton");
    for (const NamedMotion& motion : motions)
        content.AddClip("Assets/Animations/Common/" + motion.Name + ".anim", Bake(motion), skeleton);
}

} // namespace Quarro::Sandbox::People
