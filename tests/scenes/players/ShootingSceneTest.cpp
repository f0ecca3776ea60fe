#include "client/players/LocalPlayer.h"
#include "client/players/abilities/Aiming.h"
#include "client/players/rig/Character.h"
#include "client/world/pools/PlayerPool.h"
#include "client/world/pools/Pools.h"
#include "engine/scene/SceneObject.h"
#include "sandbox/content/town/Layout.h"
#include "tests/scenes/support/SceneFixture.h"

namespace Quarro::Testing {
namespace {

using Sandbox::Server::Packet;
using Sandbox::Server::Rpc;
using ShootingScene = SceneFixture;

TEST_F(ShootingScene, TheServerHearsOfAShotFromBothEndsAndLowersTheVictimsHealth)
{
    m_ServerOptions.IsFurnished = false;
    GameClient& game = Join("Alice");
    OtherClient& other = JoinOther("Bob");
    const Players::Player& alice = Pools::Players().LocalPlayer();
    const int bobID = Server().FindPlayer("Bob")->Id;
    game.WaitFor([&] { return Pools::Players().Get(bobID) && Pools::Players().Get(bobID)->Controller(); }, "Bob");
    const Players::Player& bob = *Pools::Players().Get(bobID);

    game.Say("/weapon pistol");
    game.WaitFor([&] { return alice.UseInstantHitWeapon(); }, "the pistol");
    game.Press(MouseButton::Right);
    game.Play(1.5f);

    // Alice lowers her aim from above head height, and Bob steps into it.
    const Aiming& aim = *alice.Controller()->GetAbility<Aiming>();
    ASSERT_TRUE(aim.IsActive());
    for (int nudge = 0; nudge < 200 && aim.Target().y > aim.CameraPosition().y - 1.0f; ++nudge)
        game.Look({0.0f, 4.0f});
    game.Play(0.3f);
    Vec3 place = Math::Lerp(aim.CameraPosition(), aim.Target(), 0.6f);
    place.y = Sandbox::Layout::SquareCenter.y;
    other.Run([](GameClient& bobs, const Json& command) { bobs.Say(command.get<std::string>()); },
              fmt::format("/pos {} {} {}", place.x, place.z, place.y + 1.0f));
    game.WaitFor([&] { return glm::distance(bob.Object().Position(), place) < 0.1f; }, "Bob in the sights");
    game.Play(0.5f);
    game.TakePicture("shooting-aim");

    game.Press(MouseButton::Left);
    game.Release(MouseButton::Left);
    game.TakePicture("shooting-blood");
    game.WaitFor([&] { return !Server().Heard(Packet::BulletSync).empty(); }, "the bullet record");
    const auto bullets = Server().Heard(Packet::BulletSync);
    Sandbox::Server::PayloadReader bullet = bullets.front().Read();
    EXPECT_EQ(bullet.U8(), 1);
    EXPECT_EQ(bullet.U16(), bobID);

    game.WaitFor([&] { return bob.Health() < 100.0f; }, "Bob's wound");
    EXPECT_FALSE(Server().Heard(Rpc::PlayerGiveTakeDamage).empty());

    // A frame that outlasts the fire clip, as a busy machine makes them, fires again while the button is held.
    constexpr int PistolClip = 17;
    game.WaitFor(
        [&] {
            const auto shots = static_cast<int>(Server().Heard(Packet::BulletSync).size());
            return game.Evaluate("interface('Hud').info.ammoInClip") == PistolClip - shots;
        },
        "one cartridge fewer in the clip for each shot");
}

} // namespace
} // namespace Quarro::Testing
