#include "client/players/LocalPlayer.h"
#include "client/world/pools/PlayerPool.h"
#include "client/world/pools/Pools.h"
#include "engine/scene/SceneObject.h"
#include "tests/scenes/support/SceneFixture.h"

namespace Quarro::Testing {

namespace {

using MapScene = SceneFixture;
using Sandbox::Server::Rpc;

TEST_F(MapScene, AWaypointReachesTheServerAndItsRouteShortensOnTheWay)
{
    GameClient& game = Join();
    game.WaitFor([] { return Pools::Players().LocalPlayer().IsCharacterStarted(); }, "the spawn");
    game.Evaluate("quarro.on('NavigationPathUpdated', json => { window.route = JSON.parse(json); })");
    const Vec3 start = Pools::Players().LocalPlayer().Object().Position();
    game.Play(0.3f);

    game.Tap(Key::M);
    const Vec2 centre = game.Locate("#map-canvas");
    game.Click(centre + Vec2(-0.8f, -0.45f) * centre.y);
    game.WaitForPage("route.length > 3");
    game.WaitFor([&] { return !Server().Heard(Rpc::MapMarker).empty(); }, "the marker");

    // The window's height covers 700 m.
    const std::vector<Sandbox::Server::Heard> markers = Server().Heard(Rpc::MapMarker);
    const Vec3 marker = markers.front().Read().Vector();
    EXPECT_NEAR(marker.x, start.x - 280.0f, 2.0f);
    EXPECT_NEAR(marker.y, start.z + 157.5f, 2.0f);
    game.Play(0.2f);
    game.TakePicture("map");

    game.Tap(Key::Escape);
    game.WaitFor([&] { return !game.IsShown("#map"); }, "the map to close");
    const Json route = game.Evaluate("route");
    const Json& halfway = route[route.size() / 2];
    game.Play(1.0f);
    game.TakePicture("radar-route");
    game.Say(
        fmt::format("/pos {} {} {}", halfway[0].get<float>(), halfway[1].get<float>(), halfway[2].get<float>() + 1.0f));
    game.WaitForPage(fmt::format("route.length > 0 && route.length < {}", route.size()));
    EXPECT_EQ(game.Evaluate("route.at(-1)"), route.back());
}

TEST_F(MapScene, AWaypointLiesOnTheGroundWhereThereIsAny)
{
    GameClient& game = Join();
    game.WaitFor([] { return Pools::Players().LocalPlayer().IsCharacterStarted(); }, "the spawn");
    game.Evaluate("quarro.emit('SetWaypoint', 110, 190); quarro.emit('SetWaypoint', 90000, -90000)");
    game.WaitFor([&] { return Server().Heard(Rpc::MapMarker).size() == 2; }, "the markers");

    const std::vector<Sandbox::Server::Heard> markers = Server().Heard(Rpc::MapMarker);
    EXPECT_LT(glm::distance(markers[0].Read().Vector(), Vec3(110.0f, 190.0f, 11.5f)), 0.01f);
    EXPECT_EQ(markers[1].Read().Vector(), Vec3(90000.0f, -90000.0f, 0.0f));
}

} // namespace

} // namespace Quarro::Testing
