/*
 * Sails sandbox boats on the fixture's sea and checks how hull, engines, rudders, anchor, input
 * and mass behave together. Most tests launch a boat, put the player at the wheel, hold keys down
 * for simulated seconds and then read speed, angles and engine state. A pressed key stays down
 * until it is released, so later steps of a test often build on keys from earlier ones. The bounds
 * are loose where the physics decides and exact where input or mass is plain arithmetic.
 */
#include "client/vehicles/ships/MassAffector.h"
#include "client/vehicles/ships/VariableCenterOfMass.h"
#include "client/vehicles/ships/input/MobileShipInputProvider.h"
#include "client/world/definitions/VehicleDefinition.h"
#include "engine/async/Time.h"
#include "engine/sound/AudioSource.h"
#include "engine/sound/SoundSystem.h"
#include "tests/client/water/WaterFixture.h"

#include <random>

namespace Quarro::Testing {
namespace {

using namespace Brinecraft::Keelworks::ShipController;
using Brinecraft::Common::CoM::MassAffector;
using Brinecraft::Common::CoM::VariableCenterOfMass;
using Sandbox::FleetVehicle;

class BoatTest : public WaterFixture {
protected:
    Boat& Board(const FleetVehicle& model)
    {
        Boat& boat = Launch(model);
        TakeWheel(boat);
        return boat;
    }

    static float YawRate(const Boat& boat) { return glm::degrees(boat.Body().AngularVelocity().y); }

    // The tests read whether an engine's source is playing, its pitch and its volume, which takes
    // a sound system but no audible output.
    SoundSystem m_Sound{SoundOutput::None};
};

class EachBoatTest : public BoatTest, public testing::WithParamInterface<FleetVehicle> {};

INSTANTIATE_TEST_SUITE_P(Fleet, EachBoatTest, testing::Values(Fleet::Reefer, Fleet::Dinghy, Fleet::Jetmax),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_P(EachBoatTest, FloatsLevelSailsStraightLeansIntoTurnsAndReverses)
{
    Boat& boat = Board(GetParam());
    RunSeconds(10.0f);
    // After ten seconds to settle, the object's origin has to ride at the model's own height above
    // the surface, and not at the surface itself.
    EXPECT_THAT(boat.Object().Position(), IsNear(OpenSea + Axis::Up * GetParam().OriginHeight, 0.15f));
    EXPECT_LT(Math::Angle(boat.Object().Up(), Axis::Up), 2.5f);
    EXPECT_EQ(m_Log.Count("is missing 'Anchor' component"), 0) << "the template brings its anchor";

    Press(Key::W);
    RunSeconds(12.0f);
    const float topSpeed = boat.SpeedSigned();
    EXPECT_GT(topSpeed, 10.0f);
    EXPECT_NEAR(boat.Object().Position().x, 0.0f, 2.0f);
    EXPECT_GT(boat.GetPitchAngle(), 0.0f);
    EXPECT_LT(boat.GetPitchAngle(), 15.0f);

    // Multiplying by side lets one set of bounds serve both turns: a yaw rate of -30 under A
    // counts as 30, just as 30 does under D. The roll has the opposite sign to the yaw. W stays
    // down throughout, and each steering key is released before the next goes down.
    for (const auto& [key, side] : {std::pair(Key::D, 1.0f), std::pair(Key::A, -1.0f)}) {
        Press(key);
        RunSeconds(6.0f);
        EXPECT_GT(YawRate(boat) * side, 15.0f);
        EXPECT_LT(YawRate(boat) * side, 50.0f);
        EXPECT_LT(boat.GetRollAngle() * side, 0.0f);
        EXPECT_GT(boat.GetRollAngle() * side, -35.0f);
        // The visible hull shows half of the boat's roll: at a roll of -20 degrees it should stand
        // near -10.
        const float shownRoll = Boat::WrapAngle(boat.Hull()->EulerAngles().z);
        EXPECT_NEAR(shownRoll, boat.GetRollAngle() / 2.0f, 2.0f);
        Release(key);
    }

    Release(Key::W);
    Press(Key::S);
    // The time covers losing the way ahead as well as gathering speed astern. With a top speed of
    // 20, the boat must end up between 3 and 8 backwards.
    RunSeconds(15.0f);
    EXPECT_LT(boat.SpeedSigned(), -0.15f * topSpeed);
    EXPECT_GT(boat.SpeedSigned(), -0.4f * topSpeed);
}

TEST_P(EachBoatTest, SurvivesTenMinutesOfRandomSteeringAmongRocks)
{
    // W fills three of the eight places, so the boat is driven ahead more often than astern and
    // keeps reaching the rocks. E works the engine and T the anchor.
    constexpr std::array Keys{Key::W, Key::W, Key::W, Key::S, Key::A, Key::D, Key::E, Key::T};
    for (const float side : {-1.0f, 1.0f}) {
        // The two sides together make a closed basin: the walls stand 50 m out, are 10 m thick and
        // reach from the ground at 0 to 18, twice the sea level. They are 110 m long so that they
        // meet at the corners.
        AddMeshBlock(OpenSea + Axis::Right * (50.0f * side), {10.0f, 18.0f, 110.0f});
        AddMeshBlock(OpenSea + Axis::Forward * (50.0f * side), {110.0f, 18.0f, 10.0f});
        // These rocks are submerged: centred at 7 and 3.6 m high, they end at 8.8, just 0.2 m
        // under the surface, where a hull runs onto them.
        AddMeshBlock(OpenSea + Vec3(15.0f * side, -2.0f, 20.0f * side), {12.0f, 3.6f, 6.0f});
    }
    Boat& boat = Board(GetParam());
    int crashes = 0;
    const Subscription counting = boat.Body().OnCollisionEnter.Subscribe([&](const Collision&) { ++crashes; });

    // The fixed seed repeats the same voyage on each run, since the standard defines this
    // generator's output. Adding or dropping a draw changes all that follows.
    std::mt19937 dice(7);
    for (int second = 0; second < 600; ++second) {
        const Key key = Keys.at(dice() % Keys.size());
        // One draw in three releases the chosen key and the others press it, so several keys, even
        // W and S, can be down together.
        dice() % 3 == 0 ? Release(key) : Press(key);
        RunFrames(20, 0.05f);
        ASSERT_TRUE(Math::IsFinite(boat.Object().Position()) && Math::IsFinite(boat.Hull()->Rotation()) &&
                    Math::IsFinite(boat.Body().Velocity()) && Math::IsFinite(boat.engines[0].RPM()));
        // Checked after each simulated second, being 20 frames of 0.05 s. With the sea at 9, the
        // boat must stay between 1 and 17, neither on the bed nor thrown into the sky.
        ASSERT_NEAR(boat.Object().Position().y, SeaLevel, 8.0f) << "after " << second << " s";
    }
    EXPECT_GT(crashes, 3);
    EXPECT_THAT(m_Log.Failures(), testing::IsEmpty());
}

TEST_F(BoatTest, OnlyTheLocalDriversBoatObeysTheKeysAndNotWhileTheyType)
{
    Boat& own = Launch(Fleet::Dinghy);
    Boat& moored = Launch(Fleet::Dinghy, OpenSea + Axis::Right * 50.0f);
    Boat& other = Launch(Fleet::Dinghy, OpenSea + Axis::Right * 100.0f);
    Players::RemotePlayer& bob = AddRemote({5.0f, 0.0f, 0.0f});
    Local().PutInVehicle(own.ID, 0);
    // The field is unsigned, so -128 travels as 65408. It has to come out as steering to the left,
    // the opposite of the local player's D, hence the rudder angles of 10 and -10 below.
    bob.StoreDriveFullSyncData({.VehicleID = other.ID, .LeftRightAnalog = static_cast<std::uint16_t>(-128)});
    ASSERT_TRUE(RunUntil([&] { return own.Driver() && other.Driver(); }));

    Press(Key::W);
    Press(Key::D);
    RunSeconds(2.0f);
    EXPECT_GT(own.engines[0].Thrust, 0.0f);
    EXPECT_FLOAT_EQ(own.rudders[0].Angle, -10.0f);
    EXPECT_EQ(moored.engines[0].Thrust, 0.0f);
    EXPECT_EQ(moored.rudders[0].Angle, 0.0f);
    EXPECT_EQ(other.engines[0].Thrust, 0.0f);
    EXPECT_FLOAT_EQ(other.rudders[1].Angle, 10.0f);

    // W is still down here, so the thrust has to vanish because of the suspension alone. The tap
    // of E must not reach the engine either, which stays on.
    m_Controls.SetGameplaySuspended(true);
    Tap(Key::E);
    Release(Key::D);
    Press(Key::A);
    RunSeconds(0.2f);
    EXPECT_EQ(own.engines[0].Thrust, 0.0f);
    EXPECT_TRUE(own.engines[0].isOn);

    m_Controls.SetGameplaySuspended(false);
    RunFrames();
    EXPECT_EQ(own.input.Throttle(), 1.0f) << "W went down before the typing";
    EXPECT_EQ(own.input.Steering(), 0.0f) << "the text field's A, still held after the field let go";
    // Only a fresh press counts after the suspension, so A has to go up, and be seen up for some
    // frames, before it can steer.
    Release(Key::A);
    RunFrames();
    Press(Key::A);
    RunFrames();
    EXPECT_EQ(own.input.Steering(), -1.0f);

    // Neither driver leaves their controls set.
    Local().RemoveFromVehicle(true);
    bob.RemoveFromVehicle(true);
    RunSeconds(0.5f);
    EXPECT_EQ(own.engines[0].Thrust, 0.0f);
    EXPECT_EQ(other.rudders[1].Angle, 0.0f);
}

TEST_F(BoatTest, EnginesAreMadeRunningAndThenFollowTheServerAndTheKey)
{
    Boat& boat = Launch(Fleet::Jetmax);
    // Nobody sits at the wheel in this test, so the boat is told directly to listen to the keys.
    boat.SetUseInput(true);
    const Engine& engine = boat.engines.at(1);
    const AudioSource& sound = *engine.runningSource;
    ASSERT_TRUE(RunUntil([&] { return sound.IsPlaying(); }));
    // The engines already run and sound while the vehicle's own engine state is still false; the
    // two are separate until that state is set.
    EXPECT_FALSE(boat.EngineState());
    EXPECT_FALSE(boat.Object().Find("Frames/rudder2/static_prop2")->IsActive());

    Press(Key::W);
    RunSeconds(6.0f);
    EXPECT_GT(sound.Pitch, 1.0f);
    EXPECT_GT(sound.Volume, 0.6f);

    boat.SetEngineState(false);
    RunSeconds(0.1f);
    EXPECT_EQ(engine.EngineState(), Engine::State::Stopping);
    EXPECT_FALSE(sound.IsPlaying());
    // W is never released, so losing speed shows that a stopped engine ignores the throttle. The
    // same held key drives the boat off again at the end, once the engine state is set to true.
    RunSeconds(12.0f);
    EXPECT_LT(boat.Speed(), 0.5f);

    Tap(Key::E);
    // This wait has to end while the engine is still starting, because the second tap is meant to
    // break off the start.
    RunSeconds(0.65f);
    EXPECT_EQ(engine.EngineState(), Engine::State::Starting);
    EXPECT_NEAR(sound.Volume, 0.1f, 0.02f);
    Tap(Key::E);
    RunSeconds(0.05f);
    EXPECT_EQ(engine.EngineState(), Engine::State::Off);

    boat.SetEngineState(true);
    EXPECT_TRUE(RunUntil([&] { return boat.Speed() > 5.0f; }, 6.0f));
}

TEST_F(BoatTest, AshoreTheScrewRacesWithoutThrust)
{
    // The sea is 2000 m wide around z = 1100 and so begins at z = 100, which leaves this boat on
    // dry ground. The screw reaches full revolutions there but has no water to push.
    Boat& boat = Launch(Fleet::Dinghy, {20.0f, 0.5f, 0.0f});
    TakeWheel(boat);
    Press(Key::W);
    RunSeconds(10.0f);
    EXPECT_NEAR(boat.engines[0].RPM(), 3000.0f, 10.0f);
    EXPECT_EQ(boat.engines[0].Thrust, 0.0f);
}

TEST_F(BoatTest, ADroppedAnchorHasSlackThenHoldsThenDrags)
{
    Boat& boat = Board(Fleet::Dinghy);
    Tap(Key::T);
    RunFrames(3);
    ASSERT_TRUE(boat.Anchor->Dropped);

    const auto driftUnder = [&](float newtons) {
        // The force is applied anew before each frame, and a frame lasts one physics step, so the
        // boat feels a steady pull. The result is measured from the launching place, so a second
        // call includes the drift of the first.
        for (int step = 0; step < 1500; ++step) {
            boat.Body().AddForce(Axis::Forward * newtons);
            RunFrames(1, Time::FixedDelta());
        }
        return boat.Object().Position().z - OpenSea.z;
    };
    // 1000 N for each square metre of stretch beyond the 2 m of slack.
    EXPECT_NEAR(driftUnder(250.0f), 2.5f, 0.1f);
    EXPECT_FALSE(boat.Anchor->IsDragging);
    EXPECT_GT(driftUnder(1000.0f), 15.0f);
    EXPECT_TRUE(boat.Anchor->IsDragging);
}

TEST_F(BoatTest, ProvidersAddUpAndOneThatGoesLeavesTheOthers)
{
    Boat& boat = Board(Fleet::Reefer);
    SceneObject& panel = SceneObject::Create("Panel");
    auto& provider = panel.AddComponent<MobileShipInputProvider>();
    provider.throttleSlider = [] { return -0.25f; };
    provider.steeringSlider = [] { return 0.5f; };
    provider.anchorButton = &panel.AddComponent<Brinecraft::Common::Input::MobileInputButton>();
    provider.anchorButton->OnPointerDown();
    Press(Key::W);
    Press(Key::D);
    RunFrames(6);
    // The sums are 1 - 0.25 = 0.75 for the throttle and 1 + 0.5 = 1.5 for the steering, which is
    // cut to 1. The button is never let go during these frames.
    EXPECT_EQ(boat.input.Throttle(), 0.75f);
    EXPECT_EQ(boat.input.Steering(), 1.0f);
    EXPECT_TRUE(boat.Anchor->Dropped) << "a held button is one request";

    panel.Destroy();
    RunFrames(2);
    EXPECT_EQ(boat.input.Throttle(), 1.0f);
}

TEST_F(BoatTest, MassComesFromTheModelThenFromLaterHandlingAndFromCargo)
{
    Boat& boat = Launch(Fleet::Dinghy);
    auto& mass = *boat.Object().GetComponent<VariableCenterOfMass>();
    const Vec3 hullCenter = mass.centerOfMass;
    EXPECT_EQ(boat.Body().Mass(), 2250.0f);
    EXPECT_THAT(boat.Body().CenterOfMass(), IsNear(hullCenter + Vec3(0.0f, -0.1f, -0.1f)));

    auto handling = boat.Handling();
    handling.Mass = 750.0f;
    handling.CenterOfMass = {0.0f, 0.5f, 1.0f};
    boat.SetHandling(handling);
    SceneObject& cargo = SceneObject::Create("Cargo", &boat.Object());
    cargo.SetLocalPosition(hullCenter + Axis::Forward * 2.0f);
    cargo.AddComponent<MassAffector>().mass = 250.0f;
    mass.SyncAffectors();
    mass.useDefaultInertia = false;
    RunSeconds(1.1f);
    // The new handling replaces the model's 2250 with 750, and the cargo adds 250. The cargo lies
    // 2 m ahead of the hull's centre with a quarter of the total mass, so it pulls the common
    // centre forward by 2 * 250 / 1000 = 0.5 m.
    EXPECT_EQ(boat.Body().Mass(), 1000.0f);
    EXPECT_THAT(boat.Body().CenterOfMass(), IsNear(hullCenter + Vec3(0.0f, -0.5f, 0.5f)));
    EXPECT_THAT(boat.Body().InertiaTensor(), IsNear(Vec3(2074.0f, 2562.0f, 720.0f), 0.1f));
}

TEST_F(BoatTest, AModelWithoutItsPartsWarnsOnceAndSailsStraightAndAnUnknownOneOnlyFloats)
{
    // Both boats share this definition, so each name has to be set before the launch that should
    // see it. The first boat is set up as a model whose parts it lacks; the second bears a name
    // without a setup and must stay where it floats.
    auto& definition = *Definitions::DefinitionDatabase::Get<Definitions::VehicleDefinition>(Fleet::Reefer.Id);
    definition.Name = "jetmax";
    Boat& bare = Board(Fleet::Reefer);
    definition.Name = "barge";
    Boat& barge = Launch(Fleet::Reefer, OpenSea + Axis::Right * 50.0f);
    TakeWheel(barge);

    Press(Key::W);
    Press(Key::D);
    RunSeconds(8.0f);
    EXPECT_EQ(m_Log.Count("lacks the parts"), 1);
    EXPECT_GT(bare.SpeedSigned(), 5.0f);
    EXPECT_NEAR(YawRate(bare), 0.0f, 1.0f);
    EXPECT_THAT(barge.Object().Position(), IsNear(OpenSea + Vec3(50.0f, Fleet::Reefer.OriginHeight, 0.0f), 0.2f));
}

} // namespace
} // namespace Quarro::Testing
