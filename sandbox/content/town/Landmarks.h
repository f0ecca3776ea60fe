#pragma once

#include "sandbox/content/town/Piece.h"

/// The buildings that one finds one's way by.
namespace Quarro::Sandbox {

/// Its origin is the middle of the foot of its stairs.
Piece TownHall();
/// Of the ceiling over its stairs.
inline constexpr float PorticoHeight = 11.2f;

/// Its origin is the middle of its front.
Piece Church();
Piece Lighthouse();
Piece Windmill();
Piece Bandstand();
/// A round stone tower with battlements.
Piece Keep();

} // namespace Quarro::Sandbox
