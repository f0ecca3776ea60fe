#include "benchmarks/support/Figure.h"
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/players/LocalPlayer.h"
#include "engine/async/Time.h"
#include "engine/base/Random.h"
#include "engine/scene/SceneObject.h"
#include "sandbox/web/WebServer.h"
#include "tests/scenes/support/SceneFixture.h"
#include "tests/support/Paths.h"

#include <csignal>
#include <cstdlib>

namespace Quarro::Testing {
namespace {

using namespace std::chrono_literals;

constexpr int Bots = 100;
constexpr double SecondsPerServer = 90.0;
/// The level of memory is taken at the end of this server's life, about minute 5.
constexpr int SettledAfterServers = 3;

int Minutes()
{
    const char* given = std::getenv("SOAK_MINUTES");
    return given ? std::atoi(given) : 30;
}

/// The address sanitizer holds freed memory back, so there the resident size says nothing.
double MegabytesInUse()
{
#if __has_feature(address_sanitizer)
    return AllocatedMegabytes();
#else
    return ResidentMegabytes();
#endif
}

/// Mesa's software renderer hands each batch of drawing to threads of its own, and keeps a finished batch, with every
/// texture that it read, until it needs that slot again. On a busy machine more batches wait at once, and a slot that
/// is seldom needed may go on holding a texture that the game deleted long ago: the glyph page of the plates of a crowd
/// of cars that has gone, 6 MB for the rest of the run or until the next rush. Drawing on the calling thread ends each
/// batch at once, so the reading shows what the game holds. It must be set before the first window opens.
void DrawOnTheCallingThread()
{
    setenv("LP_NUM_THREADS", "0", 1);
}

std::uint16_t FreePort()
{
    return Transport::UdpSocket({Transport::Address::LoopbackIp, 0}).Port();
}

class Soak : public SceneFixture {
protected:
    void StartServer()
    {
        m_Sandbox.emplace(std::vector<std::string>{BuildFolder() / "bin/quarro-sandbox", "serve", "--web-port", "0",
                                                   "--game-port", std::to_string(m_Port), "--bots",
                                                   std::to_string(Bots)});
    }

    void AwaitCrowd()
    {
        Client().WaitFor(
            [] {
                return Pools::Find() && Pools::Players().LocalPlayer().IsCharacterStarted() &&
                       Pools::Players().Items().size() == Bots && !Pools::Players().PlayersInStream.empty();
            },
            "the player and the bots to be back");
    }

    void ExpectToWalk()
    {
        const SceneObject& player = Pools::Players().LocalPlayer().Object();
        const Vec3 start = player.Position();
        Client().Press(Key::W);
        Client().WaitFor([&] { return glm::distance(player.Position(), start) > 3.0f; }, "the player to walk");
        Client().Release(Key::W);
    }

    /// Always ends on foot where it began, so that each reading of the memory sees the same town.
    void RoamUntil(double end)
    {
        constexpr Key Keys[] = {Key::W, Key::W, Key::A, Key::S, Key::D, Key::LeftShift, Key::C, Key::F};
        constexpr double WayHomeSeconds = 10.0;
        Client().Say("/vehicle saloon");
        while (Time::UnscaledNow() < end - WayHomeSeconds) {
            const Key key = Keys[Random::Range(0, static_cast<int>(std::size(Keys)))];
            Client().Press(key);
            Client().Play(Random::Range(0.1f, 2.0f));
            Client().Release(key);
        }
        Client().Say("/goto square");
        Client().Play(WayHomeSeconds);
    }

    std::uint16_t m_Port = FreePort();
    LossyRelay m_BadLine{m_Port, {.Loss = 0.1, .Delay = 150ms, .Jitter = 40ms}};
    Sandbox::WebServer m_Endpoint{{.Folder = BuildFolder() / "endpoint", .GamePort = m_BadLine.Port()}};
    std::optional<ChildProcess> m_Sandbox;
};

TEST_F(Soak, ACrowdedTownOnABadLineWithAServerThatKeepsDying)
{
    DrawOnTheCallingThread();
    Random::Seed(1);
    m_Launch.Endpoint = m_Endpoint.Endpoint();
    m_Launch.AutoLogin = "Alice";
    StartServer();
    GameClient& game = Launch();

    const int kills = static_cast<int>(Minutes() * 60 / SecondsPerServer);
    double settled = 0.0;
    for (int server = 1; server <= kills; ++server) {
        AwaitCrowd();
        ExpectToWalk();
        RoamUntil(server * SecondsPerServer);

        const double megabytes = MegabytesInUse();
        fmt::print("Server {} of {}: {:.1f} MB\n", server, kills, megabytes);
        if (server == SettledAfterServers)
            settled = megabytes;
        else if (server > SettledAfterServers)
            EXPECT_LT(megabytes, 1.05 * settled);

        m_Sandbox->Signal(SIGKILL);
        game.WaitFor([] { return Pools::Players().Items().empty(); }, "the loss to be noticed");
        StartServer();
    }
    AwaitCrowd();
    ExpectToWalk();
}

} // namespace
} // namespace Quarro::Testing
