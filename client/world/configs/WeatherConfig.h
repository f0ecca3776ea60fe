#pragma once

#include <memory>

namespace Quarro {
class AssetSource;
}

namespace Quarro::Configs {

struct WeatherCloudsSettings {
    float Brightness = 0.0f;
    float Alpha = 0.0f;
};

/// What one kind of weather does to the light and the clouds.
struct WeatherConfig {
    static std::shared_ptr<WeatherConfig> Load(AssetSource& source);

    float DirectLightIntensity = 0.0f;
    float AmbientIntensityModifier = 0.0f;
    WeatherCloudsSettings Clouds;
};

} // namespace Quarro::Configs
