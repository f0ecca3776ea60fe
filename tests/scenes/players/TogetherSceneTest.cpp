/*
 * Two clients share one server, and each in turn performs the acts of a table while the other
 * watches its remote copy of the player. An act is plain data: the keys to hold and a check that
 * runs in the watching client. Begin and End bracket the act in the acting client, so the check
 * has to run between them. The test drives Alice directly, while Bob gets a function and an index
 * into the table. A second test takes the server away and brings it back, then has Bob watch Alice
 * walk again.
 */
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/players/LocalPlayer.h"
#include "client/players/RemotePlayer.h"
#include "client/players/abilities/Crouch.h"
#include "client/players/abilities/Jump.h"
#include "client/players/rig/Character.h"
#include "engine/async/Time.h"
#include "engine/platform/Window.h"
#include "engine/scene/SceneObject.h"
#include "tests/scenes/support/SceneFixture.h"

namespace Quarro::Testing {
namespace {

using Players::RemotePlayer;

constexpr float SquareHeight = 10.0f;

/// The one other player, once it has a body.
RemotePlayer& TheOther(GameClient& game)
{
    // A reference, so each poll sees the list as it is at that moment. The size is tested before
    // the first entry is touched, and the controller before it is asked whether it has started.
    const auto& near = Pools::Players().PlayersInStream;
    game.WaitFor([&] { return near.size() == 1 && near[0]->Controller() && near[0]->Controller()->Started(); },
                 "the other player to appear");
    return *near[0];
}

// In the player's own frame z is forward and y is up, so the checks hold wherever the player
// stands and whichever way it faces.
Vec3 BonePlace(const RemotePlayer& player, Bone bone)
{
    return player.Object().InverseTransformPoint(player.Controller()->BoneTransform(bone)->Position());
}

void SeeStride(GameClient& game, float slowest, float fastest)
{
    const RemotePlayer& other = TheOther(game);
    const auto speed = [&] { return glm::length(other.Velocity()); };
    // Positive when the left foot is in front: 0.15 against -0.1 gives 0.25, which counts as a
    // step. Both signs must be seen in turn, which a body gliding in one fixed pose would never
    // show.
    const auto leftFootLead = [&] { return BonePlace(other, Bone::LeftFoot).z - BonePlace(other, Bone::RightFoot).z; };

    game.WaitFor([&] { return speed() > slowest && speed() < fastest; }, "the other player's pace");
    game.WaitFor([&] { return leftFootLead() > 0.2f; }, "a step with the left foot");
    game.WaitFor([&] { return leftFootLead() < -0.2f; }, "a step with the right foot");
    game.WaitFor(
        [&] {
            // The object's height plus the foot's height within it gives the foot's height in the
            // world, which must lie between 9.85 and 10.15.
            return std::abs(other.Object().Position().y + BonePlace(other, Bone::LeftFoot).y - SquareHeight) < 0.15f;
        },
        "a foot on the ground");
}

/// One thing that a player does with the keys, and how another knows it by sight.
struct Act {
    const char* Name;
    std::vector<Key> Keys;
    // A plain function pointer, so a check can capture nothing and an index is enough to find it
    // in either client.
    void (*See)(GameClient&);
    /// It is over in a moment, which a slow watcher may miss, so it is done again and again.
    bool IsRepeated = false;
};

/// Presses keys anew twice a second.
struct Drummer : Component {
    void OnUpdate() override
    {
        if (Time::Now() < NextBeat)
            return;
        // Counted from now and not from the last beat, so a slow frame delays the next beat and
        // doesn't cause a burst. With beats at 10.0, 10.25 and 10.5 the keys go up, down and up.
        NextBeat = Time::Now() + 0.25;
        IsDown = !IsDown;
        for (const Key key : Keys)
            Window::Get().Inject(KeyEvent{.Code = key, .Pressed = IsDown});
    }

    std::vector<Key> Keys;
    double NextBeat = 0.0;
    // Begin has pressed the keys already, so the first beat lets them go.
    bool IsDown = true;
};

// The paces of walk and sprint don't overlap, so one can't pass for the other. The reconnection
// test uses entry 0 as the walk.
const Act Acts[] = {
    {"walk", {Key::LeftAlt, Key::W}, [](GameClient& game) { SeeStride(game, 0.8f, 2.2f); }},
    {"jump",
     {Key::LeftShift},
     [](GameClient& game) {
         const RemotePlayer& other = TheOther(game);
         game.WaitFor(
             [&] {
                 return other.Controller()->IsAbilityTypeActive<Jump>() &&
                        other.Object().Position().y > SquareHeight + 0.25f;
             },
             "the other player to leave the ground");
     },
     true},
    {"sprint", {Key::Space, Key::W}, [](GameClient& game) { SeeStride(game, 5.5f, 12.0f); }},
    {"crouch",
     {Key::C},
     [](GameClient& game) {
         const RemotePlayer& other = TheOther(game);
         game.WaitFor(
             [&] { return other.Controller()->IsAbilityTypeActive<Crouch>() && BonePlace(other, Bone::Head).y < 1.2f; },
             "the other player to duck");
     }},
};

void Begin(GameClient& game, const Act& act)
{
    for (const Key key : act.Keys)
        game.Press(key);
    if (act.IsRepeated)
        Pools::Players().LocalPlayer().Object().AddComponent<Drummer>().Keys = act.Keys;
}

void End(GameClient& game, const Act& act)
{
    const Players::LocalPlayer& player = Pools::Players().LocalPlayer();
    // The drummer goes before the keys are released, as a later beat would press them down again.
    // Acts that aren't repeated have none.
    if (auto* drummer = player.Object().GetComponent<Drummer>())
        drummer->Destroy();
    for (const Key key : act.Keys)
        game.Release(key);
    // The next act must start from rest. Speed alone wouldn't do, since it can drop to nearly
    // nothing at the top of a jump.
    game.WaitFor(
        [&] { return glm::length(player.Velocity()) < 0.1f && !player.Controller()->IsAbilityTypeActive<Jump>(); },
        "the player to come to rest");
}

class TogetherScene : public SceneFixture {
protected:
    TogetherScene() { m_ServerOptions.IsFurnished = false; }
};

TEST_F(TogetherScene, EachSeesTheOtherWalkJumpSprintAndCrouch)
{
    GameClient& alice = Join("Alice");
    OtherClient& bob = JoinOther("Bob");
    EXPECT_EQ(TheOther(alice).Object().Name(), "Bob");

    for (std::size_t act = 0; act < std::size(Acts); ++act) {
        SCOPED_TRACE(Acts[act].Name);
        // Only the index travels to Bob as JSON; the function looks the act up in the table
        // itself.
        bob.Run([](GameClient& game, const Json& index) { Begin(game, Acts[index.get<int>()]); }, act);
        Acts[act].See(alice);
        alice.TakePicture(fmt::format("together-{}", Acts[act].Name));
        bob.Run([](GameClient& game, const Json& index) { End(game, Acts[index.get<int>()]); }, act);

        Begin(alice, Acts[act]);
        bob.Run([](GameClient& game, const Json& index) { Acts[index.get<int>()].See(game); }, act);
        End(alice, Acts[act]);
    }

    const Json place = bob.Run([](GameClient&) {
        const Vec3 position = Pools::Players().LocalPlayer().Object().Position();
        return Json{position.x, position.y, position.z};
    });
    const Vec3 truePlace(place[0].get<float>(), place[1].get<float>(), place[2].get<float>());
    // Bob's own account of his place is the measure, and the wait gives Alice's copy of him time
    // to catch up.
    alice.WaitFor([&] { return glm::distance(TheOther(alice).Object().Position(), truePlace) < 0.1f; },
                  "Bob to stand where he really is");
}

TEST_F(TogetherScene, BothComeBackAfterALostConnection)
{
    GameClient& alice = Join("Alice");
    OtherClient& bob = JoinOther("Bob");
    // A handle can tell that its object is gone, where a reference would dangle.
    const Handle<RemotePlayer> oldBob = &TheOther(alice);

    CrashServer();
    // The old world must be gone before the server returns, or TheOther could find the old Bob and
    // pass at once.
    alice.WaitFor([&] { return !oldBob && !Pools::Players().LocalPlayer().Controller(); }, "the world to be emptied");
    RestartServer();

    EXPECT_EQ(TheOther(alice).Object().Name(), "Bob");
    alice.WaitFor([] { return Pools::Players().LocalPlayer().IsCharacterStarted(); }, "Alice to spawn again");
    Begin(alice, Acts[0]);
    bob.Run([](GameClient& game) { Acts[0].See(game); });
}

} // namespace
} // namespace Quarro::Testing
