#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Quarro {
class Light;
}

namespace Quarro::Skyvane {

class AirplaneController;

enum class LightState { ON, OFF };

/// Switches a model's lights together, when the controls of the aeroplane that it is on ask for that.
class AirplaneLightManager final : public Component {
public:
    LightState lightState = LightState::OFF;
    std::vector<Handle<Light>> lights;

    void SetLightState(LightState state);

    void OnStart() override;
    void OnUpdate() override;

private:
    Handle<AirplaneController> m_Controller;
};

} // namespace Quarro::Skyvane
