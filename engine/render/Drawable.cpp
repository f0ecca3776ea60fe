/*
 * Holds what drawables have in common: material slots, a seat in the scene's roster while enabled,
 * the choice by level of detail, and a frame stamp that tells whether they were drawn.
 */
#include "engine/render/Drawable.h"

#include "engine/assets/Material.h"
#include "engine/async/Time.h"
#include "engine/render/LodGroup.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Quarro {

void Drawable::SetSharedMaterials(MaterialList materials)
{
    m_Materials = std::move(materials);
}

std::shared_ptr<Material> Drawable::SharedMaterial(std::size_t slot) const
{
    return slot < m_Materials.size() ? m_Materials[slot] : nullptr;
}

void Drawable::SetSharedMaterial(std::size_t slot, std::shared_ptr<Material> material)
{
    // The list never shrinks here. Setting slot 3 of an empty list makes four slots, the first
    // three null.
    m_Materials.resize(std::max(m_Materials.size(), slot + 1));
    m_Materials[slot] = std::move(material);
}

Material& Drawable::OwnMaterial(std::size_t slot)
{
    const std::shared_ptr<Material> current = SharedMaterial(slot);
    // Copies are known by id, not by slot, so a shared material that was set after the first call
    // is copied in its turn.
    if (current && std::ranges::count(m_OwnMaterials, current->Id()) > 0)
        return *current;

    SetSharedMaterial(slot, current ? current->Instantiate() : std::make_shared<Material>());
    m_OwnMaterials.push_back(m_Materials[slot]->Id());
    return *m_Materials[slot];
}

bool Drawable::IsVisible() const
{
    // Marked in frame 10, the stamp is 12, so this holds through frame 11.
    return IsLive() && Time::Frame() < m_VisibleUntilFrame;
}

void Drawable::OnEnable()
{
    if (RenderScene* scene = RenderScene::Find())
        m_Seat.Join(scene->Drawables, *this);
}

bool Drawable::IsInDetailFor(const View& view, float lodBias) const
{
    const LodGroup* group = m_LodLevels != 0 ? m_LodGroup.Get() : nullptr;
    if (!group || !group->IsLive())
        return true;
    const std::optional<std::size_t> level = group->LevelFor(view, lodBias);
    // With levels 1 and 2 the bits are 110, so level 0 fails. No level at all hides it too.
    return level && (m_LodLevels >> *level & 1u) != 0;
}

Mat4 Drawable::Placement() const
{
    return Object().LocalToWorld();
}

void Drawable::MarkVisible()
{
    // Drawing ends a frame, so the answer is wanted all through the next.
    m_VisibleUntilFrame = Time::Frame() + 2;
}

} // namespace Quarro
