/*
 * Flies helicopters and aeroplanes by injected key events in a simulated world and checks how they
 * move, what they log and which parts react. A test spawns an aircraft, usually takes its wheel,
 * holds keys for some simulated seconds and then reads its height, speed, parts or input. Some
 * tests put a small JSON model in place of the fleet's own, which has to happen before the spawn
 * because the definition names the model to load. Aeroplanes become ready some time after they
 * appear, so tests that fly one wait for its start first.
 */
#include "client/core/input/DeviceInput.h"
#include "client/vehicles/aircraft/airplane/Airplane.h"
#include "client/vehicles/aircraft/airplane/AirplaneAerodynamics.h"
#include "client/vehicles/aircraft/airplane/AirplaneEngine.h"
#include "client/vehicles/aircraft/fittings/AirplaneFuelTank.h"
#include "client/vehicles/aircraft/fittings/AirplaneInformation.h"
#include "client/vehicles/aircraft/helicopter/Helicopter.h"
#include "client/world/definitions/VehicleDefinition.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/sound/AudioSource.h"
#include "tests/client/vehicles/VehicleFixture.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <random>

namespace Quarro::Testing {
namespace {

using Vehicles::CommonVehicleHandling;
using Vehicles::Controllers::Airplane;
using Vehicles::Controllers::Helicopter;

class FlyingTest : public VehicleFixture {
protected:
    FlyingTest()
    {
        SceneObject::Create("Input").AddComponent<DeviceInput>(DeviceInputOptions{ForceInputType::Standalone});
    }

    static float HeightOf(const BaseVehicle& aircraft) { return aircraft.Object().Position().y; }
    // The name has to exist in the model, because the search result is dereferenced directly.
    static SceneObject& PartOf(const BaseVehicle& aircraft, std::string_view name)
    {
        return *aircraft.Object().FindInTree(name);
    }

    // The key keeps this state until another event changes it, so a control loop can state the
    // wanted position again on each pass.
    void Set(Key key, bool isDown) { m_Window.Inject(KeyEvent{.Code = key, .Pressed = isDown}); }

    void Hold(Key key, float seconds)
    {
        Press(key);
        RunSeconds(seconds);
        Release(key);
    }

    // The check is an EXPECT because gtest's ASSERT macros need a function that returns void, and
    // this one returns the aeroplane.
    Airplane& SpawnStarted(Vec3 ground = {})
    {
        Airplane& plane = Spawn<Airplane>(Fleet::Aeroplane, ground);
        EXPECT_TRUE(RunUntil([&] { return plane.HasStarted(); }));
        return plane;
    }

    /// Gives a kind of the fleet a model from the JSON text of its nodes.
    void Remodel(const Sandbox::FleetVehicle& kind, std::string_view nodes)
    {
        // The counter gives each model an address of its own, "Model1", then "Model2", so one kind
        // can be remodelled twice in a test without two contents sharing an address.
        const std::string address = "Model" + std::to_string(++m_Models);
        m_Content.AddTemplate(address, nodes);
        Definitions::DefinitionDatabase::Get<Definitions::VehicleDefinition>(kind.Id)->PrefabAssetPath = address;
    }

private:
    int m_Models = 0;
};

TEST_F(FlyingTest, OnlyTheHelicopterThatIsFlownObeysAndItTiltsYawsAndLevels)
{
    Helicopter& flown = Spawn<Helicopter>(Fleet::Helicopter);
    Helicopter& other = Spawn<Helicopter>(Fleet::Helicopter, {-50, 0, 0});
    TakeWheel(flown);
    // Both engines run, so the only difference between the two helicopters is that one of them
    // takes input.
    other.SetEngineState(true);
    Hold(Key::W, 20.0f);
    EXPECT_GT(HeightOf(flown), 30.0f);
    EXPECT_FALSE(flown.IsOnSurface());
    EXPECT_NEAR(flown.Sound->Pitch, 1.15f, 0.01f);
    EXPECT_NEAR(HeightOf(other), Fleet::Helicopter.OriginHeight, 0.05f);
    EXPECT_NEAR(other.Sound->Volume, 0.6f, 0.01f);
    EXPECT_FALSE(PartOf(flown, "moving_rotor").IsActive());

    // Three frames should turn the rotor by 30 degrees about its own up axis, which is 10 degrees
    // a frame.
    const Quat rotor = PartOf(flown, "static_rotor").LocalRotation();
    RunFrames(3);
    EXPECT_LT(Math::Angle(rotor * Math::AngleAxis(30.0f, Axis::Up), PartOf(flown, "static_rotor").LocalRotation()),
              0.5f);

    // W stays down from here on, so lift is still commanded during the tilt and the turn.
    Press(Key::W);
    Hold(Key::UpArrow, 10.0f);
    // A forward y of -0.6 is a nose about 37 degrees below the horizon, since asin(0.6) is 36.9
    // degrees. Ten seconds of the key settle there instead of tipping the helicopter over.
    EXPECT_NEAR(flown.Object().Forward().y, -0.6f, 0.05f) << "the control and the levelling balance";
    EXPECT_GT(flown.LocalForwardVelocity, 25.0f);
    // The turn goes on after the key is up, so five more seconds pass before the heading is read.
    // The tolerance accepts anything from 80 to 140 degrees.
    Hold(Key::D, 2.0f);
    RunSeconds(5.0f);
    EXPECT_NEAR(flown.Object().EulerAngles().y, 110.0f, 30.0f);

    // Handling can change in flight. With three times the mass the excess lift has to be 11.41 per
    // unit of the new mass, so the lift must follow the new value and not the one it started with.
    CommonVehicleHandling heavier = flown.Handling();
    heavier.Mass *= 3.0f;
    flown.SetHandling(heavier);
    EXPECT_NEAR(flown.Lift.ExcessLift(), 11.41f * heavier.Mass, 1.0f);

    // The height leaves room to sink while levelling. The arrow key is still down when input is
    // taken away, so the helicopter must ignore a held key to come upright.
    flown.Body().SetPosition({0, 500, 0});
    Press(Key::UpArrow);
    RunFrames(3);
    flown.SetUseInput(false);
    RunSeconds(15.0f);
    EXPECT_THAT(flown.Object().Up(), IsNear(Axis::Up, 0.03f));
}

TEST_F(FlyingTest, AnAeroplaneStartsWithItsHandlingAndAnEngineThatWasSwitchedOnEarlier)
{
    // Holding back the idle sound keeps the aeroplane present but not started, which opens the gap
    // in which handling and engine state are set below.
    WithheldFile sound = m_Content.Withhold("Assets/Sounds/Vehicle/132/Idle.wav");
    const std::uint16_t id = Create(Fleet::Aeroplane);
    ASSERT_TRUE(RunUntil([&] { return Pools::Vehicles().Get(id) != nullptr; }));
    Airplane& plane = *Pools::Vehicles().Get<Airplane>(id);
    RunFrames(3);
    ASSERT_FALSE(plane.HasStarted()) << "it waits for its sound";
    // Both settings arrive before the start, so the start has to apply them and not overwrite them
    // with defaults.
    CommonVehicleHandling handling = plane.Handling();
    handling.Mass = 2000.0f;
    handling.CenterOfMass = {};
    plane.SetHandling(handling);
    plane.SetEngineState(true);

    sound.Release();
    ASSERT_TRUE(RunUntil([&] { return plane.HasStarted(); }));
    EXPECT_EQ(plane.Body().Mass(), 2000.0f);
    // The handling asks for a centre at zero, yet the body ends at 1.62 along z, so the aeroplane
    // adds an offset of its own.
    EXPECT_THAT(plane.Body().CenterOfMass(), IsNear(Vec3(0, 0, 1.62f)));
    // With the mass of 2000 set above, this is a force of 28 per unit of mass.
    EXPECT_EQ(plane.engines.at(0)->maxForce, 56000.0f);
    EXPECT_FALSE(plane.engines.at(0)->engineOff);

    // The engine is on but the aeroplane was never told to use input, so the throttle key must not
    // move it.
    Hold(Key::W, 10.0f);
    EXPECT_THAT(plane.Object().Position(), IsNear(Axis::Up * Fleet::Aeroplane.OriginHeight, 0.15f))
        << "nobody flies it";
    EXPECT_THAT(m_Log.Messages(LogType::Warning), testing::Not(testing::Contains(testing::HasSubstr("lacks"))));
}

TEST_F(FlyingTest, AnAeroplaneTakesOffFliesLevelLandsAndBrakes)
{
    // Starting 2000 back along z leaves ground ahead for the take-off run, the flight and the
    // landing.
    Airplane& plane = SpawnStarted({0, 0, -2000});
    TakeWheel(plane);
    // W is released after the run and not pressed again. The throttle keeps its setting, which is
    // why S has to bring it down for the landing.
    Hold(Key::W, 8.0f);
    Hold(Key::DownArrow, 0.6f);
    EXPECT_GT(PartOf(plane, "elevator_r").LocalEulerAngles().x, 10.0f);
    ASSERT_TRUE(RunUntil([&] { return HeightOf(plane) > 40.0f; }, 10.0f));

    // Steers by the climb rate that is coming, not the present one, because the nose turns before
    // the path does. Flying level with an angular x velocity of -0.1 gives a coming climb of 0 +
    // 1.8, an error of -1.8, and so UpArrow before the aeroplane has begun to rise. Within 0.7
    // either way both keys are up, which keeps them from alternating on every pass.
    const auto flyAt = [&](float climbRate) {
        const float comingClimb = plane.Velocity().y - 18.0f * plane.Body().AngularVelocity().x;
        const float error = climbRate - comingClimb;
        Set(Key::DownArrow, error > 0.7f);
        Set(Key::UpArrow, error < -0.7f);
    };
    float seconds = 0.0f;
    // The comma operator steers on each test of the condition and then adds one frame of time, so
    // the loop flies for about six seconds.
    ASSERT_TRUE(RunUntil([&] { return flyAt(0.0f), (seconds += FrameSeconds) > 6.0f; }));
    // The steering leaves its keys as the last pass set them, so both must be released before the
    // hands-off flight.
    Release(Key::DownArrow);
    Release(Key::UpArrow);
    RunSeconds(5.0f);
    EXPECT_NEAR(plane.Velocity().y, 0.0f, 1.5f) << "hands off";
    EXPECT_NEAR(plane.Aero()->MPH(), 78.0f, 4.0f);

    // The descent sinks at 5 until the height is 8 and then at 1.5, so that the wheels meet the
    // ground gently. S is held just while the throttle is above 0.35, which keeps some power on
    // until touchdown.
    ASSERT_TRUE(RunUntil([&] {
        Set(Key::S, plane.input.stickyThrottle > 0.35f);
        return flyAt(HeightOf(plane) > 8.0f ? -5.0f : -1.5f), HeightOf(plane) < 1.7f;
    }));
    Release(Key::DownArrow);
    Release(Key::UpArrow);
    const Vec3 touchDown = plane.Object().Position();
    Press(Key::S);
    Press(Key::Space);
    ASSERT_TRUE(RunUntil([&] { return plane.Speed() < 0.05f; }, 12.0f));
    EXPECT_LT(glm::distance(plane.Object().Position(), touchDown), 150.0f);
    EXPECT_THAT(plane.Object().Up(), IsNear(Axis::Up, 0.05f));
}

TEST_F(FlyingTest, TheGearMovesOnlyForThePilotInFreeAirAndTheAileronsPartWays)
{
    Airplane& flown = SpawnStarted();
    Airplane& other = SpawnStarted({50, 0, 0});
    TakeWheel(flown);
    // Taps the gear key, lets the frames take it in and returns whether the wheels are out, so
    // each expectation reads as the state after one tap.
    const auto pressGearKey = [&] {
        Hold(Key::G, 0.05f);
        RunFrames();
        return flown.isWheelsOpen;
    };
    EXPECT_TRUE(pressGearKey()) << "on the ground";

    // Both aeroplanes go up, so that the gear of the second stays out because nobody flies it and
    // not because it stands on the ground.
    flown.Body().SetPosition({0, 900, 0});
    other.Body().SetPosition({50, 900, 0});
    m_Controls.SetGameplaySuspended(true);
    EXPECT_TRUE(pressGearKey()) << "while typing";
    m_Controls.SetGameplaySuspended(false);
    EXPECT_FALSE(pressGearKey());
    EXPECT_TRUE(other.isWheelsOpen);

    // D stays down to the end of the test, while three seconds let the gear finish folding and the
    // ailerons reach their deflection.
    Press(Key::D);
    RunSeconds(3.0f);
    const auto inPlane = [&](std::string_view part) {
        return flown.Object().InverseTransformPoint(PartOf(flown, part).Position());
    };
    EXPECT_GT(inPlane("wheel_lb_dummy").y, -0.45f);
    EXPECT_NEAR(inPlane("wheel_lb_dummy").x, -0.55f, 0.1f) << "folded inwards";
    // The rotated back axis shows where a trailing edge points. A y of 0.45 is about 27 degrees,
    // up on the right and down on the left, as a roll to the right needs.
    EXPECT_GT((PartOf(flown, "aileron_r").LocalRotation() * Axis::Back).y, 0.45f);
    EXPECT_LT((PartOf(flown, "aileron_l").LocalRotation() * Axis::Back).y, -0.45f);

    // D is still down, so a roll of zero shows that losing input clears the last value instead of
    // freezing it.
    flown.SetUseInput(false);
    RunFrames();
    EXPECT_EQ(flown.input.roll, 0.0f);
}

TEST_F(FlyingTest, AModelThatLacksPartsWarnsOnceAndMovesAsFarAsItCan)
{
    // Builds a body with gear and three wheels but no wings, tail or propeller. The last node
    // takes the given name, so "engine" yields an aeroplane that can start and "ballast" one that
    // has no engine node.
    const auto bareAeroplane = [](std::string_view engineName) {
        return R"([{"children": [1, 2, 3, 4, 5, 6, 7], "extras": {"components": [
                {"type": "BoxCollider", "size": [4, 0.5, 4]}, {"type": "VehicleModelData"}]}},
            {"name": "misc_a"}, {"name": "gear_l"}, {"name": "gear_r"},
            {"name": "wheel_rf_dummy", "mesh": 0, "translation": [0, -0.8, 3]},
            {"name": "wheel_lb_dummy", "translation": [1, -0.8, 0]},
            {"name": "wheel_rb_dummy", "translation": [-1, -0.8, 0]}, {"name": ")" +
               std::string(engineName) + "\"}]";
    };
    Remodel(
        Fleet::Helicopter,
        R"([{"mesh": 0, "extras": {"components": [{"type": "BoxCollider", "size": [2, 2, 4]}, {"type": "VehicleModelData"}]}}])");
    Helicopter& helicopter = Spawn<Helicopter>(Fleet::Helicopter, {-50, 0, 0});
    Remodel(Fleet::Aeroplane, bareAeroplane("engine"));
    // Plain Spawn is used because the glider below never starts, and waiting for its start would
    // fail.
    Airplane& wingless = Spawn<Airplane>(Fleet::Aeroplane);
    Remodel(Fleet::Aeroplane, bareAeroplane("ballast"));
    Airplane& glider = Spawn<Airplane>(Fleet::Aeroplane, {50, 0, 0});

    for (BaseVehicle* aircraft : std::initializer_list<BaseVehicle*>{&helicopter, &wingless, &glider})
        TakeWheel(*aircraft);
    Hold(Key::W, 10.0f);
    EXPECT_GT(HeightOf(helicopter), 10.0f);
    EXPECT_GT(wingless.Speed(), 10.0f);
    EXPECT_FALSE(glider.HasStarted());
    // Three aircraft give three warnings, although each lacks several parts, so the missing parts
    // are gathered into one message per vehicle.
    EXPECT_EQ(m_Log.Count(" lacks "), 3);
    EXPECT_THAT(m_Log.Failures(), testing::IsEmpty());
}

TEST_F(FlyingTest, AModelMayBringInstrumentsATankLightsAndCameras)
{
    // The numbers in "lights", "cameras" and "target" are node indices: 0 is the body, 1 the
    // beacon, 2 the chase camera and 3 the cockpit. Neither camera node lists a Camera component,
    // yet the test reads one from both, so building the model has to supply it.
    Remodel(Fleet::Aeroplane, R"([
        {"children": [1, 2, 3], "extras": {"components": [
            {"type": "BoxCollider", "size": [2, 2, 6]}, {"type": "VehicleModelData"}, {"type": "AirplaneInformation"},
            {"type": "AirplaneFuelTank", "fuelCapacity": 10},
            {"type": "AirplaneLightManager", "lights": [1]}, {"type": "AirplaneCameraManager", "cameras": [2, 3]}]}},
        {"name": "beacon", "extras": {"components": [{"type": "Light", "intensity": 8},
            {"type": "AirplaneLightController", "enablePulse": true, "pulseCurve": [[0, 0], [1, 1]], "minIntensity": 2}]}},
        {"name": "chase", "extras": {"components": [{"type": "AirplaneCameraController", "target": 0, "distance": 9}]}},
        {"name": "cockpit"}])");
    Airplane& plane = Spawn<Airplane>(Fleet::Aeroplane);
    const Light& beacon = *PartOf(plane, "beacon").GetComponent<Light>();
    const auto isShown = [&](std::string_view camera) {
        return PartOf(plane, camera).GetComponent<Camera>()->IsEnabled();
    };
    RunSeconds(5.0f);
    EXPECT_FALSE(beacon.IsEnabled());
    EXPECT_TRUE(isShown("chase") && !isShown("cockpit"));
    EXPECT_NEAR(PartOf(plane, "chase").Position().z, -9.0f, 0.1f);
    // The box is 2 high, so its origin rests 1 metre above the ground, which is 3.28 feet.
    EXPECT_NEAR(plane.Object().GetComponent<Skyvane::AirplaneInformation>()->AGL(), 3.28f, 0.1f);
    // The curve rises in a straight line from 0 to 1 in one second, taking the intensity from 2 to
    // 8. It passes 7.9 at about 0.98 seconds and then drops straight back to 2, hence the short
    // second limit. The pulse runs even while the light is disabled.
    EXPECT_TRUE(RunUntil([&] { return beacon.Intensity > 7.9f; }, 1.1f));
    EXPECT_TRUE(RunUntil([&] { return beacon.Intensity < 2.1f; }, 0.1f));

    // The switches are written straight into the input, without a key event.
    plane.input.lightToggle = plane.input.cameraSwitch = true;
    RunFrames();
    EXPECT_TRUE(beacon.IsEnabled());
    EXPECT_TRUE(!isShown("chase") && isShown("cockpit"));

    auto& tank = *plane.Object().GetComponent<Skyvane::AirplaneFuelTank>();
    // Filling stops at the capacity of 10 and draining stops at exactly zero, however large the
    // amount.
    tank.AddFuel(99.0f);
    EXPECT_EQ(tank.CurrentFuel(), 10.0f);
    tank.UpdateFuel(1e9f);
    EXPECT_EQ(tank.CurrentFuel(), 0.0f);
}

TEST_F(FlyingTest, TenMinutesOfRandomKeysAndCrashesKeepEveryNumberFinite)
{
    constexpr std::array Keys{Key::W, Key::S, Key::A, Key::D, Key::UpArrow, Key::DownArrow, Key::Space, Key::G};
    const std::array<BaseVehicle*, 2> fleet{&Spawn<Helicopter>(Fleet::Helicopter, {-20, 0, 0}), &SpawnStarted()};
    int crashes = 0;
    // Declared after the counter and so destroyed before it, because the callbacks write to the
    // counter by reference.
    Subscriptions watching;
    for (BaseVehicle* aircraft : fleet) {
        TakeWheel(*aircraft);
        watching.push_back(aircraft->Body().OnCollisionEnter.Subscribe(
            [&](const Collision& hit) { crashes += glm::length(hit.RelativeVelocity) > 8.0f; }));
    }

    // The fixed seed repeats the same keys on each run, so a failure can be reproduced.
    std::mt19937 random(7);
    for (int turn = 0; turn < 2000; ++turn) {
        const Key key = Keys.at(random() % Keys.size());
        // W is set down three times in four, S once in four and the others half the time, which
        // keeps the aircraft mostly under power.
        Set(key, random() % 4 < (key == Key::W ? 3u : key == Key::S ? 1u : 2u));
        // Ten frames of 0.03 seconds make 0.3 seconds a turn, and 2000 turns make the ten minutes.
        RunFrames(10, 0.03f);
        // Every 60 turns, or 18 seconds, the aircraft are lifted to a height of 40, with the ID
        // times 20 as x so that they do not meet there.
        for (const BaseVehicle* aircraft : fleet) {
            aircraft->Object().ForEachInTree([](const SceneObject& part) {
                ASSERT_TRUE(Math::IsFinite(part.Position()) && Math::IsFinite(part.Rotation())) << part.Name();
            });
            ASSERT_LT(glm::length(aircraft->Body().Velocity()), 150.0f);
            ASSERT_GT(HeightOf(*aircraft), -1.0f) << "fell through the ground";
            // Out of a wreck, or back from the edge of the ground.
            if (turn % 60 == 59)
                aircraft->Body().SetPosition({static_cast<float>(aircraft->ID) * 20.0f, 40.0f, 0.0f});
        }
    }
    // Without a fair number of hard hits, the finite numbers above would say little about crashes.
    EXPECT_GT(crashes, 10);
    EXPECT_THAT(m_Log.Failures(), testing::IsEmpty());
}

} // namespace
} // namespace Quarro::Testing
