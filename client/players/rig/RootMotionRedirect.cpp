/*
 * Subscribes to the animator's root motion and inverse kinematics events and hands both to the
 * Character found above when the component starts.
 */
#include "client/players/rig/RootMotionRedirect.h"

#include "client/players/rig/Character.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {

void RootMotionRedirect::OnStart()
{
    Animator* animator = Object().GetComponent<Animator>();
    if (!animator)
        return;

    // Kept as a handle and tested at every event, so that without a rig the events do nothing.
    const Handle<Character> controller = Object().GetComponentInParents<Character>();
    m_Animator.push_back(animator->OnRootMotion.Subscribe([controller] {
        if (controller)
            controller->OnAnimatorMove();
    }));
    m_Animator.push_back(animator->OnInverseKinematics.Subscribe([controller](int layerIndex) {
        if (controller)
            controller->OnAnimatorIK(layerIndex);
    }));
}

} // namespace Quarro
