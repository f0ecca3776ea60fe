#pragma once

#include "sandbox/server/Player.h"

/// How far from a player the server keeps that player's world filled.
namespace Quarro::Sandbox::Server::StreamRange {

inline constexpr float CheckSeconds = 0.25f;
inline constexpr float InDistance = 200.0f;
/// Further than coming in, so that nothing flickers at the edge.
inline constexpr float OutDistance = 230.0f;

/// Whether something at this position belongs in the viewer's world, given whether it is there now.
inline bool Covers(const Player& viewer, const Vec3& position, bool isShown)
{
    const float reach = isShown ? OutDistance : InDistance;
    return viewer.State != PlayerState::Waiting && glm::distance(viewer.Position, position) <= reach;
}

} // namespace Quarro::Sandbox::Server::StreamRange
