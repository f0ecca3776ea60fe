#pragma once

#include "engine/base/Math.h"
#include "sandbox/server/wire/Ids.h"
#include "transport/Address.h"

#include <optional>
#include <set>
#include <string>

namespace Quarro::Sandbox::Server {

enum class PlayerState { Waiting, OnFoot, Driving, Riding, Dead, Spectating };

/// What the server knows of a player. A reference lasts until that player quits; keep the id for longer.
struct Player {
    PlayerId Id = NoId;
    std::string Name;
    /// Nothing for a bot.
    std::optional<Transport::Address> Address;
    /// 0xRRGGBBAA.
    std::uint32_t Colour = 0xFFFFFFFF;
    std::int32_t Skin = 1;
    std::int32_t Score = 0;
    float Health = 100.0f;
    float Armour = 0.0f;

    // As last reported
    PlayerState State = PlayerState::Waiting;
    Vec3 Position;
    float Heading = 0.0f;
    std::uint16_t Vehicle = NoId;

    /// The clients that have this player in their world.
    std::set<PlayerId> Viewers;

    bool IsBot() const { return !Address; }
    bool HasBody() const { return State != PlayerState::Waiting && State != PlayerState::Spectating; }
    bool IsAlive() const { return HasBody() && State != PlayerState::Dead; }
};

} // namespace Quarro::Sandbox::Server
