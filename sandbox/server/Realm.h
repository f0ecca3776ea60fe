#pragma once

#include "sandbox/server/Command.h"
#include "sandbox/server/Feature.h"
#include "sandbox/server/Journal.h"
#include "sandbox/server/Player.h"
#include "sandbox/server/Post.h"
#include "sandbox/server/ServerOptions.h"
#include "transport/Server.h"

#include <functional>
#include <map>
#include <memory>
#include <ranges>
#include <vector>

namespace Quarro::Sandbox::Server {

/// Colours of the server's chat lines, 0xRRGGBBAA.
namespace Ink {
enum : std::uint32_t { Plain = 0xFFFFFFFF, Notice = 0x9FD8FFFF, Quiet = 0xBEBEBEFF, Refusal = 0xFFB37AFF };
}

/// The game as the server sees it: who is playing, and the switchboard between their messages and the features.
/// It does nothing beyond letting players in and out. One thread at a time, which `GameServer` sees to.
class Realm {
public:
    static constexpr float TickSeconds = 0.03f;

    using Handler = std::function<void(Player&, PayloadReader&)>;

    /// `network` must outlive the realm.
    Realm(ServerOptions options, Transport::Server& network);

    const ServerOptions& Options() const { return m_Options; }
    /// True in one tick out of each such period.
    bool IsDue(float periodSeconds) const;
    Journal& Heard() { return m_Journal; }

    // Features

    template <class T>
    void Add()
    {
        m_Features.push_back(std::make_unique<T>(*this));
    }

    /// Throws when there is no such feature.
    template <class T>
    T& Get()
    {
        for (const auto& feature : m_Features) {
            if (auto* found = dynamic_cast<T*>(feature.get()))
                return *found;
        }
        throw std::logic_error("The server lacks a feature");
    }

    /// Handlers hear only players who have joined. Several may share an id; each reads the payload from its start.
    void On(Rpc id, Handler handler);
    void On(CustomRpc id, Handler handler);
    void On(Packet id, Handler handler);

    void AddCommand(Command command);
    /// By name, with the slash.
    const std::map<std::string, Command>& Commands() const { return m_Commands; }

    // Players

    /// Bots too, by rising id.
    auto Players() { return std::views::values(m_Players); }
    Player* FindPlayer(PlayerId id);
    /// By nickname, in any case.
    Player* FindPlayer(std::string_view name);
    std::uint32_t PingOf(const Player& player) const;

    /// A player without a client. It has no body until it is put somewhere and `Spawned`.
    Player& AddBot(std::string name, std::int32_t skin);
    /// Notes that the player stands in the world, alive and well, and tells the features.
    void Spawned(Player& player);
    /// Closes the connection after all that was sent. The player quits when the client has acknowledged that.
    void Kick(const Player& player);

    // Sending: `realm.Send(player, {Rpc::SetPlayerHealth, Payload().Float(50)})`. What is sent to a bot is dropped.

    void Send(const Player& to, const Post& post);
    void SendToViewers(const Player& subject, const Post& post);
    void SendToAll(const Post& post, PlayerId except = NoId);
    /// A chat line, which may hold colour tags.
    void Tell(const Player& to, std::string_view text, std::uint32_t colour = Ink::Notice);
    void TellAll(std::string_view text, std::uint32_t colour = Ink::Notice, PlayerId except = NoId);

    // For whoever runs the realm

    void Open();
    void Receive(const Transport::Message& message, double seconds);
    void Tick();

private:
    using HandlerKey = std::pair<Server::Heard::Kind, int>;

    void Dispatch(const Server::Heard& heard, Transport::Address from);
    void OnJoinRequest(Transport::Address from, PayloadReader reader);
    Player& Admit(Player newcomer);
    void Remove(Player& player);

    ServerOptions m_Options;
    Transport::Server& m_Network;
    std::uint64_t m_Ticks = 0;
    Journal m_Journal;

    std::map<PlayerId, Player> m_Players;
    std::map<Transport::Address, PlayerId> m_IdsByAddress;
    std::multimap<HandlerKey, Handler> m_Handlers;
    std::map<std::string, Command> m_Commands;
    std::vector<std::unique_ptr<Feature>> m_Features;
};

} // namespace Quarro::Sandbox::Server
