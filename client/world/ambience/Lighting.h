#pragma once

#include "engine/base/Event.h"
#include "engine/base/Service.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>

namespace Quarro {

class Light;

namespace Configs {
struct LightingConfig;
struct WeatherConfig;
} // namespace Configs

/// The one light of the sun or the moon, and the ambient light, for the world's time or for being indoors.
class Lighting final : public Component, public Service<Lighting> {
public:
    /// Null until the configuration has loaded.
    static Light* MainLight();
    /// Any interior but 0 is indoors. It may come before the configuration has loaded.
    static void SetInterior(std::uint8_t interior);

    void OnStart() override { Start(Load()); }

private:
    Routine Load();
    void Apply() const;
    void ApplyMainLight() const;
    void ApplyAmbientLight() const;

    Handle<Light> m_MainLight;
    std::shared_ptr<Configs::LightingConfig> m_Config;
    std::shared_ptr<Configs::WeatherConfig> m_WeatherConfig;
    bool m_Indoors = false;
    Subscription m_TimeUpdate;
};

} // namespace Quarro
