/*
 * Joins a server with the whole game and checks what becomes of a waypoint: the marker the server
 * hears of, the route the page is given, and its shortening on the way. Where a test needs the
 * route, it stores it in window.route through a listener that has to be in place before the map is
 * clicked.
 */
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/players/LocalPlayer.h"
#include "engine/scene/SceneObject.h"
#include "tests/scenes/support/SceneFixture.h"

namespace Quarro::Testing {

namespace {

using MapScene = SceneFixture;
using Sandbox::Server::Rpc;

TEST_F(MapScene, AClickOnTheMapSetsAWaypointThatTheServerHearsOf)
{
    GameClient& game = Join();
    game.Evaluate("quarro.on('NavigationPathUpdated', json => { window.route = JSON.parse(json); })");
    const Vec3 start = Pools::Players().LocalPlayer().Object().Position();
    game.Play(0.3f);

    game.Tap(Key::M);
    const Vec2 centre = game.Locate("#map-canvas");
    // Offsets are in halves of the window's height, each 350 m: 0.8 left is 280 m west and 0.45 up
    // is 157.5 m north. The server's y is the client's z, hence start.z below.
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
}

TEST_F(MapScene, TheRadarsRouteShortensAsThePlayerDrives)
{
    // Onto the street south of the square, which runs east and west.
    GameClient& game = Join();
    game.Say("/pos 100 142.7 11");
    game.WaitFor([] { return Pools::Players().LocalPlayer().Object().Position().z < 150.0f; }, "the street");
    Server().Send("Alice", {Rpc::SetPlayerFacingAngle, Sandbox::Server::Payload().Float(270.0f)});
    game.WaitFor([] { return Pools::Players().LocalPlayer().Object().Forward().x > 0.99f; }, "the turn");
    game.Play(0.3f);
    game.Say("/vehicle saloon");
    game.WaitFor([] { return Pools::Players().LocalPlayer().IsDriver(); }, "the car");

    game.Evaluate("quarro.on('NavigationPathUpdated', json => { window.route = JSON.parse(json); })");
    game.Tap(Key::M);
    const Vec2 centre = game.Locate("#map-canvas");
    game.Click(centre + Vec2(0.785f, -0.5f) * centre.y);
    game.WaitForPage("route.length > 3");
    // The first route is kept for comparison: driving must make it shorter without emptying it,
    // and its last point has to stay the same.
    const Json route = game.Evaluate("route");
    game.Tap(Key::M);

    game.Press(Key::W);
    game.WaitForPage(fmt::format("route.length > 0 && route.length < {}", route.size()));
    game.TakePicture("radar-route");
    EXPECT_EQ(game.Evaluate("route.at(-1)"), route.back());
}

TEST_F(MapScene, AWaypointLiesOnTheGroundWhereThereIsAny)
{
    GameClient& game = Join();
    // The first point lies on ground at a height of 11.5. The second is far outside the town,
    // where no ground is found, and keeps the height 0.
    game.Evaluate("quarro.emit('SetWaypoint', 110, 190); quarro.emit('SetWaypoint', 90000, -90000)");
    game.WaitFor([&] { return Server().Heard(Rpc::MapMarker).size() == 2; }, "the markers");

    const std::vector<Sandbox::Server::Heard> markers = Server().Heard(Rpc::MapMarker);
    EXPECT_LT(glm::distance(markers[0].Read().Vector(), Vec3(110.0f, 190.0f, 11.5f)), 0.01f);
    EXPECT_EQ(markers[1].Read().Vector(), Vec3(90000.0f, -90000.0f, 0.0f));
}

} // namespace

} // namespace Quarro::Testing
