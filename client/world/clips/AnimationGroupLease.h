#pragma once

#include "client/world/clips/AnimationGroup.h"

#include <memory>

namespace Quarro {

/// One reference to an animation group, given back when the lease dies. The group must outlive it.
class AnimationGroupLease {
public:
    /// Gives back the reference that it held, takes one to `group`, and completes as `AnimationGroup::Load` does.
    Task<void> Load(AnimationGroup& group)
    {
        m_Group.reset(&group);
        return group.Load();
    }

    void Release() { m_Group.reset(); }

private:
    struct Releaser {
        void operator()(AnimationGroup* group) const { group->Release(); }
    };

    std::unique_ptr<AnimationGroup, Releaser> m_Group;
};

} // namespace Quarro
