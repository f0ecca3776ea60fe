/*
 * Builds the lighting curves and gradients from a JSON asset, each key filling one member of a
 * fresh LightingConfig.
 */
#include "client/world/configs/LightingConfig.h"

#include "engine/assets/AssetSource.h"
#include "engine/assets/JsonAsset.h"

namespace Quarro::Configs {

std::shared_ptr<LightingConfig> LightingConfig::Load(AssetSource& source)
{
    // Kept as a local for the whole function, because `fields` refers to this document and must
    // not outlive it.
    const JsonAsset file(source.Text());
    const Fields fields = file.Root();

    auto config = std::make_shared<LightingConfig>();
    fields.Read("sunIntesityCurve", config->SunIntesityCurve);
    fields.Read("sunColorGradient", config->SunColorGradient);
    fields.Read("moonIntesityCurve", config->MoonIntesityCurve);
    fields.Read("moonColorGradient", config->MoonColorGradient);
    fields.Read("ambientSkyColorGradient", config->AmbientSkyColorGradient);
    fields.Read("ambientIntensityCurve", config->AmbientIntensityCurve);
    return config;
}

} // namespace Quarro::Configs
