/*
 * Sends bursts of 1,000 on-foot records from the server to one client and counts the allocations
 * made while the client's network loop hands them to a remote player. The goal is none at all. The
 * player has to exist and its character has to have started before the first burst.
 */
#include "benchmarks/support/Allocations.h"
#include "benchmarks/support/Figure.h"
#include "client/core/Game.h"
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/network/NetworkClient.h"
#include "client/players/RemotePlayer.h"
#include "sandbox/server/wire/Records.h"
#include "tests/scenes/support/SceneFixture.h"

namespace Quarro::Testing {
namespace {

using namespace Sandbox::Server;
using DispatchBenchmark = SceneFixture;

/// From the transport's queue to the remote player, through the real receive loop.
TEST_F(DispatchBenchmark, SyncPacketsAllocateNothing)
{
    constexpr PlayerId Other = 50;
    constexpr Vec3 Nearby{103.0f, 205.0f, 11.0f};
    m_ServerOptions.IsFurnished = false;
    GameClient& game = Join("Alice");
    Pools::Players().Create(Other, "Other");
    Players::RemotePlayer& other = *Pools::Players().GetRemote(Other);
    other.Spawn(0, 1, {103.0f, 10.0f, 205.0f}, 0.0f, 0, 0, true);
    game.WaitFor([&other] { return other.IsCharacterStarted(); });

    // The last record of a burst is told by its health.
    const auto dispatchBurst = [&](std::uint8_t lastHealth) {
        // Counts down, so that the record sent last, at count 1, is the one with lastHealth; the
        // other 999 carry 100. Ordered delivery makes its arrival mean that the rest have been
        // handled.
        for (int count = 1000; count > 0; --count) {
            const OnFootRecord record{.Position = Nearby, .Health = count == 1 ? lastHealth : std::uint8_t{100}};
            Post post(Packet::OnFootSync, record.Relayed(Other));
            post.How.Guarantee = Transport::Reliability::ReliableOrdered;
            Server().Send("Alice", post);
        }
        std::size_t allocations = 0;
        // Just the network update is counted, summed over as many calls as the burst takes.
        const auto dispatch = [&] { allocations += CountAllocations([] { Game::Network().OnUpdate(); }); };
        Await([&] { return other.Health() == lastHealth; }, "the last record", dispatch);
        return allocations;
    };

    // An uncounted burst to warm up. Its health differs from the next one's 77, or the second wait
    // would be over before its records came.
    dispatchBurst(70);
    ReportFigure("allocations to dispatch 1000 sync packets", static_cast<double>(dispatchBurst(77)), AtMost(0), "");
}

} // namespace
} // namespace Quarro::Testing
