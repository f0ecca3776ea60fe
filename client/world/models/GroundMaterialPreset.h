#pragma once

#include "client/world/configs/GroundMaterial.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Quarro::Data {

/// Gives the collider of its object a surface other than road.
class GroundMaterialPreset final : public Component {
public:
    /// Teaches templates this component.
    static void RegisterReader();

    std::shared_ptr<Configs::GroundMaterial> GroundMaterial;
};

} // namespace Quarro::Data
