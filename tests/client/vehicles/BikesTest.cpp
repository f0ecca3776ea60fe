/*
 * Rides the motorbike, bicycle and quad on simulated physics and checks lean, steering, moving
 * parts and sound. A test spawns a vehicle, lets it settle, takes its wheel and then holds keys,
 * which stay down until released and so carry over into later steps. The last two tests widen this
 * to models that lack their named parts and to a long random ride that includes cars.
 */
#include "client/vehicles/bikes/Bicycle.h"
#include "client/vehicles/bikes/Motorbike.h"
#include "client/vehicles/bikes/Quad.h"
#include "client/vehicles/wheeled/WheelPhysics.h"
#include "client/world/definitions/VehicleDefinition.h"
#include "engine/sound/AudioSource.h"
#include "tests/client/vehicles/VehicleFixture.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <random>

namespace Quarro::Testing {
namespace {

using namespace Vehicles;
using namespace Vehicles::Controllers;
using BikesTest = VehicleFixture;

TEST_F(BikesTest, AMotorbikeStandsUpAndLeansIntoBendsByItsSpeed)
{
    auto& bike = Spawn<Motorbike>(Fleet::Motorbike);
    // Starts 25 degrees over, with nobody riding, so the bike has to right itself before it falls
    // asleep.
    bike.Body().SetRotation(Math::FromEuler(0.0f, 0.0f, 25.0f));
    ASSERT_TRUE(RunUntil([&] { return bike.Physics().IsSleeping(); }));
    EXPECT_NEAR(bike.LeanAngle(), 0.0f, 1.0f);

    TakeWheel(bike);
    Press(Key::A);
    RunSeconds(1.0f);
    const SceneObject& handlebars = *bike.Object().FindInTree("handlebars");
    // The bike is at rest, so the bars should reach the full lock; the angle between them and the
    // frame is the steering angle.
    EXPECT_NEAR(Math::Angle(handlebars.Rotation(), bike.Object().Rotation()), bike.MaxSteerAngle(), 1.0f);
    Release(Key::A);

    Press(Key::W);
    ASSERT_TRUE(RunUntil([&] { return bike.Physics().Speed() > 120.0f; }));
    // The sign makes one check serve both bends: lean and turn rate must both point to the side of
    // the key. The second bend starts from a full lean the other way, which the four seconds also
    // have to cover.
    for (const auto& [key, side] : {std::pair(Key::D, 1.0f), std::pair(Key::A, -1.0f)}) {
        Press(key);
        RunSeconds(4.0f);
        EXPECT_NEAR(bike.LeanAngle(), side * Bike::MaxLeanAngle, 2.0f);
        EXPECT_GT(bike.Body().AngularVelocity().y * side, 0.3f);
        Release(key);
    }
    // W is still held, so the bike has to come upright while riding on.
    RunSeconds(3.0f);
    EXPECT_NEAR(bike.LeanAngle(), 0.0f, 2.0f);

    // The mudguard has to follow the front wheel as it is drawn.
    const Vec3 frontHub = bike.Physics().Wheels.front()->VisualTransform->Position();
    EXPECT_THAT(bike.Object().FindInTree("mudguard")->Position(), IsNear(frontHub));
}

TEST_F(BikesTest, ABicycleNeedsNoEngineAndIsNotPedalledInASteepLean)
{
    auto& bicycle = Spawn<Bicycle>(Fleet::Bicycle);
    const AudioSource& rolling = *bicycle.Object().Find("Sound")->GetComponent<AudioSource>();
    RunSeconds(2.0f);
    EXPECT_NEAR(bicycle.Object().Position().y, Fleet::Bicycle.OriginHeight, 0.02f);
    // The rolling sound must be silent at a standstill.
    EXPECT_NEAR(rolling.Volume, 0.0f, 0.001f);

    TakeWheel(bicycle);
    Press(Key::W);
    ASSERT_TRUE(RunUntil([&] { return bicycle.Physics().Speed() > 49.0f; }));
    EXPECT_TRUE(rolling.Clip());
    EXPECT_EQ(rolling.Volume, 0.6f);
    const float crank = bicycle.GetPedalsAnimationTime() * 360.0f;
    RunFrames(3);
    // The animation time is a fraction of a turn. DeltaAngle copes with the wrap: from 358 to 2.9
    // degrees is 4.9, not -355.1.
    EXPECT_NEAR(Math::DeltaAngle(crank, bicycle.GetPedalsAnimationTime() * 360.0f), 4.9f, 0.2f);
    // The crank turns but the pedal stays level with the frame.
    EXPECT_THAT(bicycle.Object().FindInTree("pedal_l")->Up(), IsNear(bicycle.Object().Up()));

    Press(Key::D);
    // W stays down through the bend, so the pedals stop because of the lean and not for want of
    // input.
    ASSERT_TRUE(RunUntil([&] { return bicycle.LeanAngle() > 17.0f; }, 3.0f));
    const float resting = bicycle.GetPedalsAnimationTime();
    RunFrames(6);
    // Compared exactly: over six frames the pedals must not move at all.
    EXPECT_EQ(bicycle.GetPedalsAnimationTime(), resting);
    EXPECT_FALSE(bicycle.Physics().DriveWheels().front()->CanDrive);
}

TEST_F(BikesTest, AQuadsAxlesFollowItsWheelsOverABump)
{
    auto& quad = Spawn<Quad>(Fleet::Quad);
    // A forward limit of 100 would allow 25 in reverse.
    EXPECT_FLOAT_EQ(quad.Physics().MaxSpeedReverse, quad.Handling().MaxSpeedForward / 4.0f);
    const SceneObject& axle = *quad.Object().FindInTree("rear_axle");
    RunSeconds(2.0f);
    for (const char* part : {"rear_axle", "suspension_lf", "suspension_rf"})
        EXPECT_LT(Math::Angle(quad.Object().FindInTree(part)->LocalRotation(), Quat()), 3.0f) << part;

    const Vec3 rearRight = quad.Object().Find("Physics Wheels/wheel_rb_dummy")->Position();
    AddBlock({rearRight.x, 0.0f, rearRight.z}, {0.3f, 0.24f, 0.3f});
    // After two seconds at rest the quad may be asleep, and a sleeping body would not react to the
    // new block.
    quad.Body().WakeUp();
    RunSeconds(2.0f);
    // The wheel names occur under both "Physics Wheels" and "Frames", so the search starts at
    // "Frames" to get the right ones.
    const auto hub = [&](const char* name) { return quad.Object().Find("Frames")->FindInTree(name)->Position(); };
    // The axle has to lie along the line from the left hub to the right one, which the block has
    // raised.
    EXPECT_THAT(axle.Right(), IsNear(glm::normalize(hub("wheel_rb_dummy") - hub("wheel_lb_dummy")), 0.01f));
    EXPECT_GT(axle.Right().y, quad.Object().Right().y + 0.02f);
}

TEST_F(BikesTest, AModelWithoutItsNamedPartsWarnsOnceAndStillRides)
{
    const auto wheel = [](float x, float z) {
        // The pair of 0.7071 is a quarter turn about z, which lays the mesh's y axis across the
        // vehicle. Doubled braces are fmt escapes.
        return fmt::format(
            R"({{"mesh": 0, "translation": [{}, -0.3, {}], "scale": [0.6, 1, 0.6], "rotation": [0, 0, 0.7071, 0.7071]}})",
            x, z);
    };
    // This JSON stops inside the open "transforms" list; the wheels string closes it and adds the
    // four nodes. What is put between them is the only difference between the two templates.
    const std::string root =
        R"({"children": [1, 2, 3, 4], "extras": {"components": [{"type": "BoxCollider", "size": [0.4, 0.4, 1.5]}, {"type": "VehicleModelData", "transforms": [)";
    const std::string wheels = fmt::format("]}}]}}}}, {}, {}, {}, {}]", wheel(0.0f, 0.7f), wheel(0.0f, -0.7f),
                                           wheel(0.5f, 0.0f), wheel(-0.5f, 0.0f));
    // Node 0 is the root, so transforms 1 and 2 are the wheels at z = 0.7 and z = -0.7. The pair
    // at the sides stays unnamed.
    m_Content.AddTemplate(
        "plain",
        "[" + root + R"({"type": "FrontWheel", "transform": 1}, {"type": "RearWheel", "transform": 2})" + wheels);
    m_Content.AddTemplate("bare", "[" + root + wheels);

    Press(Key::W);
    for (const Sandbox::FleetVehicle& model : {Fleet::Motorbike, Fleet::Bicycle, Fleet::Quad}) {
        for (const std::string_view address : {"plain", "bare"}) {
            SCOPED_TRACE(fmt::format("{} as {}", address, model.Name));
            // The definition has to change before the spawn that reads it.
            Definitions::DefinitionDatabase::Get(model.Id)->PrefabAssetPath = address;
            // Cleared for each vehicle, so the count below covers one spawn and one ride.
            m_Log.Clear();
            auto& vehicle = Spawn<WheeledVehicle>(model);
            TakeWheel(vehicle);
            RunSeconds(2.0f);
            EXPECT_EQ(m_Log.Count("lacks"), 1);
            // With its front and rear wheel named the vehicle must move off; without them it must
            // stay put, yet log no failure.
            EXPECT_EQ(vehicle.Speed() > 2.0f, address == "plain");
            EXPECT_THAT(m_Log.Failures(), testing::IsEmpty());
            Pools::Vehicles().Remove(vehicle.ID);
        }
    }
}

TEST_F(BikesTest, TenMinutesOfRandomRidingAndCrashingStayFiniteAndAboveGround)
{
    // The fixed seed makes a failed ride repeatable.
    std::mt19937 random(5);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    for (int i = 0; i < 60; ++i) {
        Collider& obstacle =
            AddMeshBlock({between(-60.0f, 60.0f), 0.0f, between(10.0f, 90.0f)}, {8.0f, between(0.3f, 4.0f), 8.0f});
        // The tilt of up to 25 degrees turns blocks into ramps.
        obstacle.Object().SetEulerAngles({between(0.0f, 25.0f), between(0.0f, 360.0f), 0.0f});
    }

    std::vector<WheeledVehicle*> vehicles;
    for (const Sandbox::FleetVehicle& model :
         {Fleet::Motorbike, Fleet::Bicycle, Fleet::Quad, Fleet::Sports, Fleet::Truck}) {
        // The size is read before the vehicle is added, which puts them at x = 0, 5, 10, 15 and
        // 20.
        vehicles.push_back(&Spawn<WheeledVehicle>(model, Axis::Right * 5.0f * static_cast<float>(vehicles.size())));
        // Each vehicle listens to the same keyboard, so one set of keys rides all five.
        TakeWheel(*vehicles.back());
    }

    for (int second = 0; second < 600; ++second) {
        for (const auto& [key, chance] :
             {std::pair(Key::W, 0.8f), {Key::S, 0.1f}, {Key::A, 0.2f}, {Key::D, 0.2f}, {Key::Space, 0.05f}})
            between(0.0f, 1.0f) < chance ? Press(key) : Release(key);
        // Twenty frames of 0.05 s make one second, and 600 rounds make the ten minutes.
        RunFrames(20, 0.05f);

        for (std::size_t i = 0; i < vehicles.size(); ++i) {
            SceneObject& object = vehicles[i]->Object();
            bool isFinite = true;
            // Goes through the whole tree, since a wheel or other part can go bad while the root
            // is still finite.
            object.ForEachInTree([&](const SceneObject& part) {
                isFinite = isFinite && Math::IsFinite(part.Position()) && Math::IsFinite(part.Rotation());
            });
            ASSERT_TRUE(isFinite) << object.Name() << " at " << second;
            ASSERT_GT(vehicles[i]->Body().WorldCenterOfMass().y, -0.1f) << object.Name() << " at " << second;
            // At seconds 14, 29 and so on the vehicles return to their starting places, 2 m up, so
            // that none spends the rest of the test far away or overturned.
            if (second % 15 == 14) {
                object.SetPose({5.0f * static_cast<float>(i), 2.0f, 0.0f}, {});
                vehicles[i]->Body().SetVelocity({});
            }
        }
    }
}

} // namespace
} // namespace Quarro::Testing
