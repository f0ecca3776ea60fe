#pragma once

#include "sandbox/content/town/MapPiece.h"

/// The buildings that one finds one's way by.
namespace Quarro::Sandbox {

/// Its origin is the middle of the foot of its stairs.
MapPiece TownHall();
/// Of the ceiling over its stairs.
inline constexpr float PorticoHeight = 11.2f;

/// Its origin is the middle of its front.
MapPiece Church();
MapPiece Lighthouse();
MapPiece Windmill();
MapPiece Bandstand();
/// A round stone tower with battlements.
MapPiece Keep();

} // namespace Quarro::Sandbox
