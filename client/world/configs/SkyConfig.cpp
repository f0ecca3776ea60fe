/*
 * Builds the look of the sky from a JSON asset. Load reads plain members directly, sends the
 * fixed-size arrays through ReadArray, and asks the asset source for the textures, which may end
 * up null. The clouds are a nested, optional object.
 */
#include "client/world/configs/SkyConfig.h"

#include "engine/assets/AssetSource.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/Texture.h"

#include <fmt/format.h>

namespace Quarro::Configs {
namespace {

template <typename T, std::size_t Count>
void ReadArray(const Fields& fields, std::string_view member, std::array<T, Count>& array)
{
    const std::vector<Fields> elements = fields.List(member);
    // A shorter list is accepted and leaves the remaining elements as they were: two numbers for
    // the four of FrontBackDistribution leave the last two at 0. Five are rejected. The loop below
    // has no bound of its own, so it relies on Reject not returning.
    if (elements.size() > Count)
        fields.At(member).Reject(fmt::format("at most {} elements", Count));
    for (std::size_t index = 0; index < elements.size(); ++index)
        array[index] = elements[index].As<T>();
}

} // namespace

std::shared_ptr<SkyConfig> SkyConfig::Load(AssetSource& source)
{
    const JsonAsset file(source.Text());
    const Fields fields = file.Root();

    auto config = std::make_shared<SkyConfig>();
    ReadArray(fields, "frontColorGradients", config->FrontColorGradients);
    ReadArray(fields, "backColorGradients", config->BackColorGradients);
    ReadArray(fields, "frontBackDistribution", config->FrontBackDistribution);
    fields.Read("intensity", config->Intensity);
    fields.Read("intensityCurve", config->IntensityCurve);
    fields.Read("mieScatteringIntensityCurve", config->MieScatteringIntensityCurve);
    fields.Read("starIntensityCurve", config->StarIntensityCurve);
    fields.Read("sunDiscColorGradient", config->SunDiscColorGradient);
    fields.Read("moonColorGradient", config->MoonColorGradient);
    fields.Read("moonPhase", config->MoonPhase);
    fields.Read("moonScale", config->MoonScale);
    fields.Read("sunScale", config->SunScale);
    config->StarsTexture = source.OptionalDependency<Texture>(fields, "starsTexture");
    config->SunTexture = source.OptionalDependency<Texture>(fields, "sunTexture");
    config->MoonTexture = source.OptionalDependency<Texture>(fields, "moonTexture");
    // Without "clouds", the cloud settings keep their defaults, with a height of 0.
    if (const std::optional<Fields> clouds = fields.Find("clouds")) {
        clouds->Read("color", config->Clouds.Color);
        clouds->Read("height", config->Clouds.Height);
    }
    return config;
}

} // namespace Quarro::Configs
