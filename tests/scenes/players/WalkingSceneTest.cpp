/*
 * A single player is driven over known ground by keyboard, gamepad and chat commands, and the
 * heights, speeds and active abilities of the local character are checked on the way. The small
 * helpers at the top look the character up anew at each call, so they can be polled, but they need
 * one that has spawned. Every test joins first and then calls StandAt, which gives it a settled
 * player who faces north, towards greater z.
 */
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/players/LocalPlayer.h"
#include "client/players/abilities/AnimationPlayback.h"
#include "client/players/abilities/Climbing.h"
#include "client/players/abilities/Fall.h"
#include "client/players/abilities/Moving.h"
#include "client/players/movement/ICharacterMovement.h"
#include "client/players/rig/Character.h"
#include "engine/scene/SceneObject.h"
#include "sandbox/content/town/Layout.h"
#include "tests/scenes/support/SceneFixture.h"

namespace Quarro::Testing {
namespace {

namespace Layout = Sandbox::Layout;

Character& Rig()
{
    return *Pools::Players().LocalPlayer().Controller();
}

Vec3 Feet()
{
    return Rig().Object().Position();
}

float Speed()
{
    return glm::length(Rig().Movement()->Velocity());
}

template <class Kind>
bool Is()
{
    return Rig().IsAbilityTypeActive<Kind>();
}

class WalkingScene : public SceneFixture {
protected:
    WalkingScene() { m_ServerOptions.IsFurnished = false; }

    /// Facing north, with the camera behind.
    void StandAt(Vec3 ground)
    {
        // The command takes the height last, so z comes before y. The player is put one unit above
        // the ground and has to drop onto it.
        Client().Say(fmt::format("/pos {} {} {}", ground.x, ground.z, ground.y + 1.0f));
        Client().WaitFor(
            [&] {
                // Being near the spot isn't enough: the player must also be unfrozen, in the
                // moving ability and on ground that can be walked on before keys are of use.
                return glm::distance(Feet(), ground) < 0.1f && !Rig().IsFreezed() && Is<Moving>() &&
                       Rig().Movement()->IsOnWalkableGround();
            },
            "the player to stand there");
    }
};

TEST_F(WalkingScene, TheKeyboardTakesThePlayerUpAKerbAndStairsToAWall)
{
    GameClient& game = Join();
    StandAt({Layout::SquareCenter.x, Layout::StreetHeight, Layout::HallKerbZ - 5.0f});
    game.TakePicture("on-foot-standing");

    game.Press(Key::W);
    bool hasFallen = false;
    const auto runTo = [&](float z) {
        // A fall is remembered for the rest of the trip and ends this wait and the later ones at
        // once, so the test gets to its check of hasFallen without waiting in vain.
        game.WaitFor([&] { return (hasFallen |= Is<Fall>()) || Feet().z > z; }, "the player to get further");
    };
    runTo(Layout::HallKerbZ + 1.0f);
    EXPECT_NEAR(Feet().y, Layout::PavementHeight, 0.05f);
    runTo(Layout::HallStairsZ + 1.5f);
    game.TakePicture("on-foot-stairs");
    runTo(Layout::HallWallZ - 1.0f);
    // The key stays down for another second at the wall, so the check on z shows that the wall
    // holds the player back.
    game.Play(1.0f);
    EXPECT_NEAR(Feet().y, Layout::HallLandingHeight, 0.05f);
    EXPECT_LT(Feet().z, Layout::HallWallZ);
    game.Release(Key::W);

    game.Press(Key::S);
    game.WaitFor([&] { return (hasFallen |= Is<Fall>()) || Feet().z < Layout::HallKerbZ - 1.0f; }, "the way back");
    // Covers the whole trip, up the kerb and stairs and down again, none of which may count as a
    // fall.
    EXPECT_FALSE(hasFallen);
    EXPECT_NEAR(Feet().y, Layout::StreetHeight, 0.05f);

    game.Press(Key::Space);
    game.WaitFor([] { return Speed() > 6.0f; }, "a sprint");
    game.TakePicture("on-foot-sprinting");
    game.Tap(Key::LeftShift);
    game.WaitFor([] { return Feet().y > Layout::StreetHeight + 0.8f; }, "a leap");
    game.TakePicture("on-foot-leaping");
    game.Release(Key::Space);
    game.Release(Key::S);
    game.WaitFor([] { return Is<Moving>() && Speed() < 0.1f; }, "a halt");

    game.Tap(Key::C);
    // Measured from the feet, so the height of the ground doesn't matter.
    game.WaitFor([] { return Rig().BoneTransform(Bone::Head)->Position().y < Feet().y + 1.1f; }, "a crouch");
    game.TakePicture("on-foot-crouching");
}

TEST_F(WalkingScene, AGamepadsStickWalksAndRuns)
{
    GameClient& game = Join();
    StandAt(Layout::SquareCenter);

    // A stick pushed about halfway must give a walk, between 0.8 and 2.5; pushed fully, it must
    // pass 3.5.
    game.Send(GamepadEvent{GamepadControl::LeftStickY, 0.55f});
    game.Play(1.5f);
    EXPECT_THAT(Speed(), testing::AllOf(testing::Gt(0.8f), testing::Lt(2.5f)));
    game.Send(GamepadEvent{GamepadControl::LeftStickY, 1.0f});
    game.WaitFor([] { return Speed() > 3.5f; }, "a run");
    EXPECT_GT(Feet().z, Layout::SquareCenter.z + 1.0f);
    game.Send(GamepadEvent{GamepadControl::LeftStickY, 0.0f});
    game.WaitFor([] { return Speed() < 0.05f; }, "a halt");
}

TEST_F(WalkingScene, ThePlayerHangsFromAParkWallPullsUpAndDancesOnIt)
{
    const Layout::Ledge& wall = Layout::ParkLedges[2];
    GameClient& game = Join();
    // One unit short of the wall's foot and facing it, so that the jump meets the ledge.
    StandAt(wall.Foot - Axis::Forward);

    game.Tap(Key::LeftShift);
    game.WaitFor(Is<Climbing>, "a hold on the ledge");
    game.Play(0.6f);
    game.TakePicture("climbing-hanging");
    // The same key that took hold of the ledge now pulls the player up.
    game.Tap(Key::LeftShift);
    game.WaitFor(Is<Moving>, "the end of the climb");
    game.Play(0.3f);
    EXPECT_NEAR(Feet().y, wall.Foot.y + wall.Height, 0.05f);
    // The height alone could be reached in front of the wall; being past its foot shows that the
    // player is on top.
    EXPECT_GT(Feet().z, wall.Foot.z);

    game.Say("/anim dance");
    // The dance must take the place of the moving ability and not run beside it.
    game.WaitFor([] { return Is<AnimationPlayback>() && !Is<Moving>(); }, "the dance");
    game.Play(0.8f);
    game.TakePicture("climbing-dancing");
    game.Say("/anim");
    game.WaitFor(Is<Moving>, "the end of the dance");
}

} // namespace
} // namespace Quarro::Testing
