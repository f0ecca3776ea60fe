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
    void Show(std::span<const BonePose> pose) const;

    Skeleton m_Skeleton;
    std::vector<Handle<SceneObject>> m_Objects;
    Vec3 m_DeltaPosition{0.0f};
    Quat m_DeltaRotation{};
};

} // namespace Quarro
