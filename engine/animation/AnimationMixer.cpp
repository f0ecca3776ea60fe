/*
 * Takes one animator's stack of layers through a frame in three steps, in this order: Advance
 * moves the clips' times and reports root motion before events fire, ComputePose blends the layers
 * into m_Pose, and ShowPose writes the bones that ComputePose listed in m_Unshown. m_HasPose tells
 * the last step whether there is anything to write.
 */
#include "engine/animation/AnimationMixer.h"

#include "engine/animation/AnimationSystem.h"

namespace Quarro {

AnimationMixer::AnimationMixer(Animator* animator)
    : m_Animator(animator), m_Skeleton(animator ? animator->Avatar() : Skeleton())
{}

AnimationLayer& AnimationMixer::AddLayer(const AvatarMask* mask)
{
    // The deque keeps the references handed out here valid as more layers are added. Each layer
    // refers to m_Skeleton, a copy that stays when the animator goes.
    return m_Layers.emplace_back(m_Skeleton, mask);
}

void AnimationMixer::OnEnable()
{
    AnimationSystem::Get().Add(*this);
    if (Animator* animator = m_Animator.Get())
        ++animator->m_EnabledMixers;
}

void AnimationMixer::OnDisable()
{
    AnimationSystem::Get().Remove(*this);
    if (Animator* animator = m_Animator.Get())
        --animator->m_EnabledMixers;
}

void AnimationMixer::Advance(float seconds)
{
    RootMotion motion;
    for (AnimationLayer& layer : m_Layers) {
        const RootMotion own = layer.Advance(seconds);
        if (layer.MovesRoot())
            motion = motion.BlendedTowards(own, ShareOf(layer));
    }
    if (m_Animator)
        m_Animator->Report(motion);
    // By index, as a callback may add a layer, which would invalidate a deque's iterators.
    for (std::size_t index = 0; index < m_Layers.size(); ++index)
        m_Layers[index].FireEvents();
}

void AnimationMixer::ComputePose()
{
    m_HasPose = false;
    if (!m_Animator)
        return;
    m_Pose.clear();
    // Read from the animator rather than m_Skeleton, so that a later SetAvatar shows from the next
    // pose on.
    for (const Skeleton::Node& bone : m_Animator->Avatar().Bones)
        m_Pose.push_back(bone.Rest);
    for (AnimationLayer& layer : m_Layers)
        m_HasPose |= layer.Blend(m_Pose, ShareOf(layer));

    m_Unshown.clear();
    if (!m_HasPose)
        return;
    const Animator& animator = *m_Animator;
    if (animator.m_EnabledMixers == 1) {
        animator.ShowStale(m_Pose, m_Unshown);
        return;
    }
    for (std::size_t bone = 0; bone < m_Pose.size(); ++bone)
        m_Unshown.push_back(bone);
}

void AnimationMixer::ShowPose() const
{
    if (!m_HasPose || !m_Animator)
        return;
    m_Animator->Show(m_Pose, m_Unshown);
    for (std::size_t index = 0; index < m_Layers.size(); ++index)
        m_Animator->OnInverseKinematics.Raise(static_cast<int>(index));
}

float AnimationMixer::ShareOf(const AnimationLayer& layer) const
{
    // Under the lowest layer lies only the rest pose, which should never show through.
    return &layer == &m_Layers.front() ? 1.0f : layer.Weight();
}

} // namespace Quarro
