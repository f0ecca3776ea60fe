#pragma once

#include "engine/async/Time.h"
#include "engine/scene/SceneObject.h"

#include <any>

namespace Quarro {

/// Destroys its object after a while, and keeps an asset loaded until then.
class DelayedDestroy final : public Component {
public:
    /// A handle to an asset of any type, released with this component.
    std::any AssetHandle;
    /// Real seconds from the component's start.
    float DelayTime = 0.0f;

private:
    void OnStart() override { m_StartTime = Time::UnscaledNow(); }

    void OnUpdate() override
    {
        if (Time::UnscaledNow() >= m_StartTime + DelayTime)
            Object().Destroy();
    }

    double m_StartTime = 0.0;
};

} // namespace Quarro
