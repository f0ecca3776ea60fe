#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Quarro {

/// Sits beside a model's animator, and passes what that reports up to the nearest rig above.
class RootMotionRedirect final : public Component {
public:
    void OnStart() override;

private:
    Subscriptions m_Animator;
};

} // namespace Quarro
