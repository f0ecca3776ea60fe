/*
 * Compares the time of a physics step with 20 and with 200 of the game's cars, and with 200 simple
 * cars on Bullet's own vehicle over the same ground. OurStepSeconds runs the scene's frames and
 * reads StepTimer, while StockStepSeconds steps a Bullet world of its own. Both discard 100 steps,
 * take the median of 200 and check that cars are moving. The game's cars stay from one call to the
 * next, so the smaller count has to be measured first.
 */
#include "benchmarks/support/Figure.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/bullet/TriangleTree.h"
#include "tests/client/vehicles/VehicleFixture.h"

#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <deque>

namespace Quarro::Testing {
namespace {

constexpr int WarmUpSteps = 100;
constexpr int MeasuredSteps = 200;
constexpr float StepSeconds = 0.03f;

/// Far enough apart for each to drive its own circle.
Vec3 StartOf(int car)
{
    // Fills a grid 15 wide and centred on the origin: car 0 starts at (-840, 0, -840) and car 199
    // at (-360, 0, 720).
    return Vec3(car % 15 - 7, 0, car / 15 - 7) * 120.0f;
}

/// Times each fixed step, from before the first hook to after the physics.
class StepTimer final : public Component {
public:
    static constexpr int HookOrder = -1000;

    std::vector<double> Seconds;

    void OnFixedUpdate() override { m_Start = std::chrono::steady_clock::now(); }
    void OnAfterStep() override
    {
        Seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Start).count());
    }

private:
    std::chrono::steady_clock::time_point m_Start;
};

/// A box on four of Bullet's own ray-cast wheels.
struct StockCar {
    static constexpr double Mass = 1400.0;

    StockCar(btDynamicsWorld& world, btVehicleRaycaster& rays, btCollisionShape& shape, Vec3 start)
        : World(world), Body(Mass, nullptr, &shape, {2600.0, 2900.0, 620.0}), Vehicle({}, &Body, &rays)
    {
        Body.setWorldTransform(btTransform(btQuaternion::getIdentity(), {start.x, 1.0, start.z}));
        // Bullet puts slow bodies to sleep, and a sleeping car would make the step look cheaper.
        Body.setActivationState(DISABLE_DEACTIVATION);
        Body.setDamping(0.15, 0.05);
        Vehicle.setCoordinateSystem(0, 1, 2);

        btRaycastVehicle::btVehicleTuning tuning;
        tuning.m_suspensionStiffness = 30.0;
        tuning.m_suspensionCompression = tuning.m_suspensionDamping = 2.5;
        for (int wheel = 0; wheel < 4; ++wheel) {
            const bool isFront = wheel < 2;
            // Wheels 0 and 1 are the front pair, which both steers and drives, and even numbers
            // have negative x: wheel 0 sits at (-0.8, -0.3, 1.35), wheel 3 at (0.8, -0.3, -1.35).
            Vehicle.addWheel({wheel % 2 == 0 ? -0.8 : 0.8, -0.3, isFront ? 1.35 : -1.35}, {0.0, -1.0, 0.0},
                             {-1.0, 0.0, 0.0}, 0.3, 0.33, tuning, isFront);
            Vehicle.setSteeringValue(isFront ? 0.1 : 0.0, wheel);
            Vehicle.applyEngineForce(isFront ? 1500.0 : 0.0, wheel);
        }
        World.addRigidBody(&Body);
        World.addAction(&Vehicle);
    }

    ~StockCar()
    {
        // The world holds plain pointers to both members, so a car must be destroyed while its
        // world still exists.
        World.removeAction(&Vehicle);
        World.removeRigidBody(&Body);
    }

    btDynamicsWorld& World;
    // Declared before the vehicle, which is constructed with a pointer to it.
    btRigidBody Body;
    btRaycastVehicle Vehicle;
};

class VehicleBenchmark : public VehicleFixture {
protected:
    /// Brings the number of cars up to `count`.
    double OurStepSeconds(int count)
    {
        while (std::ssize(m_Cars) < count) {
            Automobile& car = Spawn(Fleet::Saloon, StartOf(static_cast<int>(m_Cars.size())));
            car.Physics().ThrottleInput = 0.6f;
            car.Physics().SteerInput = 0.2f;
            m_Cars.push_back(&car);
        }
        RunFrames(WarmUpSteps, StepSeconds);
        // Drops the readings of the warm-up, so the median covers only the measured steps.
        m_Timer.Seconds.clear();
        RunFrames(MeasuredSteps, StepSeconds);
        // Cars that stand still could make a cheap step, and the figure would then say nothing
        // about driving.
        for (const Automobile* car : m_Cars)
            EXPECT_GT(car->Speed(), 3.0f);
        return Median(m_Timer.Seconds);
    }

    double StockStepSeconds(int count)
    {
        btDefaultCollisionConfiguration configuration;
        btCollisionDispatcher dispatcher(&configuration);
        btDbvtBroadphase broadphase;
        btSequentialImpulseConstraintSolver solver;
        btRigidBody ground(0.0, nullptr, &m_Ground.SharedMesh()->Tree().Shape());
        btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
        world.setForceUpdateAllAabbs(false);
        world.addRigidBody(&ground);

        btDefaultVehicleRaycaster rays(&world);
        btBoxShape shape({0.9, 0.5, 2.2});
        // Bullet keeps the addresses of each car's members, and a deque leaves its elements in
        // place as it grows. Being declared after the world, it is also destroyed before it.
        std::deque<StockCar> cars;
        for (int car = 0; car < count; ++car)
            cars.emplace_back(world, rays, shape, StartOf(car));

        std::vector<double> seconds;
        seconds.reserve(WarmUpSteps + MeasuredSteps);
        // With zero substeps Bullet takes exactly one step of the given length instead of dividing
        // time into its own fixed steps.
        for (int step = 0; step < WarmUpSteps + MeasuredSteps; ++step)
            seconds.push_back(MeasureSeconds([&] { world.stepSimulation(StepSeconds, 0); }));
        EXPECT_GT(cars.back().Body.getLinearVelocity().length(), 3.0);
        return Median({seconds.begin() + WarmUpSteps, seconds.end()});
    }

    StepTimer& m_Timer = SceneObject::Create("Timer").AddComponent<StepTimer>();
    std::vector<Automobile*> m_Cars;
};

TEST_F(VehicleBenchmark, AStepWithTwoHundredDrivenCars)
{
    const double few = OurStepSeconds(20);
    const double many = OurStepSeconds(200);
    const double stock = StockStepSeconds(200);
    ReportFigure("vehicles: a step with 200 cars against Bullet's own vehicle", many / stock, AtMost(1.5), "x");
    // Ten times the cars may cost eleven times as much, so growth has to stay close to linear.
    ReportFigure("vehicles: a step with 200 cars against one with 20", many / few, AtMost(11.0), "x");
}

} // namespace
} // namespace Quarro::Testing
