#pragma once

#include "sandbox/content/kit/Dice.h"
#include "sandbox/content/town/MapPiece.h"

namespace Quarro::Sandbox {

enum class TreeKind { Lime, Oak, Blossom, Maple, Cypress, Fir, Palm };

/// Adds a tree with a solid trunk to a larger piece. Its roots go deep enough for a slope.
void PlantTree(MapPiece& piece, Vec3 foot, TreeKind kind, Dice& dice);

/// One tree by itself; the variant is its `TreeKind`.
MapPiece Tree(int kind);

} // namespace Quarro::Sandbox
