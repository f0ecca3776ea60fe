#pragma once

#include "engine/base/Curve.h"
#include "engine/base/Gradient.h"

#include <array>
#include <memory>

namespace Quarro {
class AssetSource;
class Texture;
} // namespace Quarro

namespace Quarro::Configs {

struct CloudsSettings {
    Gradient Color;
    /// As a share of the cloud layer's radius.
    float Height = 0.0f;
};

/// The look of the sky by the sun's height, 0 to 1. A texture may be null.
struct SkyConfig {
    static std::shared_ptr<SkyConfig> Load(AssetSource& source);

    std::array<Gradient, 6> FrontColorGradients;
    std::array<Gradient, 6> BackColorGradients;
    std::array<float, 4> FrontBackDistribution{};
    float Intensity = 0.0f;
    Curve IntensityCurve;
    Curve MieScatteringIntensityCurve;
    Curve StarIntensityCurve;
    Gradient SunDiscColorGradient;
    Gradient MoonColorGradient;
    float MoonPhase = 0.0f;
    float MoonScale = 0.0f;
    float SunScale = 0.0f;
    std::shared_ptr<Texture> StarsTexture;
    std::shared_ptr<Texture> SunTexture;
    std::shared_ptr<Texture> MoonTexture;
    CloudsSettings Clouds;
};

} // namespace Quarro::Configs
