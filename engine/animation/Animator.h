#pragma once

#include "engine/animation/RootMotion.h"
#include "engine/animation/Skeleton.h"
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/scene/Component.h"

#include <span>
#include <vector>

namespace Quarro {

/// Makes a model poseable. Its bones are the objects below it when it is added, at rest as they stand then, so
/// whatever is attached later is left alone. It never moves the model itself: root motion is only reported.
class Animator final : public Component {
public:
    /// The animator must be added to `model`.
    explicit Animator(SceneObject& model);

    /// Raised in each frame in which a mixer runs, before the clips' events.
    Event<> OnRootMotion;
    /// Raised for each of the mixer's layers, by index, once the frame's pose stands.
    Event<int> OnInverseKinematics;

    /// The frame's root motion: a move in world space, and a turn to follow the model's own rotation.
    Vec3 DeltaPosition() const { return m_DeltaPosition; }
    Quat DeltaRotation() const { return m_DeltaRotation; }

    const Skeleton& Avatar() const { return m_Skeleton; }
    /// Takes the proportions of another model: the rest pose of each bone of the same name.
    void SetAvatar(const Skeleton& avatar);

private:
    friend class AnimationMixer;

    void AddBonesBelow(const SceneObject& object, std::optional<std::size_t> place);
    void Report(const RootMotion& motion);
    /// Poses the bones that no one has read since they last moved, as a job may for its own model, and lists the
    /// others for `Show`.
    void ShowStale(std::span<const BonePose> pose, std::vector<std::size_t>& others) const;
    /// Poses those bones on the main thread, telling whoever listens.
    void Show(std::span<const BonePose> pose, std::span<const std::size_t> bones) const;

    Skeleton m_Skeleton;
    std::vector<Handle<SceneObject>> m_Objects;
    /// The mixers that pose these bones. A lone mixer poses them in its job; with more, each poses them on the main
    /// thread, in their order, so that the last still has the last word.
    int m_EnabledMixers = 0;
    Vec3 m_DeltaPosition{0.0f};
    Quat m_DeltaRotation{};
};

} // namespace Quarro
