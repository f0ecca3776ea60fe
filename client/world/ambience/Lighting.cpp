/*
 * Drives one directional light and the ambient colour from the world's time and the indoor flag.
 * Load creates the light only after both configurations are there, so the light's existence tells
 * Apply that it can read them. Time updates and SetInterior both end in Apply, which works
 * everything out again from the current state.
 */
#include "client/world/ambience/Lighting.h"

#include "client/core/loading/Loader.h"
#include "client/world/ambience/AmbienceAssets.h"
#include "client/world/configs/LightingConfig.h"
#include "client/world/configs/WeatherConfig.h"
#include "client/world/time/WorldTime.h"
#include "engine/assets/Assets.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {
namespace {

constexpr float ShadowStrength = 0.75f;
constexpr float IndoorIntensity = 0.01f;
constexpr Color IndoorAmbient{0.95f, 0.95f, 0.95f, 0.95f};

} // namespace

Light* Lighting::MainLight()
{
    return Find() ? Get().m_MainLight.Get() : nullptr;
}

void Lighting::SetInterior(std::uint8_t interior)
{
    if (Lighting* self = Find()) {
        self->m_Indoors = interior != 0;
        // Before loading has finished this changes nothing visible, but the flag is kept and
        // Load's own Apply picks it up.
        self->Apply();
    }
}

Routine Lighting::Load()
{
    co_await Loader::WaitForLoadedCatalogs();
    m_Config = co_await Assets::Load<Configs::LightingConfig>(AmbienceAssets::LightingConfig).Loaded();
    m_WeatherConfig = co_await Assets::Load<Configs::WeatherConfig>(AmbienceAssets::WeatherConfig).Loaded();
    if (!m_Config || !m_WeatherConfig)
        co_return;

    m_MainLight = &SceneObject::Create("Sun/Moon Directional Light", &Object()).AddComponent<Light>();
    m_MainLight->Kind = LightKind::Directional;
    m_MainLight->ShadowStrength = ShadowStrength;
    Apply();
    m_TimeUpdate = WorldTime::OnTimeUpdate.Subscribe([this] { Apply(); });
}

void Lighting::Apply() const
{
    if (!m_MainLight)
        return;
    ApplyMainLight();
    ApplyAmbientLight();
}

void Lighting::ApplyMainLight() const
{
    Light& light = *m_MainLight;
    light.CastsShadows = !m_Indoors;
    // Indoors the rotation is left as it was; the first Apply outdoors sets rotation, intensity
    // and tint again.
    if (m_Indoors) {
        light.Intensity = IndoorIntensity;
        light.Tint = Colors::White;
        return;
    }

    const bool isNight = WorldTime::IsNight();
    const float height = isNight ? WorldTime::LunarTime() : WorldTime::SolarTime();
    const Curve& intensity = isNight ? m_Config->MoonIntesityCurve : m_Config->SunIntesityCurve;
    light.Object().SetRotation((isNight ? WorldTime::Moon() : WorldTime::Sun()).Rotation());
    // A curve value of 0.8 with a weather factor of 0.5 gives 0.4.
    light.Intensity = intensity.Evaluate(height) * m_WeatherConfig->DirectLightIntensity;
    light.Tint = (isNight ? m_Config->MoonColorGradient : m_Config->SunColorGradient).Evaluate(height);
}

void Lighting::ApplyAmbientLight() const
{
    const float solarTime = WorldTime::SolarTime();
    const float intensity =
        m_Config->AmbientIntensityCurve.Evaluate(solarTime) * m_WeatherConfig->AmbientIntensityModifier;
    // Solar time serves by night as well, so the ambient gradient and curve are also read while
    // the moon gives the light. Indoors the fixed colour is used unscaled.
    Environment::Get().AmbientColor =
        m_Indoors ? IndoorAmbient : m_Config->AmbientSkyColorGradient.Evaluate(solarTime) * intensity;
}

} // namespace Quarro
