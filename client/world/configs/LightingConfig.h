#pragma once

#include "engine/base/Curve.h"
#include "engine/base/Gradient.h"

#include <memory>

namespace Quarro {
class AssetSource;
}

namespace Quarro::Configs {

/// The light of sun, moon and sky by their height, 0 to 1.
struct LightingConfig {
    static std::shared_ptr<LightingConfig> Load(AssetSource& source);

    Curve SunIntesityCurve;
    Gradient SunColorGradient;
    Curve MoonIntesityCurve;
    Gradient MoonColorGradient;
    Gradient AmbientSkyColorGradient;
    Curve AmbientIntensityCurve;
};

} // namespace Quarro::Configs
