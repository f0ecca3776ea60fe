#pragma once

namespace Quarro::Sandbox {

class ContentSet;

/// The models that the server places, hands out and hangs on players.
namespace Furnishings {

/// One of the town's props, 1 m a side, standing on its origin.
inline constexpr int Crate = 1000;

// Pickups, centred on their origin
inline constexpr int Heart = 1001;
inline constexpr int Shield = 1002;
inline constexpr int Star = 1003;

// Things to wear, upright and facing forward
inline constexpr int TopHat = 1010;
inline constexpr int Backpack = 1011;

// A sliding gate that runs along x. The leaf closes the frame when both have the same pose.
inline constexpr int GateFrame = 1020;
inline constexpr int GateLeaf = 1021;
inline constexpr int Beacon = 1022;
inline constexpr float GateWidth = 5.0f;
inline constexpr float GateHeight = 2.0f;

} // namespace Furnishings

/// Those models, and the checkpoint's marker.
void AddFurnishings(ContentSet& content);

} // namespace Quarro::Sandbox
