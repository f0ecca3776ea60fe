#pragma once

#include "engine/scene/Layer.h"

/// The layers that characters, hit boxes and vehicles rely on.
namespace Quarro::LayerManager {

inline constexpr Layer DefaultLayer = Layer::Default;
inline constexpr Layer TransparentFXLayer = Layer::TransparentFX;
inline constexpr Layer IgnoreRaycastLayer = Layer::IgnoreRaycast;
inline constexpr Layer WaterLayer = Layer::Water;
inline constexpr Layer UILayer = Layer::UI;
inline constexpr Layer VehicleLayer = Layer::Vehicle;
inline constexpr Layer VehicleMeshLayer = Layer::VehicleMesh;
inline constexpr Layer HitBoxLayer = Layer::HitBox;

/// What a character bumps into and stands on.
inline constexpr LayerMask CharacterObstacles = LayerMask::Of(DefaultLayer, Layer::Ped, VehicleLayer, VehicleMeshLayer);

} // namespace Quarro::LayerManager
