/*
 * Turns the sky configuration into shader values and a cube map each time the world's time
 * changes. The material made in OnCreate is the environment's skybox from the start; Load later
 * adds the configuration, the cube camera and the subscription. UpdateSky sets the globals and the
 * material first and renders the cube last, so the cube shows the same hour as the sky itself.
 */
#include "client/world/ambience/Sky.h"

#include "client/core/loading/Loader.h"
#include "client/world/ambience/AmbienceAssets.h"
#include "client/world/configs/SkyConfig.h"
#include "client/world/time/WorldTime.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/SceneObject.h"

#include <span>

namespace Quarro {
namespace {

// Pixels along an edge of one face; six faces make 6 x 64 x 64 = 24576 pixels to draw at each time
// update.
constexpr int CubemapSize = 64;

std::vector<Color> EvaluateAll(std::span<const Gradient> gradients, float solarTime)
{
    std::vector<Color> colors;
    for (const Gradient& gradient : gradients)
        colors.push_back(gradient.Evaluate(solarTime));
    return colors;
}

} // namespace

void Sky::OnCreate()
{
    // The environment shares this one material, so values set on m_Material later show in the
    // visible sky without assigning it again.
    Environment::Get().Skybox = m_Material = std::make_shared<Material>(Shaders::Skybox);
}

Routine Sky::Load()
{
    co_await Loader::WaitForLoadedCatalogs();
    m_Config = co_await Assets::Load<Configs::SkyConfig>(AmbienceAssets::SkyConfig).Loaded();
    if (!m_Config)
        co_return;

    // The camera and the target have to exist before the first UpdateSky, which renders with them.
    SetUpCubemap();
    UpdateSky();
    m_TimeUpdate = WorldTime::OnTimeUpdate.Subscribe([this] { UpdateSky(); });
}

void Sky::SetUpCubemap()
{
    m_SkyboxCamera = &SceneObject::Create("Skybox Cubemap Rendering", &Object()).AddComponent<Camera>();
    // Disabled, so that it draws when RenderCubemap asks and not with every frame.
    m_SkyboxCamera->SetEnabled(false);
    m_SkyboxCamera->CullingMask = LayerMask();

    m_SkyboxCubemap = std::make_shared<RenderTarget>(CubemapSize, CubemapSize, RenderTarget::Options{.IsCube = true});
    // Bound once: later renders go into the same target, so shaders see them through this binding.
    Environment::Get().Globals.SetTexture("_SkyboxCubemap", m_SkyboxCubemap);
}

void Sky::UpdateSky()
{
    SetGlobalValues(WorldTime::SolarTime());
    SetMaterialValues(WorldTime::SolarTime());
    RenderCubemap();
}

void Sky::SetGlobalValues(float solarTime) const
{
    Environment& environment = Environment::Get();
    environment.Sky = {
        .FrontColor = EvaluateAll(m_Config->FrontColorGradients, solarTime),
        .BackColor = EvaluateAll(m_Config->BackColorGradients, solarTime),
        .FrontBackDistribution = {m_Config->FrontBackDistribution.begin(), m_Config->FrontBackDistribution.end()},
    };

    Material& globals = environment.Globals;
    globals.SetColor("_SunColor", m_Config->SunDiscColorGradient.Evaluate(solarTime));
    globals.SetFloat("_Intensity", m_Config->Intensity * m_Config->IntensityCurve.Evaluate(solarTime));
    globals.SetFloat("_MieScatteringIntensity", m_Config->MieScatteringIntensityCurve.Evaluate(solarTime));
    globals.SetVector("_SunDirection", Vec4(-WorldTime::Sun().Forward(), 0.0f));
    globals.SetVector("_MoonDirection", Vec4(WorldTime::Moon().Forward(), 0.0f));
}

void Sky::SetMaterialValues(float solarTime) const
{
    m_Material->SetColor("_MoonColor", m_Config->MoonColorGradient.Evaluate(solarTime));
    m_Material->SetFloat("_MoonPhase", m_Config->MoonPhase);
    m_Material->SetFloat("_MoonScale", m_Config->MoonScale);
    m_Material->SetFloat("_SunScale", m_Config->SunScale);
    m_Material->SetFloat("_StarsIntensity", m_Config->StarIntensityCurve.Evaluate(solarTime));
    for (const auto& [name, texture] :
         {std::pair("_StarsTexture", m_Config->StarsTexture), std::pair("_SunTexture", m_Config->SunTexture),
          std::pair("_MoonTexture", m_Config->MoonTexture)}) {
        // A texture missing from the configuration leaves the material's own setting in place.
        if (texture)
            m_Material->SetTexture(name, texture);
    }
}

void Sky::RenderCubemap() const
{
    // The cube outlasts a dive, so the murk of one must not get into it.
    FogSettings& fog = Environment::Get().Fog;
    const bool hidSky = std::exchange(fog.HidesSky, false);
    m_Material->SetKeyword("CUBEMAP_RENDERING", true);
    m_SkyboxCamera->RenderTo(*m_SkyboxCubemap);
    // The visible sky uses this very material, so the keyword has to be off again before the next
    // ordinary frame is drawn.
    m_Material->SetKeyword("CUBEMAP_RENDERING", false);
    fog.HidesSky = hidSky;
}

} // namespace Quarro
