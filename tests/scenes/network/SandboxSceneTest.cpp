#include "client/core/pools/ActorPool.h"
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/players/LocalPlayer.h"
#include "client/players/RemotePlayer.h"
#include "engine/scene/SceneObject.h"
#include "sandbox/server/wire/Axes.h"
#include "tests/scenes/support/SceneFixture.h"

namespace Quarro::Testing {
namespace {

using SandboxScene = SceneFixture;
namespace Wire = Sandbox::Server;

TEST_F(SandboxScene, TheSquareIsAliveAndIsLeftBehindOnAJourney)
{
    m_ServerOptions.Bots = 9;
    GameClient& game = Join("Alice");
    for (int npc = 1000; npc < 1004; ++npc)
        game.WaitFor([npc] { return Pools::Actors().Get(npc) && Pools::Actors().Get(npc)->IsCharacterStarted(); });

    // The first bot is drawn where the server has it, facing the way it walks.
    const Players::RemotePlayer* bot = nullptr;
    game.WaitFor([&] { return (bot = Pools::Players().GetRemote(0)) && bot->IsCharacterStarted(); });
    const Vec3 start = bot->Object().Position();
    game.WaitFor([&] { return glm::distance(bot->Object().Position(), start) > 3.0f; }, "the bot to walk");
    game.WaitFor([&] {
        const Wire::Player truth = *Server().Lock()->FindPlayer(0);
        const Vec3 feet = Wire::FromLayout(bot->Object().Position());
        const Vec3 forward = Wire::FromLayout(bot->Object().Rotation() * Axis::Forward);
        return glm::distance(feet + Wire::WaistHeight, truth.Position) < 0.3f &&
               Math::Angle(forward, Wire::DirectionOf(truth.Heading)) < 5.0f;
    });

    game.Say("/skin skipper");
    game.Say("/pos");
    game.WaitForChat("You are at 100.0 200.0 11.0");
    game.Play(0.5f);
    game.TakePicture("sandbox-square");

    game.Say("/goto runway");
    game.WaitFor([] { return Pools::Players().PlayersInStream.empty(); }, "the square to stream out");
    game.WaitFor([this] { return Server().FindPlayer("Alice")->Position.y > 600.0f; });
    game.WaitFor([] { return Pools::Players().LocalPlayer().Object().Position().z > 600.0f; });
    game.Say("/goto square");
    game.WaitFor([] { return Pools::Players().PlayersInStream.size() >= 6; }, "the square to stream in");
}

} // namespace
} // namespace Quarro::Testing
