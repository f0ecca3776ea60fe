/*
 * Rides a motorbike, a bicycle and a quad by keyboard and checks how each behaves. Mount brings
 * the player to a spot, asks the server for the vehicle by chat and returns it once it is unfrozen
 * and she is its driver. The motorbike is also followed in a second client through MotionWatch,
 * which has to be started before the ride and finished after it, and the quad is left to
 * DriveAlong.
 */
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/players/LocalPlayer.h"
#include "client/players/RemotePlayer.h"
#include "client/vehicles/bikes/Bicycle.h"
#include "client/vehicles/bikes/Motorbike.h"
#include "client/vehicles/bikes/Quad.h"
#include "engine/scene/SceneObject.h"
#include "sandbox/content/town/Island.h"
#include "sandbox/content/town/Layout.h"
#include "sandbox/server/Route.h"
#include "tests/scenes/support/HeldKey.h"
#include "tests/scenes/support/SceneFixture.h"
#include "tests/scenes/vehicles/KeyboardDriver.h"
#include "tests/scenes/vehicles/MotionWatch.h"
#include "tests/support/Matchers.h"

namespace Quarro::Testing {
namespace {

using namespace Sandbox;
using namespace Vehicles::Controllers;

class RidingScene : public SceneFixture {
protected:
    RidingScene() { m_ServerOptions.IsFurnished = false; }

    /// Goes to a point of the ground and asks the server for a vehicle there. It faces north.
    template <class Kind>
    Kind& Mount(const std::string& name, Vec3 ground)
    {
        GameClient& game = Client();
        const Players::LocalPlayer& me = Pools::Players().LocalPlayer();
        // The command takes the height last, so y and z change places. The player is dropped from
        // 1 m above and counts as arrived once she is within 0.5 m of the ground point.
        game.Say(fmt::format("/pos {} {} {}", ground.x, ground.z, ground.y + 1.0f));
        game.WaitFor([&] { return glm::distance(me.Object().Position(), ground) < 0.5f; }, "the teleport");
        game.Play(0.2f);
        game.Say("/vehicle " + name);
        game.WaitFor([&] { return me.IsDriver() && !me.Vehicle()->IsFreezed(); }, "the " + name);
        // Throws std::bad_cast if the name stands for another kind of vehicle than the one asked
        // for.
        return dynamic_cast<Kind&>(*me.Vehicle());
    }
};

TEST_F(RidingScene, AnotherPlayerSeesAMotorbikeLeanRoundTheSquare)
{
    GameClient& game = Join("Alice");
    OtherClient& bob = JoinOther("Bob");
    const auto& bike = Mount<Motorbike>("motorbike", Layout::SquareCenter + Vec3(-15.0f, 0.0f, -12.0f));
    bob.Run([](GameClient& his) {
        const auto& others = Pools::Players().PlayersInStream;
        // The checks run from the outside in: someone streamed in, then at the wheel, and only
        // then is the vehicle touched.
        his.WaitFor([&] { return !others.empty() && others[0]->IsDriver() && !others[0]->Vehicle()->IsFreezed(); },
                    "Alice to mount");
        MotionWatch::Start(*others[0]->Vehicle());
    });

    HeldKey gas(Key::W);
    // The gas is worked anew in each poll, which holds the speed near 55 for as long as the wait
    // lasts.
    const auto rideUntil = [&](const std::function<bool()>& isThere) {
        game.WaitFor(
            [&] {
                gas.Set(bike.Physics().Speed() < 55.0f);
                return isThere();
            },
            "the motorbike");
    };
    rideUntil([&] { return bike.Physics().Speed() > 45.0f; });
    game.Press(Key::D);
    // The bike sets off facing north, along +z. A z of -0.9 is reached after turning about 154
    // degrees, by when the lean has had time to build up.
    rideUntil([&] { return bike.Object().Forward().z < -0.9f; });
    EXPECT_GT(bike.LeanAngle(), 15.0f);
    const float leanSeen = bob.Run([](GameClient&) {
        return dynamic_cast<const Bike&>(*Pools::Players().PlayersInStream[0]->Vehicle()).LeanAngle();
    });
    // The two angles are read one after the other while the bike keeps moving, hence the tolerance
    // of 6 degrees.
    EXPECT_NEAR(leanSeen, bike.LeanAngle(), 6.0f);

    const MotionWatch::Report seen = MotionWatch::FinishIn(bob);
    EXPECT_GT(seen.Travelled, 40.0f);
    EXPECT_LT(seen.Jolt, 0.3f);
    game.TakePicture("riding-motorbike");
}

TEST_F(RidingScene, ABicycleHopsHigherTheLongerTheButtonWasHeld)
{
    GameClient& game = Join("Alice");
    const auto& bicycle = Mount<Bicycle>("bicycle", Layout::SquareCenter + Axis::Back * 35.0f);
    const auto hop = [&](float heldSeconds) {
        // Each hop has to start from rest on the ground, or what is left of the last bounce would
        // add to its height.
        game.WaitFor([&] { return bicycle.Physics().IsGrounded() && std::abs(bicycle.Velocity().y) < 0.02f; },
                     "it to settle");
        game.Press(Key::LeftCtrl);
        game.Play(heldSeconds);
        game.Release(Key::LeftCtrl);
        // The rise is awaited first. Without it, the wait for a falling speed could end on a small
        // dip before the hop has begun.
        game.WaitFor([&] { return bicycle.Velocity().y > 1.0f; }, "the hop");
        game.WaitFor([&] { return bicycle.Velocity().y < 0.0f; }, "its top");
        return bicycle.Object().Position().y - Layout::StreetHeight;
    };
    const float low = hop(0.0f);
    // Only the second hop is made while pedalling, and W stays pressed to the end of the test.
    game.Press(Key::W);
    const float high = hop(2.0f);
    EXPECT_GT(high, low + 0.4f);

    game.WaitFor([&] { return bicycle.Physics().IsGrounded(); }, "the landing");
    game.Look({900.0f, 0.0f});
    game.Play(0.2f);
    // An upward share of 0.95 allows a tilt of about 18 degrees, even after the camera has been
    // swung round sharply.
    EXPECT_GT(bicycle.Object().Up().y, 0.95f);
    game.TakePicture("riding-bicycle");
}

TEST_F(RidingScene, AQuadClimbsTheHill)
{
    GameClient& game = Join("Alice");
    const std::vector<Vec3>& road = Island::HillRoad();
    const auto& quad = Mount<Quad>("quad", road.front());
    // A route closes on itself, and the road ends at the top.
    const Sandbox::Server::Route route(road);
    // The length includes the leg that closes the route, so that leg is taken off again, with 10 m
    // more to stop short of the top. A road of 300 m whose ends lie 200 m apart gives 500 - 200 -
    // 10 = 290 m.
    DriveAlong(game, quad, route, route.Length() - glm::distance(road.back(), road.front()) - 10.0f);
    EXPECT_NEAR(quad.Object().Position().y, Layout::HillTop.y, 2.0f);
    // Allows a tilt of about 45 degrees, which tells a quad on its wheels from one on its side or
    // roof.
    EXPECT_GT(quad.Object().Up().y, 0.7f);
    game.TakePicture("riding-quad");
}

} // namespace
} // namespace Quarro::Testing
