/*
 * Drives whole cars through gears, pedals, slopes, surfaces, walls and extreme handling values,
 * and checks where they end up. Most tests steer through held keys, which stay down across loops
 * and cars. The last one writes the inputs straight into the physics, because it runs the same
 * crowd twice with different numbers of worker threads and compares the results.
 */
#include "client/vehicles/wheeled/WheelPhysics.h"
#include "client/world/models/GroundMaterialPreset.h"
#include "tests/client/vehicles/VehicleFixture.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace Quarro::Testing {
namespace {

using namespace Vehicles;
using DrivingTest = VehicleFixture;

constexpr std::array Cars{Fleet::Saloon, Fleet::Sports, Fleet::Truck};

TEST_F(DrivingTest, EachCarShiftsThroughItsGearsToItsTopSpeed)
{
    Press(Key::W);
    for (const Sandbox::FleetVehicle& model : Cars) {
        SCOPED_TRACE(model.Name);
        // Starting far back on z leaves room for the run up to top speed.
        Automobile& car = Spawn(model, {0.0f, 0.0f, -2900.0f});
        const WheeledVehiclePhysics& physics = car.Physics();
        car.SetUseInput(true);
        // W is down and input is on, so only the stopped engine holds the car.
        RunSeconds(2.0f);
        EXPECT_LT(car.Speed(), 0.05f) << "the engine is off";

        car.SetEngineState(true);
        std::vector<int> gears{Transmission::Neutral};
        // A thousand frames of 0.03 s are 30 s of driving, watched frame by frame so that no shift
        // is missed.
        for (int frame = 0; frame < 1000; ++frame) {
            RunFrames(1, 0.03f);
            if (physics.Transmission()->Gear() != gears.back()) {
                gears.push_back(physics.Transmission()->Gear());
                // First gear is taken under gas; at each later shift the gas has to be off in the
                // frame of the change.
                EXPECT_EQ(physics.IsGasPressing(), gears.back() == 1);
            }
        }
        EXPECT_TRUE(std::ranges::is_sorted(gears));
        // The extra entry is the neutral it began with: five gears give six entries. With the
        // sorted order this also rules out shifting down on the way.
        EXPECT_EQ(std::ssize(gears), car.Handling().NumberOfGears + 1);
        EXPECT_NEAR(car.Speed() * KilometresPerHour, car.Handling().MaxSpeedForward,
                    car.Handling().MaxSpeedForward * 0.02f);
        EXPECT_NEAR(car.Object().Position().x, 0.0f, 5.0f);

        CommonVehicleHandling fewerGears = car.Handling();
        fewerGears.NumberOfGears = 3;
        car.SetHandling(fewerGears);
        // No frame runs in between, so a car in a higher gear has to drop to third within
        // SetHandling.
        EXPECT_EQ(physics.Transmission()->Gear(), 3);
        Pools::Vehicles().Remove(car.ID);
    }
}

TEST_F(DrivingTest, ThePedalsBrakeReverseAndSwapAndTheHandbrakeSlidesTheTail)
{
    Automobile& car = Spawn(Fleet::Saloon);
    const WheeledVehiclePhysics& physics = car.Physics();
    TakeWheel(car);
    Press(Key::W);
    ASSERT_TRUE(RunUntil([&] { return physics.Speed() > 100.0f; }));

    Press(Key::D);
    RunSeconds(0.15f);
    EXPECT_NEAR(car.SteerAngle(), 5.7f, 0.3f) << "the lock shrinks with the speed";
    Release(Key::D);
    Release(Key::W);
    Press(Key::S);
    // Marks where braking starts, to measure the stopping distance from a speed of about 100.
    const Vec3 braking = car.Object().Position();
    ASSERT_TRUE(RunUntil([&] { return physics.Speed() < 0.0f; }));
    EXPECT_NEAR(glm::distance(braking, car.Object().Position()), 27.0f, 5.0f);
    // S is still held: the key that braked now drives the car backwards up to its reverse limit.
    RunSeconds(8.0f);
    EXPECT_NEAR(physics.Speed(), -50.0f, 2.0f);

    Release(Key::S);
    Press(Key::W);
    // The car is still reversing, so W has to stop it before it can gain speed forwards.
    ASSERT_TRUE(RunUntil([&] { return physics.Speed() > 60.0f; }, 10.0f));
    Press(Key::A);
    Press(Key::Space);
    RunSeconds(1.0f);
    // W is still down; the handbrake has to cut the throttle.
    EXPECT_EQ(physics.ThrottleInput, 0.0f);
    // The nose points well to the left of the actual path, so the tail is sliding.
    EXPECT_GT(Math::SignedAngle(car.Object().Forward(), car.Velocity(), Axis::Up), 10.0f);
    for (const WheelPhysics* wheel : physics.Wheels)
        EXPECT_EQ(std::abs(wheel->AngularVelocity()) < 1.0f, wheel->PositionRatio == 0.0f);

    // W, A and Space are still held, so the car has to let go of them when its input is switched
    // off.
    car.SetUseInput(false);
    EXPECT_FALSE(car.IsBrake());
    EXPECT_TRUE(RunUntil([&] { return physics.IsSleeping(); }));
    EXPECT_GT(car.Object().Up().y, 0.99f);
}

TEST_F(DrivingTest, ParkedCarsStayStillOnASlopeUntilSomethingHitsThem)
{
    const Quat tilt = Math::FromEuler(-12.0f, 0.0f, 6.0f);
    m_Ground.Object().SetRotation(tilt);
    std::vector<Automobile*> cars;
    for (const Sandbox::FleetVehicle& model : Cars) {
        // Turning the offset by the tilt keeps each spot on the slope. The cars stand 10 m apart
        // and face 0, 50 and 100 degrees, so that they try different directions downhill.
        const Vec3 spot = tilt * Vec3(10.0f * static_cast<float>(cars.size()), 0.0f, 0.0f);
        cars.push_back(&Spawn(model, spot, 50.0f * static_cast<float>(cars.size())));
    }
    RunSeconds(8.0f);

    std::vector<Vec3> parked;
    parked.reserve(cars.size());
    for (const Automobile* car : cars)
        parked.push_back(car->Object().Position());
    // Sixty seconds, in which a car may creep no more than a centimetre.
    RunFrames(2000, 0.03f);
    for (std::size_t i = 0; i < cars.size(); ++i) {
        EXPECT_THAT(cars[i]->Object().Position(), IsNear(parked[i], 0.01f)) << Cars[i].Name;
        EXPECT_TRUE(cars[i]->Physics().IsGrounded());
        EXPECT_TRUE(cars[i]->Physics().IsSleeping());
    }

    // From 2 m away at 12 m/s the crate arrives in about 0.17 s, well within the half second
    // allowed below.
    RigidBody& boulder = AddCrate(parked[0] + Axis::Left * 2.0f);
    boulder.SetMass(1000.0f);
    boulder.SetVelocity(Axis::Right * 12.0f);
    EXPECT_TRUE(RunUntil([&] { return !cars[0]->Physics().IsSleeping(); }, 0.5f));
    RunSeconds(2.0f);
    EXPECT_GT(glm::distance(cars[0]->Object().Position(), parked[0]), 0.3f);
    EXPECT_TRUE(cars[0]->Physics().IsGrounded());
}

TEST_F(DrivingTest, WheelsFeelTheSurfaceAndNotTriggers)
{
    auto ice = std::make_shared<Configs::GroundMaterial>();
    ice->Grip = 0.05f;
    // The ice lies a centimetre above the ground, so that the wheels meet it first.
    AddMeshGround({0.0f, 0.01f, 25.0f}, 30.0f).Object().AddComponent<Data::GroundMaterialPreset>().GroundMaterial = ice;
    // A trigger covers the start. The wheel's centre has to settle at one radius above the ground,
    // not on top of this block.
    AddBlock({}, {50.0f, 0.4f, 50.0f}).SetTrigger(true);

    Automobile& car = Spawn(Fleet::Sports);
    WheelPhysics& wheel = *car.Physics().DriveWheels().front();
    RunSeconds(2.0f);
    EXPECT_NEAR(wheel.VisualTransform->Position().y, wheel.Radius, 0.01f);
    std::vector<float> grips;
    // Subscribed after the car has settled, so the list starts with the first change on the way.
    const Subscription listener = wheel.OnGroundMaterialChanged.Subscribe(
        [&](const auto& /*old*/, const auto& now) { grips.push_back(now->Grip); });

    TakeWheel(car);
    Press(Key::W);
    ASSERT_TRUE(RunUntil([&] { return car.Object().Position().z > 30.0f; }));
    // At z = 30 the car is on the ice and its wheels spin; past 80 they must grip again.
    EXPECT_GT(wheel.CombinedTireSlip, 5.0f);
    ASSERT_TRUE(RunUntil([&] { return car.Object().Position().z > 80.0f; }));
    EXPECT_LT(wheel.CombinedTireSlip, 1.0f);
    // One entry for driving onto the ice and one for leaving it, not one for each frame.
    EXPECT_THAT(grips, testing::ElementsAre(0.05f, 1.0f));
}

TEST_F(DrivingTest, NoCarPassesAThinWallAtTopSpeed)
{
    // A ground mesh turned upright makes a wall without thickness at z = 12, so a car that steps
    // over it is not pushed back.
    AddMeshGround({0.0f, 0.0f, 12.0f}, 400.0f).Object().SetEulerAngles({-90.0f, 0.0f, 0.0f});
    float shortestStep = Time::FixedDelta();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const bool isSideways = attempt % 2 == 1;
        // Each attempt starts 0.031 m further back, so the wall is met at different points within
        // a physics step.
        Automobile& car = Spawn(Cars[static_cast<std::size_t>(attempt) % Cars.size()],
                                Axis::Back * (0.031f * static_cast<float>(attempt)), isSideways ? 90.0f : 0.0f);
        // Input is on for attempts 0 and 1 of each four, while every odd one is sideways, so four
        // attempts cover each pairing.
        car.SetUseInput(attempt % 4 < 2);
        car.Body().SetVelocity(Axis::Forward * (car.Handling().MaxSpeedForward / KilometresPerHour));
        for (int frame = 0; frame < 150; ++frame) {
            RunFrames();
            shortestStep = std::min(shortestStep, Time::FixedDelta());
            ASSERT_LT(car.Body().WorldCenterOfMass().z, 12.0f) << attempt;
            ASSERT_GT(car.Body().WorldCenterOfMass().y, 0.0f) << attempt;
        }
        Pools::Vehicles().Remove(car.ID);
    }
    // A car at 50 m/s covers 1.5 m in a step of 0.03 s but 0.5 m in one of 0.01 s. The step must
    // have shrunk during the runs and be back to normal once the last car is gone.
    EXPECT_EQ(shortestStep, 0.01f);
    EXPECT_EQ(Time::FixedDelta(), 0.03f);
}

TEST_F(DrivingTest, NoHandlingBreaksThePhysics)
{
    Automobile& car = Spawn(Fleet::Saloon);
    // A copy, which each trial starts from and the car gets back at the end.
    const CommonVehicleHandling sound = car.Handling();
    TakeWheel(car);
    Press(Key::W);
    Press(Key::D);
    using Record = CommonVehicleHandling;
    for (const auto field :
         {&Record::Mass, &Record::TractionMultiplier, &Record::TractionBias, &Record::MaxGearVelocity,
          &Record::MaxSpeedForward, &Record::EngineAcceleration, &Record::BrakeDeceleration, &Record::SteeringLock,
          &Record::SuspensionForceLevel, &Record::SuspensionUpperLimit, &Record::SuspensionLowerLimit,
          &Record::SuspensionBiasBetweenFrontAndRear}) {
        // Twelve fields with four values each make 48 trials, in which one field and the number of
        // gears are extreme.
        for (const float value : {0.0f, -1.0f, 1e30f, std::nanf("")}) {
            Record handling = sound;
            handling.*field = value;
            // Casting 1e30 or NaN straight to int is undefined in C++, so the value goes through
            // TruncateToInt.
            handling.NumberOfGears = Math::TruncateToInt(value);
            car.SetHandling(handling);
            RunSeconds(0.6f);
            for (const WheelPhysics* wheel : car.Physics().Wheels)
                ASSERT_TRUE(Math::IsFinite(wheel->VisualTransform->Position()) &&
                            Math::IsFinite(wheel->VisualTransform->Rotation()))
                    << handling.ToString();
            // Puts the car back 1 m above the origin, so that one trial's flight does not spoil
            // the next.
            car.Object().SetPose(Axis::Up, {});
            car.Body().SetVelocity({});
        }
    }

    Release(Key::D);
    car.SetHandling(sound);
    car.Body().SetAngularVelocity({});
    // W is still held, so with its own handling back the car must pull away again.
    EXPECT_TRUE(RunUntil([&] { return car.Speed() > 20.0f; }, 10.0f)) << "it recovers";
}

/// A crowd of cars that weave into each other.
class Rally : public VehicleFixture {
public:
    // Good for one call on each object, since Drive tears the scene down at the end.
    std::vector<Vec3> FinalPositions()
    {
        std::vector<Automobile*> cars;
        cars.reserve(30);
        // Rows of six, 9 m apart: car 13 stands at x = 9, z = 18, as 13 % 6 is 1 and 13 / 6 is 2.
        for (int i = 0; i < 30; ++i)
            cars.push_back(&Spawn(Cars[static_cast<std::size_t>(i) % Cars.size()], Vec3(i % 6, 0, i / 6) * 9.0f));
        return Drive(cars);
    }

private:
    std::vector<Vec3> Drive(const std::vector<Automobile*>& cars)
    {
        for (int step = 0; step < 300; ++step) {
            for (Automobile* car : cars) {
                car->Physics().ThrottleInput = 1.0f;
                // The id sets how quickly a car weaves, so that paths cross. Two runs can only
                // match if their cars get the same ids.
                car->Physics().SteerInput = std::sin(static_cast<float>(step * car->ID) * 0.003f);
            }
            RunFrames(1, 0.03f);
        }

        std::vector<Vec3> positions;
        positions.reserve(cars.size());
        // Positions are copied out before the teardown, after which the car pointers must not be
        // used.
        for (const Automobile* car : cars)
            positions.push_back(car->Body().Position());
        // GoogleTest calls TearDown only for tests it runs itself; this object is built by hand.
        TearDown();
        return positions;
    }

    // The base class leaves TestBody pure virtual, so without this the class could not be created
    // directly.
    void TestBody() override {}
};

TEST(RallyTest, OneWorkerAndEightGiveTheSamePositions)
{
    // The setting is static, so it has to be in place before the Rally is built, and it is set to
    // 0 afterwards for the tests that follow.
    RuntimeFixture::JobThreads = 1;
    const std::vector<Vec3> alone = Rally().FinalPositions();
    RuntimeFixture::JobThreads = 8;
    const std::vector<Vec3> together = Rally().FinalPositions();
    RuntimeFixture::JobThreads = 0;
    // Compared exactly, without a tolerance: even a rounding difference from another order of work
    // fails.
    EXPECT_EQ(alone, together);
    // The first car started at the origin, so this shows that the crowd really drove and did not
    // match by standing still.
    EXPECT_GT(glm::length(alone.front()), 5.0f);
}

} // namespace
} // namespace Quarro::Testing
