#pragma once

#include "engine/scene/Component.h"

namespace Quarro {

class Fog;

/// Gives the world its wind, and keeps the fog in step with the draw distance.
class Weathers final : public Component {
public:
    /// So that the fog has this frame's distances.
    static constexpr int HookOrder = -1;

    void OnCreate() override;
    void OnUpdate() override;

private:
    Handle<Fog> m_Fog;
};

} // namespace Quarro
