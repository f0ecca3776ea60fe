/*
 * Builds the light and cloud values of one kind of weather from a JSON asset.
 */
#include "client/world/configs/WeatherConfig.h"

#include "engine/assets/AssetSource.h"
#include "engine/assets/JsonAsset.h"

namespace Quarro::Configs {

std::shared_ptr<WeatherConfig> WeatherConfig::Load(AssetSource& source)
{
    const JsonAsset file(source.Text());
    const Fields fields = file.Root();

    auto config = std::make_shared<WeatherConfig>();
    fields.Read("directLightIntensity", config->DirectLightIntensity);
    fields.Read("ambientIntensityModifier", config->AmbientIntensityModifier);
    // The whole object is optional. Without it, brightness and alpha both stay at 0, as
    // WeatherCloudsSettings sets them.
    if (const std::optional<Fields> clouds = fields.Find("clouds")) {
        clouds->Read("brightness", config->Clouds.Brightness);
        clouds->Read("alpha", config->Clouds.Alpha);
    }
    return config;
}

} // namespace Quarro::Configs
