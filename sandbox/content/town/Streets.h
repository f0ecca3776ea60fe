#pragma once

#include "sandbox/content/town/Layout.h"
#include "sandbox/content/town/MapPiece.h"

#include <vector>

namespace Quarro::Sandbox {

/// Markings lie this far above their road.
inline constexpr float MarkingLift = 0.02f;

/// The stretch between two neighbouring crossings; `To` lies east or north of `From`.
struct StreetSpan {
    Vec3 From;
    Vec3 To;
};

std::vector<StreetSpan> StreetSpans();

/// One span along x with both its crossings, which it shares with its neighbours.
MapPiece Street();

/// The raised ground of a block, with kerbs and pavements; y = 0 is the pavement. The variant is its `BlockFloor`.
enum class BlockFloor { Lawn, Paved };
MapPiece BlockGround(int floor);

/// The trees and benches along one side of a block, measured from the middle of its kerb.
MapPiece Avenue(int treeKind);

} // namespace Quarro::Sandbox
