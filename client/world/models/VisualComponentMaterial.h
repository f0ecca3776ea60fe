#pragma once

#include "engine/base/Handle.h"

#include <memory>
#include <vector>

namespace Quarro {
class ComponentSource;
class Fields;
class Material;
class MeshRenderer;
class TemplateNodes;
} // namespace Quarro

namespace Quarro::Data {

/// One material slot of a model.
struct VisualComponentMaterial {
    /// Null when the slot is empty or its renderer is gone.
    std::shared_ptr<Material> SharedMaterial() const;

    Handle<MeshRenderer> Renderer;
    int Index = 0;
};

/// A list of slots as a template holds it.
class SlotList {
public:
    /// Reads the member "materials" of `owner`.
    SlotList(const ComponentSource& source, const Fields& owner);

    /// The slots in one copy of the template, without those whose node draws nothing.
    std::vector<VisualComponentMaterial> In(const TemplateNodes& nodes) const;

private:
    struct Slot {
        int Node;
        int Index;
    };

    std::vector<Slot> m_Slots;
};

} // namespace Quarro::Data
