#pragma once

#include "sandbox/server/Realm.h"
#include "sandbox/server/ServerOptions.h"

#include <mutex>
#include <thread>

namespace Quarro::Sandbox {

/// The sandbox's game server, running on a thread of its own from construction on. Any thread may call it.
class GameServer {
public:
    /// The realm, with the server paused for as long as this lives: `server.Lock()->Heard().Of(Rpc::Chat)`.
    class LockedRealm {
    public:
        LockedRealm(std::mutex& mutex, Server::Realm& realm) : m_Lock(mutex), m_Realm(realm) {}

        Server::Realm* operator->() const { return &m_Realm; }
        Server::Realm& operator*() const { return m_Realm; }

    private:
        std::unique_lock<std::mutex> m_Lock;
        Server::Realm& m_Realm;
    };

    /// Throws when the address cannot be had.
    explicit GameServer(const ServerOptions& options = {});
    /// Says goodbye to the players, unless `Crash` was called.
    ~GameServer();

    std::uint16_t Port() const { return m_Network.Port(); }
    /// Bots included.
    std::size_t PlayerCount();

    LockedRealm Lock() { return {m_Mutex, m_Realm}; }

    /// Shorthands for scenes. `Heard` takes a `Packet`, `Rpc` or `CustomRpc`, and needs `KeepsJournal`.
    std::vector<Server::Heard> Heard(auto id) { return Lock()->Heard().Of(id); }
    /// A copy of what is known of the player with this nickname.
    std::optional<Server::Player> FindPlayer(std::string_view name);
    /// Throws when there is no such player.
    void Send(std::string_view name, const Server::Post& post);

    /// Changes who may connect from now on.
    void SetRules(std::size_t maxPlayers, std::string_view password);

    /// Ends the server as a power cut would: no player is told, and the port is free again.
    static void Crash(std::unique_ptr<GameServer> server);

private:
    void Run(const std::stop_token& stop);

    Transport::Server m_Network;
    std::mutex m_Mutex;
    Server::Realm m_Realm;
    bool m_SaysGoodbye = true;
    std::jthread m_Thread;
};

} // namespace Quarro::Sandbox
