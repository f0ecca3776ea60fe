/*
 * Flattens the objects below a model into a list of bones, and writes blended poses back to them.
 * One index means the same bone in m_Skeleton.Bones, m_Objects and a pose, so the two lists grow
 * together and are never reordered.
 */
#include "engine/animation/Animator.h"

#include "engine/scene/SceneObject.h"

namespace Quarro {

Animator::Animator(SceneObject& model)
{
    AddBonesBelow(model, std::nullopt);
}

void Animator::SetAvatar(const Skeleton& avatar)
{
    // Only rest poses change; order and parents stay, so bone indices that clips have already
    // bound still hold.
    for (Skeleton::Node& bone : m_Skeleton.Bones) {
        if (const std::optional<std::size_t> twin = avatar.Find(bone.Name))
            bone.Rest = avatar.Bones[*twin].Rest;
    }
}

void Animator::AddBonesBelow(const SceneObject& object, std::optional<std::size_t> place)
{
    for (SceneObject* child : object.Children()) {
        // Depth first, so a parent's index is lower than its children's, which AvatarMask::Cover
        // needs.
        m_Skeleton.Bones.push_back(
            {child->Name(), place, {child->LocalPosition(), child->LocalRotation(), child->LocalScale()}});
        m_Objects.emplace_back(child);
        AddBonesBelow(*child, m_Objects.size() - 1);
    }
}

void Animator::Report(const RootMotion& motion)
{
    m_DeltaPosition = Object().TransformDirection(motion.Translation * Object().Scale());
    m_DeltaRotation = motion.Rotation;
    OnRootMotion.Raise();
}

void Animator::ShowStale(std::span<const BonePose> pose, std::vector<std::size_t>& others) const
{
    for (std::size_t bone = 0; bone < pose.size(); ++bone) {
        SceneObject* object = m_Objects[bone].Get();
        // A bone whose object is gone is neither posed nor listed.
        if (object && !object->SetLocalPoseIfStale(pose[bone].Position, pose[bone].Rotation, pose[bone].Scale))
            others.push_back(bone);
    }
}

void Animator::Show(std::span<const BonePose> pose, std::span<const std::size_t> bones) const
{
    for (const std::size_t bone : bones) {
        SceneObject* object = m_Objects[bone].Get();
        if (!object)
            continue;
        object->SetLocalPose(pose[bone].Position, pose[bone].Rotation);
        if (object->LocalScale() != pose[bone].Scale)
            object->SetLocalScale(pose[bone].Scale);
    }
}

} // namespace Quarro
