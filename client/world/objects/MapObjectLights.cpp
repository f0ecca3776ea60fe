#include "client/world/objects/MapObjectLights.h"

#include "client/world/models/LightModelData.h"
#include "engine/assets/Material.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {
namespace {

constexpr float GlowBrightness = 3.0f;

} // namespace

MapObjectLights::MapObjectLights(const Data::LightModelData& lightData) : m_GlowingSlots(lightData.Materials)
{
    for (const Handle<Light>& light : lightData.Lights)
        m_Lights.emplace_back(*light);
    SetEnabled(false);
    if (m_Lights.empty())
        return;

    SetGlowColor(lightData.Lights.front()->Tint * GlowBrightness);
}

MapObjectLights::~MapObjectLights() = default;

void MapObjectLights::SetEnabled(bool enabled)
{
    for (LightShell& light : m_Lights)
        light.SetActive(enabled);
    for (const Data::VisualComponentMaterial& slot : m_GlowingSlots) {
        if (const std::shared_ptr<Material> material = slot.SharedMaterial())
            material->SetKeyword(MaterialNames::EmissionKeyword, enabled);
    }
}

void MapObjectLights::SetPosition(const Vec3&) {}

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
