#pragma once

#include "engine/base/Event.h"
#include "engine/base/Service.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Quarro {

class ParticleSystem;

namespace Configs {
struct WeatherConfig;
}

/// A layer of clouds that travels with the camera, just inside its far plane, in the colour of the hour.
class Clouds final : public Component, public Service<Clouds> {
public:
    /// Does nothing while there are no clouds. The settings say, through `Settings::OnCloudsChanged`.
    static void SetActive(bool active);

    void OnStart() override { Start(Load()); }
    void OnLateUpdate() override;

private:
    Routine Load();
    void UpdateColor() const;

    Handle<ParticleSystem> m_ParticleSystem;
    std::shared_ptr<Configs::WeatherConfig> m_WeatherConfig;
    bool m_Loaded = false;
    Subscription m_TimeUpdate;
    Subscription m_SettingsChanges;
};

} // namespace Quarro
