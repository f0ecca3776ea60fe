#include "client/world/objects/MapObjectLights.h"

#include "client/world/lights/LightsCulling.h"
#include "client/world/models/LightModelData.h"
#include "client/world/time/WorldTime.h"
#include "engine/assets/Material.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {
namespace {

constexpr float GlowBrightness = 3.0f;
/// Metres.
constexpr float CullingRadius = 25.0f;

} // namespace

MapObjectLights::MapObjectLights(const Data::LightModelData& lightData) : m_GlowingSlots(lightData.Materials)
{
    for (const Handle<Light>& light : lightData.Lights)
        m_Lights.emplace_back(*light);
    SetEnabled(WorldTime::IsNight());
    if (m_Lights.empty())
        return;

    SetGlowColor(lightData.Lights.front()->Tint * GlowBrightness);
    if (auto* const culling = Global::LightsCulling::Find())
        culling->AddObject(this, lightData.Object().Position(), CullingRadius,
                           [this](bool culled) { OnLightsCulled(culled); });
}

MapObjectLights::~MapObjectLights()
{
    if (auto* const culling = Global::LightsCulling::Find())
        culling->RemoveObject(this);
}

void MapObjectLights::SetEnabled(bool enabled)
{
    for (LightShell& light : m_Lights)
        light.SetActive(enabled);
    for (const Data::VisualComponentMaterial& slot : m_GlowingSlots) {
        if (const std::shared_ptr<Material> material = slot.SharedMaterial())
            material->SetKeyword(MaterialNames::EmissionKeyword, enabled);
    }
}

void MapObjectLights::SetPosition(const Vec3& position)
{
    if (auto* const culling = Global::LightsCulling::Find())
        culling->SetPosition(this, position);
}

void MapObjectLights::SetGlowColor(const Color& color) const
{
    for (const Data::VisualComponentMaterial& slot : m_GlowingSlots) {
        if (const std::shared_ptr<Material> material = slot.SharedMaterial())
            material->SetColor(MaterialNames::EmissionColor, color);
    }
}

void MapObjectLights::OnLightsCulled(bool culled)
{
    for (LightShell& light : m_Lights)
        light.SetCulled(culled);
}

} // namespace Quarro
