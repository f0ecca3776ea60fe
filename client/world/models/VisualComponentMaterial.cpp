#include "client/world/models/VisualComponentMaterial.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/assets/ComponentSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Data {

std::shared_ptr<Material> VisualComponentMaterial::SharedMaterial() const
{
    return Renderer ? Renderer->SharedMaterial(static_cast<std::size_t>(Index)) : nullptr;
}

SlotList::SlotList(const ComponentSource& source, const Fields& owner)
{
    for (const Fields& slot : owner.List("materials"))
        m_Slots.push_back({source.NodeAt(slot.At("renderer")), slot.Get<std::uint8_t>("index", 0)});
}

std::vector<VisualComponentMaterial> SlotList::In(const TemplateNodes& nodes) const
{
    std::vector<VisualComponentMaterial> slots;
    for (const Slot& slot : m_Slots) {
        if (MeshRenderer* const renderer = nodes[slot.Node].GetComponent<MeshRenderer>())
            slots.push_back({renderer, slot.Index});
    }
    return slots;
}

} // namespace Quarro::Data
