#pragma once

#include "engine/base/Math.h"

#include <cstdint>

namespace Quarro {

enum class PointerPhase : std::uint8_t { Down, Move, Up };
enum class PointerKind : std::uint8_t { Mouse, Touch };

/// What the mouse or a finger did over the UI tree. Positions are UI pixels from the root's top left corner.
struct PointerEvent {
    /// The mouse is pointer 0, and the fingers follow.
    static constexpr int FirstTouchId = 1;

    int PointerId = 0;
    PointerKind PointerType = PointerKind::Mouse;
    int Button = 0;
    Vec2 Position;
    /// Since this pointer's last event; zero unless it moved.
    Vec2 DeltaPosition;
};

} // namespace Quarro
