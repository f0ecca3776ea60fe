#pragma once

#include <cstdint>
#include <string>

namespace Quarro::Sandbox {

struct ServerOptions {
    std::string BindAddress = "127.0.0.1";
    /// 0 takes any free port.
    std::uint16_t Port = 0;
    std::string Password;
    /// Bots take no slot.
    std::size_t MaxPlayers = 100;
    int Bots = 0;

    /// When off, a player who joins is given an id and nothing more, and a scene sends the rest itself.
    bool SpawnsPlayers = true;
    /// When off, the town holds nothing of the server's making: no NPCs, parked vehicles or pickups.
    bool IsFurnished = true;
    /// Remembers every message of every client, without limit. For scenes.
    bool KeepsJournal = false;
};

} // namespace Quarro::Sandbox
