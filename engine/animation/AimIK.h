#pragma once

#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Quarro {

/// Bends a chain of bones so that something they carry points at a target. While enabled it corrects each frame's
/// animated pose, after the late update. Main thread.
class AimIK final : public Component {
public:
    struct Link {
        Handle<SceneObject> Bone;
        /// Degrees by which the bone may leave its animated pose.
        float AngleLimit = 180.0f;
    };

    /// Parents first.
    std::vector<Link> Chain;
    /// What is aimed, somewhere below the last bone, and the direction in its own axes that is to meet the target.
    Handle<SceneObject> AimTransform;
    Vec3 AimAxis = Axis::Forward;
    /// In world space.
    Vec3 Target{0.0f};

    /// Raised when the corrected pose stands.
    Event<> OnPostUpdate;

    void OnEnable() override;
    void OnDisable() override { m_Stage.Reset(); }

private:
    void Solve();
    void Turn(const Link& link, const Quat& animated, float share) const;

    std::vector<Quat> m_AnimatedPose;
    Subscription m_Stage;
};

} // namespace Quarro
