#pragma once

#include "sandbox/content/town/MapPiece.h"

namespace Quarro::Sandbox {

/// Two terraces and the depth of a third fill one side of a block.
inline constexpr float TerraceLength = 40.0f;
inline constexpr float TerraceDepth = 12.0f;

/// A row of town houses with their fronts at z = 0. Every variant differs; even ones begin at a street corner, so
/// their left end has windows too.
MapPiece Terrace(int variant);

} // namespace Quarro::Sandbox
