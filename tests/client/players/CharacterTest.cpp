/*
 * Drives character rigs by key words, network records, velocities and walk targets, then checks
 * where they stand and what they report. The key tests follow a press from its source to the word
 * that GetKeys gives or to the list in KeysDown. The movement tests place actors or the local
 * player on the ground or on blocks, give an order, and run frames until the ability has ended.
 * Many steps build on the state that the step before them left, so their order within a test
 * matters.
 */
#include "client/players/rig/Character.h"

#include "client/core/pools/ActorPool.h"
#include "client/network/sync/SyncData.h"
#include "client/players/abilities/AlignToPoint.h"
#include "client/players/abilities/Jump.h"
#include "client/players/abilities/MoveToPoint.h"
#include "client/players/abilities/SimpleMoveToPoint.h"
#include "client/players/movement/SimpleCharacterMovement.h"
#include "tests/client/players/RigFixture.h"

namespace Quarro::Testing {
namespace {

using enum PadKeys;
using CharacterTest = RigFixture;

TEST_F(CharacterTest, KeysTravelAsAWordAndAnExtendedCode)
{
    Character& rig = *AddRemote({5.0f, 0.0f, 0.0f}).Controller();
    rig.SetKeys(0xFFFF);
    // The top bit does not travel in the word, so 0xFFFF comes back as 0x7FFF. Of the fifteen bits
    // that rise at once, only the fire key is listed in KeysDown.
    EXPECT_EQ(rig.GetKeys(), 0x7FFF);
    EXPECT_EQ(rig.KeysDown, std::vector{KEY_FIRE});

    rig.IgnoreJump = true;
    // With IgnoreJump set, bit 5 is taken out of the word and bit 3 is left, so 40 becomes 8.
    // KeysDown is filled anew by each word, hence the fire key is gone from it.
    rig.SetKeys(1 << 5 | 1 << 3);
    EXPECT_EQ(rig.GetKeys(), 1 << 3);
    EXPECT_TRUE(rig.KeysDown.empty());
    // A word without the jump bit ends the ignoring, so that the next press of jump counts again.
    rig.SetKeys(0);
    EXPECT_FALSE(rig.IgnoreJump);

    rig.Keys[KEY_YES] = true;
    rig.Keys[KEY_CTRL_BACK] = true;
    // Reads have an effect: each one hands out the next waiting key, here 1 and then 3, and 0 once
    // none is left.
    for (const int code : {1, 3, 0})
        EXPECT_EQ(rig.GetExtendedKeys(), code);
}

TEST_F(CharacterTest, AClickLetGoBetweenTwoRecordsReachesTheNextOneOnly)
{
    constexpr std::uint16_t Fire = 1 << static_cast<int>(KEY_FIRE);
    Character& rig = Rig();
    // As when a record is built in the frame of the press, before that frame fills the keys.
    rig.ResetKeys();
    Hold(MouseButton::Left);
    Hold(MouseButton::Left, false);
    // The live flag is already off, but the word for the next record still holds the bit. Without
    // that, a click shorter than the gap between two records would be lost.
    EXPECT_FALSE(rig.Keys[KEY_FIRE]);
    EXPECT_EQ(rig.GetKeys() & Fire, Fire);

    rig.ResetKeys();
    RunFrames();
    EXPECT_EQ(rig.GetKeys() & Fire, 0) << "the record after it has the control let go";
}

TEST_F(CharacterTest, AKeyTappedInARecordThatIsOvertakenInTheSameFrameStillCounts)
{
    Players::RemotePlayer& bob = AddRemote({5.0f, 0.0f, 0.0f});
    const Network::OnFootSyncData record{.Position = {5.0f, 0.0f, 0.0f}, .Health = 100};
    Network::OnFootSyncData tapped = record;
    tapped.Keys = 1 << static_cast<int>(KEY_FIRE);
    // Both records arrive before a frame runs, so the one with fire up overtakes the tapped one
    // before the rig has read it.
    bob.StoreOnFootFullSyncData(tapped);
    bob.StoreOnFootFullSyncData(record);
    RunSeconds(0.05f);
    EXPECT_EQ(bob.Controller()->KeysDown, std::vector{KEY_FIRE});

    bob.StoreOnFootFullSyncData(record);
    RunSeconds(0.05f);
    EXPECT_TRUE(bob.Controller()->KeysDown.empty()) << "a read record leaves nothing behind";
}

TEST_F(CharacterTest, TheSimpleMoverKeepsToTheGroundAndSleepsAtRest)
{
    Character& rig = *AddActor({5.0f, 0.0f, 0.0f}, false).Controller();
    // Passing false to AddActor gives the rig the simple mover. The cast to a reference throws if
    // it has another.
    auto& mover = dynamic_cast<SimpleCharacterMovement&>(*rig.Movement());
    // Runs a single update by hand and gives the velocity that the mover made of the wanted one.
    const auto update = [&](Vec3 velocity) {
        mover.SetVelocity(velocity);
        mover.MainUpdate();
        return mover.Velocity();
    };
    RunSeconds(0.2f);

    // A speed of 0.009 counts as rest and makes the body kinematic. The next update, at 2, has to
    // wake it, and loses its upward 5 because the rig stands on the ground.
    update({0.009f, 0.0f, 0.0f});
    EXPECT_TRUE(rig.Body().IsKinematic());
    EXPECT_THAT(update({2.0f, 5.0f, 0.0f}), IsNear(Vec3(2.0f, 0.0f, 0.0f), 0.05f));
    EXPECT_FALSE(rig.Body().IsKinematic());

    // The force holds for one update and is then subtracted: 0 + 2 gives 2, and the next update
    // would give 1 - 2 = -1, which is held at 0.
    mover.AddOneUpdateForce({2.0f, 0.0f, 0.0f});
    EXPECT_NEAR(update({}).x, 2.0f, 0.01f);
    EXPECT_EQ(update({1.0f, 0.0f, 0.0f}).x, 0.0f) << "taken out again, but not past zero";

    // Lifted 0.3 above the ground, the mover turns its velocity downwards instead of adding to it,
    // so the length stays 2 while y falls below -1.
    mover.SetPosition({5.0f, 0.3f, 0.0f}, false);
    const Vec3 snapping = update({2.0f, 0.0f, 0.0f});
    EXPECT_NEAR(glm::length(snapping), 2.0f, 0.01f);
    EXPECT_LT(snapping.y, -1.0f);

    int landings = 0;
    const Subscription found = mover.FoundGround.Subscribe([&](const FindGroundResult&) { ++landings; });
    mover.SetVelocity({});
    // The pause outlasts the 0.2 seconds that follow, so the rig is still off the ground at the
    // first check and lands once in the second after it.
    mover.PauseGroundConstraint(0.25f);
    RunSeconds(0.2f);
    EXPECT_FALSE(mover.IsOnGround());
    RunSeconds(1.0f);
    EXPECT_EQ(landings, 1);
    EXPECT_NEAR(rig.Object().Position().y, 0.0f, 0.03f);
}

TEST_F(CharacterTest, ActorsWalkToAPointAndStopThere)
{
    // The top lies at 0.2 and the block begins at z 5, so each walker has to step up on its way to
    // z 8.
    AddBlock({20.0f, 0.1f, 8.0f}, {40.0f, 0.2f, 6.0f});
    struct Case {
        bool IsNpc;
        float Speed;
        float Tolerance;
    };
    float x = 0.0f;
    for (const Case& walk : {Case{true, 2.0f, 0.15f}, {true, 23.0f, 0.7f}, {false, 0.35f, 0.6f}}) {
        SCOPED_TRACE(walk.Speed);
        // Each walker gets a lane of its own, at x 5, 10 and 15, since the earlier ones stay where
        // they stopped.
        x += 5.0f;
        Entities::Actor& actor = AddActor({x, 0.0f, 0.0f}, walk.IsNpc);
        EXPECT_FALSE(actor.Controller()->GetAbility<Jump>());
        const Vec3 target(x + 2.0f, 0.2f, 8.0f);
        actor.MoveToPoint(target, walk.Speed, true, 1.0f);
        // Either of the two abilities may carry out the walk, so the wait ends when neither is
        // active.
        EXPECT_TRUE(
            RunUntil([&] { return !actor.Controller()->IsAbilityTypeActive<MoveToPoint, SimpleMoveToPoint>(); }));
        // Time enough for an actor that does not really stop to drift out of the tolerance.
        RunSeconds(2.0f);
        EXPECT_THAT(actor.Object().Position(), IsNear(target, walk.Tolerance));
        EXPECT_NEAR(actor.Object().Position().y, target.y, 0.03f);
    }
}

TEST_F(CharacterTest, AnActorPutOnTheGroundStandsOnSolidGroundAndNeverOnItself)
{
    // Three things to stand on: a trigger with its top at 1.0 and a water trigger with its top at
    // 0.5, both of which the search must pass through to 0, and a solid block that must hold the
    // actor at 0.4.
    BoxCollider& pickup = AddBlock({5.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 1.0f});
    pickup.SetTrigger(true);
    BoxCollider& pond = AddBlock({10.0f, 0.25f, 0.0f}, {3.0f, 0.5f, 3.0f});
    pond.SetTrigger(true);
    pond.Object().SetLayer(Layer::Water);
    AddBlock({15.0f, 0.2f, 0.0f}, {3.0f, 0.4f, 3.0f});

    struct Case {
        Vec3 Ground;
        /// Without simple movement, an actor has a capsule of its own in the way of the ray.
        bool IsNpc;
    };
    int id = 900;
    for (const Case& place :
         {Case{{5.0f, 0.0f, 0.0f}, true}, {{10.0f, 0.0f, 0.0f}, true}, {{15.0f, 0.4f, 0.0f}, false}}) {
        SCOPED_TRACE(place.Ground.x);
        Pools::Actors().Create({.ID = ++id,
                                .Skin = 1,
                                .Position = place.Ground + Axis::Up * 3.0f,
                                .FindHeight = true,
                                .CustomMovement = place.IsNpc});
        Entities::Actor& actor = *Pools::Actors().Get(id);
        EXPECT_NEAR(actor.Object().Position().y, place.Ground.y, 0.03f);

        // The height is sought at creation and again here, once the character has started and its
        // own collider could be hit.
        ASSERT_TRUE(RunUntil([&] { return actor.IsCharacterStarted(); }));
        RunSeconds(1.0f);
        actor.Start(actor.SetPosition(place.Ground, true));
        EXPECT_NEAR(actor.Object().Position().y, place.Ground.y, 0.03f);
    }
}

TEST_F(CharacterTest, APlayersWalkOrAlignmentReportsHowItEnded)
{
    std::vector<bool> reports;
    const auto report = [&](bool success) { reports.push_back(success); };
    MoveToPoint& walk = *Rig().GetAbility<MoveToPoint>();
    AlignToPoint& align = *Rig().GetAbility<AlignToPoint>();

    walk.SetTarget({-3.0f, 0.0f, -2.0f}, 0.0f, false, 0.0f, report);
    ASSERT_TRUE(RunUntil([&] { return !walk.IsActive(); }));
    EXPECT_THAT(Feet(), IsNear(Vec3(-3.0f, 0.0f, -2.0f), 0.2f));

    // Too far to reach before the key is tapped, so the walk can end only by being called off.
    walk.SetTarget({30.0f, 0.0f, 0.0f}, 0.0f, false, 0.0f, report);
    Tap(Key::A);
    walk.SetTarget({30.0f, 50.0f, 0.0f}, 0.0f, false, 0.0f, report);
    RunFrames();
    walk.SetTarget({30.0f, 0.0f, 0.0f}, 0.0f, false, 0.0f, report);
    walk.RemoveTarget();
    EXPECT_EQ(reports, (std::vector{true, false, false}))
        << "arrived, called off by a key, no ground; nothing when removed";

    reports.clear();
    // The second point lies straight along +x from the first, which makes the final yaw 90
    // degrees.
    align.SetTarget({-2.0f, 0.0f, -2.0f}, {5.0f, 0.0f, -2.0f}, report, nullptr, Math::Infinity);
    ASSERT_TRUE(RunUntil([&] { return !align.IsActive(); }));
    EXPECT_NEAR(Local().Object().EulerAngles().y, 90.0f, 0.1f);
    // Thirty metres cannot be covered in the half second allowed, so the alignment gives up and
    // reports false.
    align.SetTarget({30.0f, 0.0f, 0.0f}, {}, report, nullptr, 0.5f);
    RunSeconds(0.6f);
    EXPECT_EQ(reports, (std::vector{true, false}));
}

} // namespace
} // namespace Quarro::Testing
