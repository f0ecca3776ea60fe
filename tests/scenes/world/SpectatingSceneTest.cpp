/*
 * Checks spectating from both ends: which target the client's camera follows and which
 * SpectatorSync records reach the server. The first test goes through the sandbox's chat command
 * with a driving bot. The second sends the packets itself, so that it can name a target before it
 * exists, name it twice and create it again.
 */
#include "client/core/pools/VehiclePool.h"
#include "client/interface/camera/MainCamera.h"
#include "client/world/spectating/Spectate.h"
#include "engine/physics/Queries.h"
#include "tests/scenes/world/WorldScene.h"
#include "tests/support/Matchers.h"

namespace Quarro::Testing {
namespace {

using namespace Sandbox::Server;

class SpectatingScene : public WorldScene {
protected:
    std::size_t RecordCount() { return Server().Heard(Packet::SpectatorSync).size(); }

    void WaitForNextRecord()
    {
        // Counts from the moment of the call, so records that came earlier cannot end the wait.
        const std::size_t before = RecordCount();
        Client().WaitFor([&] { return RecordCount() > before; }, "a spectator's record");
    }
};

TEST_F(SpectatingScene, APlayerWatchesADrivingBotAndComesBack)
{
    m_ServerOptions.Bots = 4;
    m_ServerOptions.IsFurnished = true;
    GameClient& game = Join("Alice");
    const MainCamera& camera = MainCamera::Get();

    game.Say("/spectate");
    game.WaitFor([&] { return camera.Mode() == CameraMode::Vehicle; }, "the camera to follow a car");
    const Vec3 start = camera.TargetPosition();
    game.WaitFor([&] { return glm::distance(camera.TargetPosition(), start) > 10.0f; }, "the car to drive on");
    WaitForNextRecord();
    game.TakePicture("spectating");

    // The same command ends the spectating. The client's camera returns first, and the server's
    // view of her state is awaited separately.
    game.Say("/spectate");
    game.WaitFor([&] { return camera.Target() == &Alice(); }, "the camera to come back");
    game.WaitFor([&] { return Server().FindPlayer("Alice")->State == PlayerState::OnFoot; }, "the server to see her");
    EXPECT_EQ(Spectate::Find(), nullptr);
}

TEST_F(SpectatingScene, TheWorldStaysLoadedAroundATargetThatIsNamedTwiceOrMadeAnew)
{
    GameClient& game = Join("Alice");
    const MainCamera& camera = MainCamera::Get();
    // The same place as (1000, 700, 11) in the packet below, but in the engine's axes and 1 m
    // lower.
    const Vec3 runway(1000, 10, 700);
    const Post joins(Rpc::ServerJoin, Payload().U16(50).Zeros(40).ShortText("Far"));
    const Post appears(Rpc::WorldPlayerAdd,
                       Payload().U16(50).U8(0).I32(1).Vector({1000, 700, 11}).Float(0).U32(0).U8(0).Bit(true));
    const Post watch(Rpc::SetSpectatePlayer, Payload().U16(50));
    // Casts from 3 m beside the far player, so that a hit means loaded ground and not a body.
    const auto hasGround = [&] { return Physics::CastRay(runway + Vec3(3, 5, 0), Axis::Down, 10.0f).has_value(); };

    Order({Rpc::ToggleSpectating, Payload().U8(1)});
    // Player 50 has not joined yet, so the second order names an unknown target.
    for (const Post& order : {Post(Rpc::SetSpectatePlayer, Payload().U16(Alice().ID())), watch}) {
        Order(order);
        AwaitOrders();
        game.Play(0.5f);
        EXPECT_EQ(RecordCount(), 0u) << "neither her own view nor an unknown player is reported";
    }

    // The first round sends no new watch order: the one for the unknown id has to take effect once
    // player 50 appears. The second names the same target again, and the third creates it anew,
    // after which the camera must follow the new object.
    for (const std::vector<Post>& orders : {std::vector{joins, appears}, {watch}, {joins, appears}}) {
        for (const Post& order : orders)
            Order(order);
        AwaitOrders();
        game.WaitFor([&] { return camera.Target() == Pools::Players().Get(50) && hasGround(); }, "the far player");
        game.Play(0.5f);
        WaitForNextRecord();
        EXPECT_TRUE(hasGround());
        // While she spectates, the server has to hold the target's position as hers.
        EXPECT_THAT(Server().FindPlayer("Alice")->Position, IsNear(Vec3(1000, 700, 11), 0.2f));
    }

    Order({Rpc::ToggleSpectating, Payload().U8(0)});
    game.WaitFor([&] { return !hasGround(); }, "the far ground to unload");
}

} // namespace
} // namespace Quarro::Testing
