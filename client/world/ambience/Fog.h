#pragma once

#include "client/core/settings/Settings.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace Quarro {

/// Hides the edge of what is drawn, and closes in when the camera is under water.
class Fog final : public Component {
public:
    /// Metres.
    float StartDistance = 100.0f;
    float EndDistance = Settings::Current().DrawDistance;
    Quarro::Color Color{0.76f, 0.87f, 0.88f};
    Quarro::Color UnderwaterColor{0.55f, 0.72f, 0.79f};

    void OnUpdate() override;
};

} // namespace Quarro
