/*
 * Changes materials in place, so a change shows wherever the material is shared. Both kinds of
 * change here also move the material within its render queue through SetMaterialRenderQueue, whose
 * units digit holds only the latest of them.
 */
#include "client/world/models/MaterialUtils.h"

#include "engine/assets/Material.h"
#include "engine/render/Drawable.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Utils {

using Definitions::ObjectFlags;

void SetupPrefabInstance(SceneObject& object, ObjectFlags flags)
{
    SetupPrefabInstance(object.GetComponentsInTree<Drawable>(), flags);
}

void SetupPrefabInstance(std::span<Drawable* const> renderers, ObjectFlags flags)
{
    if (!HasFlag(flags, ObjectFlags::DisableBackfaceCulling))
        return;

    for (const Drawable* renderer : renderers) {
        for (const std::shared_ptr<Material>& material : renderer->SharedMaterials()) {
            if (!material)
                continue;
            material->SetFloat(MaterialNames::Cull, 0.0f);
            SetMaterialRenderQueue(*material, MaterialRenderQueue::DisableCulling);
        }
    }
}

void SetMaterialRenderQueue(Material& material, MaterialRenderQueue queue)
{
    // Integer division drops the old units digit before the new one is added, so repeated calls do
    // not add up: 2000 becomes 2001 for DisableCulling and then 2002 for Reflections.
    material.SetRenderQueue(material.RenderQueue() / 10 * 10 + static_cast<int>(queue));
}

void EnableReflections(Material& material)
{
    constexpr std::string_view Keyword = "_REFLECTIONS";
    // The keyword doubles as the sign that a material is done, so one that is met again keeps its
    // values and its place in the queue.
    if (material.HasKeyword(Keyword))
        return;
    material.SetFloat(MaterialNames::Smoothness, 1.0f);
    material.SetKeyword(Keyword, true);
    SetMaterialRenderQueue(material, MaterialRenderQueue::Reflections);
}

void ReplaceSharedMaterial(Drawable& renderer, std::size_t index, std::shared_ptr<Material> material)
{
    renderer.SetSharedMaterial(index, std::move(material));
}

} // namespace Quarro::Utils
