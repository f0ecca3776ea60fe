/*
 * Loads the cloud layer and then keeps its place, size and colour up to date. Placement follows
 * the main camera on each late update, whereas the colour changes only with the world's time. The
 * subscriptions begin before the assets are there, so m_Loaded guards both paths; once it is set,
 * the particle system and both configurations have been found.
 */
#include "client/world/ambience/Clouds.h"

#include "client/core/loading/Loader.h"
#include "client/core/settings/Settings.h"
#include "client/world/ambience/AmbienceAssets.h"
#include "client/world/ambience/Sky.h"
#include "client/world/configs/SkyConfig.h"
#include "client/world/configs/WeatherConfig.h"
#include "client/world/time/WorldTime.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Material.h"
#include "engine/assets/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {
namespace {

constexpr float ShareOfFarClip = 0.9f;

} // namespace

void Clouds::SetActive(bool active)
{
    if (const Clouds* self = Find())
        self->Object().SetActive(active);
}

void Clouds::OnLateUpdate()
{
    const Camera* camera = Camera::Main();
    if (!m_Loaded || !camera)
        return;

    const Vec3 position = camera->Object().Position();
    const float scale = camera->FarClip * ShareOfFarClip;
    Object().SetPosition(position);
    Object().SetLocalScale(Vec3(scale));
    // The height counts from the world's zero and not from the camera: a far plane at 1000 gives a
    // scale of 900, and a configured height of 0.2 puts the particles at 180.
    m_ParticleSystem->Object().SetPosition({position.x, scale * Sky::Config()->Clouds.Height, position.z});
}

Routine Clouds::Load()
{
    co_await Loader::WaitForLoadedCatalogs();
    m_TimeUpdate = WorldTime::OnTimeUpdate.Subscribe([this] { UpdateColor(); });
    m_SettingsChanges = Settings::OnCloudsChanged.Subscribe(&SetActive);
    Settings::UpdateClouds();

    const std::shared_ptr<Template> model = co_await Assets::Load<Template>(AmbienceAssets::Clouds).Loaded();
    m_WeatherConfig = co_await Assets::Load<Configs::WeatherConfig>(AmbienceAssets::WeatherConfig).Loaded();
    if (!model || !m_WeatherConfig)
        co_return;
    // Sky loads its configuration in a routine of its own, which may finish later than this one,
    // and the code below reads it without a null check.
    co_await Wait::Until([] { return Sky::Config() != nullptr; });

    SceneObject& layer = model->Instantiate(&Object());
    layer.SetName("ParticleClouds");
    m_ParticleSystem = layer.GetComponentInTree<ParticleSystem>();
    if (!m_ParticleSystem)
        throw AssetError(fmt::format("{} has no particle system", AmbienceAssets::Clouds));
    m_Loaded = true;
    // Time updates that came during loading were skipped, so the colour is set once here.
    UpdateColor();
}

void Clouds::UpdateColor() const
{
    if (!m_Loaded)
        return;
    const Configs::WeatherCloudsSettings& weather = m_WeatherConfig->Clouds;
    const Color color = Sky::Config()->Clouds.Color.Evaluate(WorldTime::SolarTime()) * weather.Brightness;
    // The alpha comes from the weather alone and replaces that of the gradient.
    m_ParticleSystem->SharedMaterial()->SetMainColor(color.WithAlpha(weather.Alpha));
}

} // namespace Quarro
