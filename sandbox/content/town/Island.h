#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

#include <vector>

/// The shape of the land that the town stands on. Points are (x, z).
namespace Quarro::Sandbox::Island {

/// Outside this rectangle there is only deep water.
inline constexpr Vec2 Min{-945.0f, -75.0f};
inline constexpr Vec2 Max{1365.0f, 1245.0f};
inline constexpr float SeabedHeight = -9.0f;
inline constexpr float HillRoadWidth = 8.0f;

/// The land as nature left it, levelled a little below the streets where the town is.
float NaturalHeight(Vec2 point);
/// The same with the hill road cut into it.
float GroundHeight(Vec2 point);
/// The meadow or field at a point.
Color GrowthColor(Vec2 point);
/// `growth` inland, fading into sand towards the shore and into the deep beyond it.
Color GroundColor(Color growth, float height);
/// From 0 in the open to 1 in the thick of a wood.
float Woodedness(Vec2 point);

bool IsInHarbour(Vec2 point);
/// Whether a block, a street, the harbour or the airfield is within `margin` metres.
bool IsNearBuiltGround(Vec2 point, float margin);

/// The centre line of the road from the town's northernmost street up to the top of the hill.
const std::vector<Vec3>& HillRoad();
float DistanceToHillRoad(Vec2 point);

} // namespace Quarro::Sandbox::Island
