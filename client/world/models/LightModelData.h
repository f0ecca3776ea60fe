#pragma once

#include "client/world/models/VisualComponentMaterial.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Quarro {
class Light;
}

namespace Quarro::Data {

/// The lights of a model, and the material slots that glow with them.
class LightModelData final : public Component {
public:
    /// Teaches templates this component.
    static void RegisterReader();

    std::vector<VisualComponentMaterial> Materials;
    std::vector<Handle<Light>> Lights;
};

} // namespace Quarro::Data
