/*
 * Plays through what happens at the water's edge: swimming and diving, boarding moored boats,
 * sailing, and a car that sinks. Alice acts in the first client through keys and chat, while Bob,
 * where he takes part, waits in a second client until he sees the same state and measures her
 * movement with MotionWatch. Nearly all steps are waits on a state rather than on a time, so the
 * order of key presses and waits carries the scene. The helpers Me and Other look the players up
 * afresh at each call, since what they refer to can change between polls.
 */
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/core/pools/VehiclePool.h"
#include "client/interface/camera/MainCamera.h"
#include "client/players/LocalPlayer.h"
#include "client/players/RemotePlayer.h"
#include "client/players/abilities/Climbing.h"
#include "client/players/abilities/Moving.h"
#include "client/players/abilities/Swim.h"
#include "client/players/rig/Character.h"
#include "client/vehicles/boats/Boat.h"
#include "engine/render/Environment.h"
#include "engine/scene/SceneObject.h"
#include "sandbox/content/town/Layout.h"
#include "sandbox/content/vehicles/Fleet.h"
#include "tests/scenes/support/SceneFixture.h"
#include "tests/scenes/vehicles/MotionWatch.h"
#include "tests/support/Matchers.h"

#include <algorithm>

namespace Quarro::Testing {
namespace {

using namespace Sandbox;
using Vehicles::Controllers::BaseVehicle;
using Vehicles::Controllers::Boat;

/// On the quay, east of the jetties.
constexpr Vec3 Quayside{122.0f, Layout::QuayHeight, Layout::QuayEdgeZ + 3.0f};
/// The end of the jetty that the boats lie at.
constexpr Vec3 JettyHead{100.0f, 0.85f, 62.0f};

Players::LocalPlayer& Me()
{
    return Pools::Players().LocalPlayer();
}

/// For a second client, which sees only the first: null until it has streamed her in.
Players::RemotePlayer* Other()
{
    const auto& seen = Pools::Players().PlayersInStream;
    return seen.empty() ? nullptr : seen.front().Get();
}

template <class Kind>
bool Is(const Players::Player& player)
{
    // A player without a controller has no active ability, so this can be polled before her
    // character is there.
    return player.Controller() && player.Controller()->IsAbilityTypeActive<Kind>();
}

bool Swims(const Players::Player& player, SwimState state)
{
    // The ability is only fetched once Is has found it active.
    return Is<Swim>(player) && player.Controller()->GetAbility<Swim>()->State() == state;
}

// Puts the player on her feet at a point, facing the given way, with the camera behind her. The
// height goes last in the command, and she falls the last metre. Waiting for Moving as well as for
// the distance makes sure that she has stopped swimming or riding.
void GoTo(GameClient& game, Vec3 ground, float yaw)
{
    game.Say(fmt::format("/pos {} {} {}", ground.x, ground.z, ground.y + 1.0f));
    game.WaitFor([&] { return glm::distance(Me().Object().Position(), ground) < 0.5f && Is<Moving>(Me()); },
                 "the teleport");
    game.WaitFor([] { return !Me().IsFreezed(); }, "the ground");
    // Turned only after the teleport and the freeze are over. The camera follows last, since the
    // walking keys work relative to it.
    Me().SetRotation(yaw);
    game.Play(0.2f);
    MainCamera::Get().BackToTarget();
}

/// Degrees, downwards.
void PitchCameraTo(GameClient& game, float pitch)
{
    // Each nudge is at most 15 and shrinks as the angle comes close. It stops within 3 degrees, or
    // after 200 nudges without a failure, so a camera that can't reach the pitch doesn't hang the
    // test.
    for (int nudge = 0; nudge < 200 && std::abs(pitch - MainCamera::Get().VerticalAngle()) > 3.0f; ++nudge)
        game.Look({0.0f, Math::Clamp(pitch - MainCamera::Get().VerticalAngle(), -15.0f, 15.0f)});
}

using WaterScene = SceneFixture;

TEST_F(WaterScene, APlayerWalksOffTheQuaySwimsDivesAndClimbsOut)
{
    GameClient& game = Join("Alice");
    OtherClient& bob = JoinOther("Bob");
    // Bob stands 4 m to the west of Alice's starting point and 1 m from the edge, so he is out of
    // her way and looks over the water.
    bob.Run([](GameClient& his) { GoTo(his, Quayside + Vec3(-4.0f, 0.0f, -2.0f), 180.0f); });
    GoTo(game, Quayside, 180.0f);

    // Held from the quay until after the dive: it walks her over the edge, then swims her out,
    // then takes her down.
    game.Press(Key::W);
    game.WaitFor([] { return Swims(Me(), SwimState::SurfaceSwim); }, "Alice to fall in");
    game.Press(Key::Space);
    game.WaitFor([] { return Me().Object().Position().z < Layout::QuayEdgeZ - 9.0f; }, "her to swim out");
    PitchCameraTo(game, 20.0f);
    game.TakePicture("water-crawl");
    game.Release(Key::Space);
    bob.Run([](GameClient& his) {
        his.WaitFor([] { return Other() && Swims(*Other(), SwimState::SurfaceSwim); }, "Alice to be seen swimming");
        his.TakePicture("water-swimmer-seen");
        // Started while she is still at the surface, so that the watch takes in the whole dive.
        MotionWatch::Start(*Other());
    });

    // Kept to check later that surfacing brings back exactly the same fog.
    const float fogAbove = Environment::Get().Fog.Start;
    game.Press(MouseButton::Left);
    game.WaitFor([] { return Swims(Me(), SwimState::UnderwaterSwim); }, "the dive");
    game.Release(MouseButton::Left);
    // The camera goes under at a moment of its own, later or earlier than the swimmer, so it gets
    // its own wait before the picture.
    game.WaitFor([] { return Environment::Get().Fog.Start == 0.0f; }, "the camera to go under");
    game.Release(Key::W);
    game.Play(0.5f);
    game.TakePicture("water-dive");
    bob.Run([](GameClient& his) {
        his.WaitFor([] { return Other() && Swims(*Other(), SwimState::UnderwaterSwim); }, "Alice to be seen diving");
    });
    const MotionWatch::Report dive = MotionWatch::FinishIn(bob);
    // W was let go before, so she has slowed down and the two clients can be expected to agree
    // within a metre.
    EXPECT_THAT(dive.Position, IsNear(Me().Object().Position(), 1.0f));

    // Towards a camera that looks down is both upwards and back to the quay.
    game.Press(Key::S);
    game.Press(Key::Space);
    game.WaitFor([] { return Swims(Me(), SwimState::SurfaceSwim); }, "her to surface");
    game.WaitFor([] { return Me().Object().Position().z > Layout::QuayEdgeZ - 1.0f; }, "her to reach the quay");
    EXPECT_EQ(Environment::Get().Fog.Start, fogAbove);
    game.Release(Key::Space);
    game.Release(Key::S);
    // The first tap makes her catch the edge and the second pulls her up. The pause between them
    // lets her hang there first.
    game.Tap(Key::LeftShift);
    game.WaitFor([] { return Is<Climbing>(Me()); }, "her to catch the edge");
    game.Play(0.6f);
    game.Tap(Key::LeftShift);
    game.WaitFor([] { return Is<Moving>(Me()); }, "her to climb out");
    EXPECT_NEAR(Me().Object().Position().y, Layout::QuayHeight, 0.15f);
    bob.Run([](GameClient& his) {
        his.WaitFor(
            [] {
                return Other() && Is<Moving>(*Other()) && Other()->Object().Position().y > Layout::QuayHeight - 0.2f;
            },
            "Alice to be seen ashore");
    });
}

TEST_F(WaterScene, EachMooredBoatFloatsLevelAndIsBoardedFromTheJetty)
{
    GameClient& game = Join("Alice");
    GoTo(game, JettyHead + Axis::Forward * 26.0f + Axis::Up * 0.3f, 180.0f);
    // Boats stream in one by one, so all of them are awaited before the picture and the loop. The
    // 1.5 m leaves room for drifting at the mooring.
    game.WaitFor(
        [] {
            return std::ranges::all_of(Layout::Moorings, [](const Layout::Spot& mooring) {
                return Pools::Vehicles().GetNearest(mooring.Position, 1.5f) != nullptr;
            });
        },
        "a boat at each mooring");
    game.Play(2.0f);
    game.TakePicture("water-moorings");

    for (const Layout::Spot& mooring : Layout::Moorings) {
        const BaseVehicle* boat = Pools::Vehicles().GetNearest(mooring.Position, 1.5f);
        // Ends the test on a missing boat, as the lines below dereference it.
        ASSERT_TRUE(boat);
        SCOPED_TRACE(boat->Object().Name());
        // Accepts anything from 0.25 m below the sea level to 1.05 m above it, since the boats
        // differ in draught and bob up and down.
        EXPECT_NEAR(boat->Object().Position().y, Layout::SeaLevel + 0.4f, 0.65f);
        EXPECT_LT(Math::Angle(boat->Object().Up(), Axis::Up), 5.0f);

        // Keeps to the line of the jetty and takes only z from the mooring, which puts her beside
        // the boat and within reach of it.
        GoTo(game, {JettyHead.x, JettyHead.y, mooring.Position.z}, 180.0f);
        game.Tap(Key::F);
        // The same key boards and leaves, so the second tap must wait until she really has the
        // helm.
        game.WaitFor([&] { return boat->IsDrivenByLocalPlayer() && Me().NetworkUpdate(); }, "Alice to take the helm");
        game.Tap(Key::F);
        game.WaitFor([] { return !Me().InVehicle() && Is<Moving>(Me()); }, "her to stand on the deck");
    }
}

TEST_F(WaterScene, EachBoatSailsAndSteersAndAnotherPlayerSeesItMoveSmoothly)
{
    GameClient& game = Join("Alice");
    OtherClient& bob = JoinOther("Bob");
    bob.Run([](GameClient& his) { GoTo(his, JettyHead, 180.0f); });

    for (const FleetVehicle& model : {Fleet::Reefer, Fleet::Dinghy, Fleet::Jetmax}) {
        SCOPED_TRACE(model.Name);
        game.Say(fmt::format("/vehicle {}", model.Name));
        // The name matters from the second boat on: she is still the driver of the one before, so
        // IsDriver alone would hold at once.
        game.WaitFor([&] { return Me().IsDriver() && Me().Vehicle()->Object().Name() == model.Name; }, "the boat");
        const auto& boat = dynamic_cast<Boat&>(*Me().Vehicle());
        // The list is checked before its first engine is read. A propeller out of the water gives
        // no thrust, so W has to wait for this.
        game.WaitFor([&] { return !boat.IsFreezed() && !boat.engines.empty() && boat.engines[0].Submerged(); },
                     "it to float");
        bob.Run(
            [](GameClient& his, const Json& name) {
                // Like Alice's own wait, this compares names, or Bob could start watching the boat
                // of the round before. The name comes in as Json because the lambda captures
                // nothing.
                const auto isAboard = [&] {
                    return Other() && Other()->IsDriver() && !Other()->Vehicle()->IsFreezed() &&
                           Other()->Vehicle()->Object().Name() == name.get<std::string>();
                };
                his.WaitFor(isAboard, "Alice to be seen at the helm");
                his.Play(0.5f);
                MotionWatch::Start(*Other()->Vehicle());
            },
            model.Name);

        game.Press(Key::W);
        game.WaitFor([&] { return boat.SpeedSigned() > 11.0f; }, "it to gather way");
        game.Press(Key::D);
        // An x of -0.6 means a heading at least 37 degrees west of the north-south line, well
        // beyond what a straight run would drift.
        game.WaitFor([&] { return boat.Object().Forward().x < -0.6f; }, "it to turn right");
        bob.Run([](GameClient& his) {
            his.WaitFor(
                [] {
                    const auto* seen = Other() ? dynamic_cast<const Boat*>(Other()->Vehicle()) : nullptr;
                    // Has to be seen while D is still held, as the rudder goes back once the key
                    // is up. A turn to the right gives a negative percentage.
                    return seen && seen->rudders.at(0).AnglePercent() < -0.9f;
                },
                "the rudder to be seen turning");
        });
        game.Release(Key::D);
        game.Release(Key::W);
        // Bob sees the boat with a delay, and at speed this would show as a distance. Near
        // standstill the positions can be compared within a metre.
        game.WaitFor([&] { return glm::length(boat.Velocity()) < 1.0f; }, "it to lose way");

        const MotionWatch::Report voyage = MotionWatch::FinishIn(bob);
        EXPECT_GT(voyage.Travelled, 40.0f);
        EXPECT_LT(voyage.Jolt, 0.3f);
        EXPECT_THAT(voyage.Position, IsNear(boat.Object().Position(), 1.0f));

        // Only now, since drawing holds up this client and so the boat.
        game.Press(Key::W);
        game.WaitFor([&] { return boat.SpeedSigned() > 6.0f; }, "it to sail on");
        game.TakePicture(fmt::format("water-{}", model.Name));
        game.Release(Key::W);
    }
}

TEST_F(WaterScene, ACarDrivenOffTheQuayFloodsAndSinksAndItsDriverSwims)
{
    GameClient& game = Join("Alice");
    GoTo(game, Quayside + Axis::Forward * 6.0f, 180.0f);
    game.Say("/vehicle saloon");
    game.WaitFor([] { return Me().IsDriver() && !Me().Vehicle()->IsFreezed(); }, "the car");
    const BaseVehicle& car = *Me().Vehicle();
    // A cast across to the engine interface, which throws if the vehicle has none.
    const auto& engine = dynamic_cast<const Vehicles::IEngine&>(car);
    game.WaitFor([&] { return engine.EngineState(); }, "the engine to start");

    game.Press(Key::W);
    // W is held over the edge until the water stops the engine, so this one wait covers the drive,
    // the fall and the flooding.
    game.WaitFor([&] { return !engine.EngineState(); }, "the engine to flood");
    game.Release(Key::W);
    game.Play(2.5f);
    // The car is to float for a while first: 2.5 s after the engine stopped it must still be near
    // the surface, and only then may it go down.
    EXPECT_NEAR(car.Object().Position().y, Layout::SeaLevel, 1.2f);
    game.TakePicture("water-car-afloat");
    game.WaitFor([&] { return car.Object().Position().y < Layout::SeaLevel - 3.5f; }, "the car to sink");
    game.TakePicture("water-car-sunk");

    // She is still at the wheel when the car lies deep, so getting out must lead straight to
    // swimming.
    game.Tap(Key::F);
    game.WaitFor([] { return Is<Swim>(Me()); }, "the driver to get out");
}

} // namespace
} // namespace Quarro::Testing
