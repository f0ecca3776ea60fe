/*
 * Owns the network and the realm, and drives both from one thread. Construction binds the address,
 * adds the features and opens the realm before that thread starts, so it needs no lock. The loop
 * then waits for messages without the mutex and takes it to deliver one or to tick. Calls that
 * touch the realm take the same mutex and get in between, while new rules go straight to the
 * network.
 */
#include "sandbox/server/GameServer.h"

#include "engine/base/Log.h"
#include "sandbox/server/features/Features.h"
#include "sandbox/server/wire/WireText.h"

#include <chrono>

namespace Quarro::Sandbox {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr auto TickInterval = std::chrono::round<Clock::duration>(Seconds(Server::Realm::TickSeconds));
/// After a longer pause the lost ticks are skipped, not made up for.
constexpr auto LongestCatchUp = 10 * TickInterval;
constexpr Transport::Millis GoodbyeTimeout{300};

Transport::Address LocalAddress(const ServerOptions& options)
{
    const std::optional<Transport::Address> address = Transport::Address::Resolve(options.BindAddress, options.Port);
    if (!address)
        throw std::runtime_error("There is no IPv4 address called " + options.BindAddress);
    return *address;
}

Transport::ServerRules ToRules(std::size_t maxPlayers, std::string_view password)
{
    return {.MaxConnections = maxPlayers, .Password = Server::ToWireText(password)};
}

} // namespace

GameServer::GameServer(const ServerOptions& options)
    : m_Network(LocalAddress(options), ToRules(options.MaxPlayers, options.Password)), m_Realm(options, m_Network)
{
    Server::AddFeatures(m_Realm);
    m_Realm.Open();
    m_Thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

GameServer::~GameServer()
{
    m_Thread.request_stop();
    // Joined by hand, since the goodbye may only start once the loop has stopped using the
    // network.
    m_Thread.join();
    if (m_SaysGoodbye)
        m_Network.Shutdown(GoodbyeTimeout);
}

std::size_t GameServer::PlayerCount()
{
    return Lock()->Players().size();
}

std::optional<Server::Player> GameServer::FindPlayer(std::string_view name)
{
    const LockedRealm realm = Lock();
    const Server::Player* player = realm->FindPlayer(name);
    // The copy is made before `realm` lets go of the mutex.
    return player ? std::optional(*player) : std::nullopt;
}

void GameServer::Send(std::string_view name, const Server::Post& post)
{
    const LockedRealm realm = Lock();
    const Server::Player* player = realm->FindPlayer(name);
    if (!player)
        throw std::invalid_argument("No player is called " + std::string(name));
    realm->Send(*player, post);
}

void GameServer::SetRules(std::size_t maxPlayers, std::string_view password)
{
    m_Network.SetRules(ToRules(maxPlayers, password));
}

void GameServer::Crash(std::unique_ptr<GameServer> server)
{
    // The parameter owns the server, so the destructor runs as this call ends, and skips the
    // goodbye.
    server->m_SaysGoodbye = false;
}

void GameServer::Run(const std::stop_token& stop)
{
    const Clock::time_point start = Clock::now();
    Clock::time_point nextTick = start;
    while (!stop.stop_requested()) {
        // Rounded up, as rounding down would make the last 0.4 ms before a tick a wait of 0 and
        // spin the loop.
        const auto untilTick = std::chrono::ceil<Transport::Millis>(nextTick - Clock::now());
        if (const std::optional<Transport::Message> message = m_Network.Receive(untilTick))
            Guarded([&] { Lock()->Receive(*message, Seconds(Clock::now() - start).count()); });

        if (const Clock::time_point now = Clock::now(); now >= nextTick) {
            Guarded([&] { Lock()->Tick(); });
            // After a stall of 1 s the next tick is set about 270 ms in the past, so some ten
            // ticks follow in quick succession and the rest are dropped. Each pass runs one at
            // most, so messages still get their turn.
            nextTick = std::max(nextTick, now - LongestCatchUp) + TickInterval;
        }
    }
}

} // namespace Quarro::Sandbox
