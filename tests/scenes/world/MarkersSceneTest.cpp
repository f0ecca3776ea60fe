/*
 * Runs a live client against a sandbox server and checks pickups, 3D text labels and checkpoints
 * from both ends: what the player sees and what the server hears back. Tests use chat commands or
 * raw orders; after raw orders, AwaitOrders is the barrier before they read the client's pools.
 * Payload points have the height last, while scene positions have it in y, so server (100, 205,
 * 11) is engine (100, 11, 205).
 */
#include "client/core/Game.h"
#include "client/core/pools/PickupPool.h"
#include "client/core/pools/Text3DLabelPool.h"
#include "client/interface/ui/UI.h"
#include "client/world/markers/Checkpoint.h"
#include "client/world/markers/Pickup.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/UiElement.h"
#include "sandbox/content/furnishings/Furnishings.h"
#include "tests/scenes/world/WorldScene.h"
#include "tests/support/Matchers.h"

namespace Quarro::Testing {
namespace {

using namespace Sandbox::Server;
using namespace Sandbox::Furnishings;
using Entities::Checkpoint;

// Every component is NaN; an order with this position must leave no marker behind.
const Vec3 NotANumber(std::nanf(""));

Post Label(std::uint16_t id, const Vec3& position, std::string_view text, float distance = 40.0f,
           bool testsSight = false)
{
    Payload payload;
    payload.U16(id).U32(0xFFFFFFFF).Vector(position).Float(distance).U8(testsSight).U16(0xFFFF).U16(0xFFFF);
    return {Rpc::Create3DTextLabel, payload.PackedText(text)};
}

Post PickupOf(int id, int model, const Vec3& position)
{
    return {Rpc::CreatePickup, Payload().I32(id).I32(model).I32(1).Vector(position)};
}

/// The text that a label shows now, if any.
UiElement* TextOf(int id)
{
    // A hidden label gives null just like a missing one, so callers can use this as the test for
    // visibility.
    for (const std::unique_ptr<UiElement>& element : UI::Root().Children()) {
        if (element->Name() == fmt::format("3DTextLabel {}", id) && element->IsShown())
            return element.get();
    }
    return nullptr;
}

using MarkersScene = WorldScene;

TEST_F(MarkersScene, APlayerWalksThroughAStarAGateAndACheckpoint)
{
    m_ServerOptions.IsFurnished = true;
    GameClient& game = Join("Alice");
    for (const char* command :
         {"/wear hat", "/wear backpack", "/pickup", "/label {F2C23E}Звезда {FFFFFF}ahead", "/gate", "/checkpoint"})
        game.Say(command);
    const SceneObject& leaf = WaitForObject(GateLeaf);
    const SceneObject& beacon = WaitForObject(Beacon);
    game.WaitFor([] { return Checkpoint::Simple && !Checkpoint::Simple->Object().Children().empty(); },
                 "the checkpoint");
    game.Play(1.0f);
    game.TakePicture("markers");

    // The key stays down across both waits, so a single walk has to reach the star and then the
    // checkpoint.
    game.Press(Key::W);
    game.WaitForChat("A star!");
    game.WaitForChat("You have reached the checkpoint.");
    game.Release(Key::W);
    EXPECT_EQ(Server().Heard(Rpc::PickedUpPickup).size(), 1u);
    EXPECT_FALSE(Checkpoint::Simple);
    EXPECT_GT(leaf.Position().x, 102.0f);
    EXPECT_THAT(beacon.Position(), IsNear(leaf.Position() + Axis::Up * GateHeight));
}

TEST_F(MarkersScene, ARaceLeadsFromCheckpointToCheckpointAndEnds)
{
    GameClient& game = Join("Alice");
    game.Say("/race");
    game.WaitFor([] { return static_cast<bool>(Checkpoint::Race); }, "the start");

    int passed = 0;
    for (; Checkpoint::Race; ++passed) {
        // Engine (x, y, z) is sent as server (x, z, y), with 1.1 added to the height.
        const Vec3 next = Checkpoint::Race->Object().Position();
        Order({Rpc::SetPlayerPos, Payload().Vector({next.x, next.z, next.y + 1.1f})});
        // Null is tested first, because after the last checkpoint there is no position left to
        // compare.
        game.WaitFor([&] { return !Checkpoint::Race || Checkpoint::Race->Object().Position() != next; },
                     "the next one");
    }
    game.WaitForChat("You finished in");
    EXPECT_EQ(passed, 6);
}

TEST_F(MarkersScene, APickupReportsEachEntryAndOnlyTheServerTakesItAway)
{
    GameClient& game = Join("Alice");
    // Does not fit in 16 bits, which end at 65535, so the report at the end matches only if the id
    // is kept whole.
    constexpr int Id = 70000;
    Order(PickupOf(Id, Star, {100, 210, 11}));
    // The same id replaces the star, and the negative model and the NaN position below add
    // nothing, so four orders leave one item.
    Order(PickupOf(Id, GateLeaf, {100, 205, 10}));
    Order(PickupOf(2, -5, {100, 200, 11}));
    Order(PickupOf(3, Star, NotANumber));
    AwaitOrders();
    ASSERT_EQ(Pools::Pickups().Items().size(), 1u);
    const SceneObject& pickup = Pools::Pickups().Items().at(Id)->Object();
    game.WaitFor([&] { return pickup.GetComponent<BoxCollider>() != nullptr; }, "the pickup's trigger");
    EXPECT_THAT(pickup.GetComponent<BoxCollider>()->Size(), IsNear(Vec3(GateWidth, GateHeight, 1), 0.1f));

    // She has to leave the trigger before she can enter again. The second report also shows that
    // the first touch did not remove the pickup.
    for (const std::size_t entries : {1u, 2u}) {
        Order({Rpc::SetPlayerPos, Payload().Vector({100, 205, 11})});
        game.WaitFor([&] { return Server().Heard(Rpc::PickedUpPickup).size() == entries; }, "the touch");
        Order({Rpc::SetPlayerPos, Payload().Vector({100, 195, 11})});
        game.WaitFor([] { return Alice().Object().Position().z < 196.0f; }, "the way out");
        game.Play(0.1f);
    }
    EXPECT_EQ(Server().Heard(Rpc::PickedUpPickup).back().Read().I32(), Id);

    Order({Rpc::DestroyPickup, Payload().I32(Id)});
    AwaitOrders();
    EXPECT_TRUE(Pools::Pickups().Items().empty());
}

TEST_F(MarkersScene, ALabelShowsWhileItIsInRangeInSightAndSwitchedOn)
{
    GameClient& game = Join("Alice");
    // The town hall's wall stands at y 276.
    Order(Label(1, {100, 210, 12}, "replaced"));
    // Takes the place of the first label 1. The colour code must vanish from the text, but the
    // tags must stay as typed.
    Order(Label(1, {100, 216, 12}, "{FF0000}<b>red</b>"));
    // Label 1 at y 216 is 20 m from the camera, which puts the camera near y 196 and this label
    // about 45 m away, beyond its 40.
    Order(Label(2, {100, 241, 11}, "out of range"));
    Order(Label(3, {100, 180, 12}, "behind the camera"));
    Order(Label(4, {100, 270, 15}, "before the wall", 200.0f, true));
    Order(Label(5, {100, 285, 15}, "behind the wall", 200.0f, true));
    // Shares label 5's position but does not test sight, so the wall must not hide it.
    Order(Label(6, {100, 285, 15}, std::string(4000, 'W'), Math::Infinity));
    Order(Label(7, NotANumber, "nowhere", Math::Infinity, true));
    AwaitOrders();
    game.Play(1.5f);

    std::vector<int> shown;
    for (int id = 1; id <= 7; ++id) {
        if (TextOf(id))
            shown.push_back(id);
    }
    ASSERT_THAT(shown, testing::ElementsAre(1, 4, 6));
    UiElement& text = *TextOf(1);
    EXPECT_EQ(text.Text(), "<b>red</b>");
    // Translation is the left edge, so half the width is added to compare the label's middle with
    // the screen's.
    EXPECT_NEAR(text.Transform.Translation.x + text.Size().x / 2, UI::Root().Size().x / 2, 2.0f);
    // 20 m from the camera, which is half its draw distance.
    EXPECT_NEAR(text.Transform.Scale, 1.05f, 0.02f);
    game.TakePicture("labels");

    game.Evaluate("quarro.emit('SetDrawLabelStatus', false)");
    game.WaitFor([] { return !TextOf(1); }, "the label to hide");
    game.Evaluate("quarro.emit('SetDrawLabelStatus', true)");
    game.WaitFor([] { return TextOf(1) != nullptr; }, "the label to come back");

    Order({Rpc::Destroy3DTextLabel, Payload().U16(1)});
    game.WaitFor([] { return !TextOf(1); }, "the label to go");
    // No order has destroyed label 4, so the reset has to clear its text.
    Game::Reset();
    game.Tick();
    EXPECT_FALSE(TextOf(4));
}

TEST_F(MarkersScene, CheckpointsDropToGroundThatIsNearAndShareTheMapsMarker)
{
    GameClient& game = Join("Alice");
    // Swaps the map's two functions for recorders that keep the order of calls. The closing 0
    // makes the script's result a number instead of a function.
    game.Evaluate(R"(window.calls = [];
        interface('Map').setCheckpoint = (x, y) => calls.push([x, y]);
        interface('Map').disableCheckpoint = () => calls.push('off'); 0)");

    Order({Rpc::DisableRaceCheckpoint});
    Order({Rpc::SetCheckpoint, Payload().Vector({90, 220, 16}).Float(2)});
    AwaitOrders();
    // Read again after the next orders, so setting the checkpoint anew has to move this same scene
    // object.
    const SceneObject& simple = Checkpoint::Simple->Object();
    // Sent at height 16 it stays there, while the next one, sent at 13, drops to the ground at 10.
    EXPECT_EQ(simple.Position(), Vec3(90, 16, 220));

    Order({Rpc::SetCheckpoint, Payload().Vector({95.5f, 220, 13}).Float(3)});
    Order({Rpc::SetCheckpoint, Payload().Vector(NotANumber).Float(3)});
    Order({Rpc::SetRaceCheckpoint, Payload().U8(1).Vector({110, 230, 11}).Vector({1, 2, 3}).Float(4)});
    AwaitOrders();
    EXPECT_THAT(simple.Position(), IsNear(Vec3(95.5f, 10, 220), 0.05f));
    EXPECT_EQ(Checkpoint::Race->Object().LocalScale(), Vec3(4, 20, 4));
    game.Play(0.5f);
    game.TakePicture("checkpoints");

    Order({Rpc::DisableCheckpoint});
    AwaitOrders();
    EXPECT_TRUE(Checkpoint::Race && !Checkpoint::Simple);
    // Neither the NaN checkpoint nor disabling a race checkpoint that was not there reaches the
    // map. Disabling the simple one switches the marker off although the race checkpoint remains.
    EXPECT_EQ(game.Evaluate("calls"), ParseJson(R"([[90, 220], [95.5, 220], [110, 230], "off"])"));
}

} // namespace
} // namespace Quarro::Testing
