#pragma once

#include "engine/animation/AnimationLayer.h"
#include "engine/animation/Animator.h"
#include "engine/base/Handle.h"
#include "engine/scene/Component.h"

#include <deque>
#include <vector>

namespace Quarro {

/// Poses an animator from a stack of layers, once in each frame while it is enabled, seen or not.
/// The `AnimationSystem` must outlive it.
class AnimationMixer final : public Component {
public:
    /// Without an animator the clips' times and events still run, but nothing moves.
    explicit AnimationMixer(Animator* animator);

    /// Null when there is none, or it is gone.
    Animator* BoundAnimator() const { return m_Animator.Get(); }

    /// Adds a layer on top. It lives as long as the mixer.
    AnimationLayer& AddLayer(const AvatarMask* mask = nullptr);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;

    /// Runs time on, reports root motion and fires events.
    void Advance(float seconds);
    /// Runs in a job. Outside the mixer it touches only its own model's bones, and of those only the ones whose world
    /// pose is stale already: posing them tells no one. The others wait for `ShowPose`.
    void ComputePose();
    /// Poses the bones that the job left, and runs inverse kinematics once the whole pose stands.
    void ShowPose() const;
    float ShareOf(const AnimationLayer& layer) const;

    Handle<Animator> m_Animator;
    /// The bones as the layers know them, for as long as the layers live.
    Skeleton m_Skeleton;
    std::deque<AnimationLayer> m_Layers;
    std::vector<BonePose> m_Pose;
    /// The bones that only the main thread may pose, this frame.
    std::vector<std::size_t> m_Unshown;
    bool m_HasPose = false;
};

} // namespace Quarro
