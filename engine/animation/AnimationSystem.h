#pragma once

#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/base/Service.h"

#include <vector>

namespace Quarro {

class AnimationMixer;

/// Runs every enabled mixer between the update and the late update: times, root motion and events on the main thread,
/// then the poses in parallel. It also teaches templates the "Animator" component.
class AnimationSystem : public Service<AnimationSystem> {
public:
    AnimationSystem();

private:
    friend class AnimationMixer;

    void Add(AnimationMixer& mixer);
    void Remove(AnimationMixer& mixer);
    void Animate();

    /// A mixer that leaves in the middle of a pass leaves an empty handle behind.
    std::vector<Handle<AnimationMixer>> m_Mixers;
    Subscription m_Stage;
};

} // namespace Quarro
