/*
 * Checks the formulas for engine, gears, balance and tyres with plain numbers and no scene. The
 * tyre tests feed a made-up contact and demand to a tyre through one helper, which sets the frame
 * of the contact before it asks for forces, since the forces are worked out from that frame. Spin
 * carries over from step to step, so a test uses either a new tyre for each case or one tyre for a
 * sequence.
 */
#include "client/vehicles/wheeled/Tire.h"
#include "client/vehicles/wheeled/WheeledVehiclePhysics.h"
#include "tests/support/Matchers.h"

#include <gtest/gtest.h>

namespace Quarro::Testing {
namespace {

using namespace Vehicles;

constexpr float Step = 0.03f;
constexpr float Load = 4000.0f;
constexpr float SprungMass = 400.0f;
constexpr TireDemand Plain{.Radius = 0.4f, .Inertia = 2.0f, .Friction = 1.0f, .CorneringStiffness = 75000.0f};

/// One step of a tyre that faces +z on ground tilted uphill by `slopeDegrees`.
void Roll(Tire& tire, Vec2 velocity, const TireDemand& demand, float slopeDegrees = 0.0f)
{
    // A positive turn about the right axis would lower the front, hence the minus for an uphill
    // slope.
    const Quat tilt = Math::AngleAxis(-slopeDegrees, Axis::Right);
    const TireContact contact{
        true, tilt * Vec3(velocity.x, 0.0f, velocity.y), tilt * Axis::Up, tilt * Axis::Forward, Axis::Right, Load};
    tire.UpdateLocalFrame(contact, SprungMass, -Math::Gravity, Step);
    tire.ComputeTireForces(demand, Step);
}

TireDemand Demand(float force, bool isBraking = false)
{
    TireDemand demand = Plain;
    // Turned into torque, so that cases can be written as force at the ground: 1000 N on a radius
    // of 0.4 m is 400 Nm.
    demand.Torque = force * demand.Radius;
    demand.IsBraking = isBraking;
    return demand;
}

TEST(Drivetrain, GearsAndTorqueFollowTheirCurves)
{
    // Reverse and neutral come first. The forward gears fall from 4 to 1 along a square: the
    // second of five is 1 + 3 * 0.75 * 0.75 = 2.6875. A count below two is raised to two.
    EXPECT_THAT(Transmission::GearRatios(5), testing::ElementsAre(-2.0f, 0.0f, 4.0f, 2.6875f, 1.75f, 1.1875f, 1.0f));
    EXPECT_THAT(Transmission::GearRatios(-7), testing::ElementsAre(-2.0f, 0.0f, 4.0f, 1.0f));

    // 100 kW with the red line at 500 rad/s.
    EXPECT_NEAR(Engine::CalculateGeneratedTorque(100.0f, 0.2f, 1.0f, 100.0f, false), 200.0f, 0.01f);
    // Power grows with speed up to the red line, so the torque stays level: 80 kW at 400 rad/s is
    // 200 Nm, just as 20 kW at 100 rad/s is.
    EXPECT_NEAR(Engine::CalculateGeneratedTorque(400.0f, 0.8f, 1.0f, 100.0f, false), 200.0f, 0.01f);
    EXPECT_NEAR(Engine::CalculateGeneratedTorque(400.0f, 0.8f, 0.0f, 100.0f, false), -35.0f, 0.01f);
    EXPECT_NEAR(Engine::CalculateGeneratedTorque(400.0f, 0.8f, 0.0f, 100.0f, true), -8.75f, 0.01f);
    // Speeds below 1 rad/s count as 1, so the division can neither blow up near standstill nor
    // change sign: 2000 W / 1.
    EXPECT_EQ(Engine::PowerToTorque(-0.5f, 2.0f), 2000.0f);
}

TEST(Balance, SharesOrRampsAValueBetweenTheAxles)
{
    // Sharing keeps the mean at 100, as 140 and 60 show. The ramp caps the stronger axle at the
    // full value and lowers only the other.
    EXPECT_FLOAT_EQ(WheeledVehiclePhysics::GetBalancedValue(100.0f, 0.7f, 1.0f), 140.0f);
    EXPECT_FLOAT_EQ(WheeledVehiclePhysics::GetBalancedValue(100.0f, 0.7f, 0.0f), 60.0f);
    EXPECT_FLOAT_EQ(WheeledVehiclePhysics::GetRampBalancedValue(100.0f, 0.7f, 1.0f), 100.0f);
    EXPECT_FLOAT_EQ(WheeledVehiclePhysics::GetRampBalancedValue(100.0f, 0.7f, 0.0f), 60.0f);
}

TEST(Tire, GivesWhatIsAskedWithinItsGripCircle)
{
    struct Case {
        const char* Name;
        Vec2 Velocity;
        TireDemand Asked;
        float Slope;
        Vec2 Force;
    };

    TireDemand controlled = Demand(9000.0f);
    controlled.TractionControl = true;
    // The load is the force square to the slope, so the pull downhill is load times tangent, about
    // 1456 N.
    const float holding = Load * std::tan(glm::radians(20.0f));
    // Worked by hand: a slip of 0.2 / 20 = 0.01 rad times 75000 gives 750 N. At a creep, 400 kg
    // stopped from 0.03 m/s in 0.03 s would need 400 N, and half of that is given. A sliding tyre
    // gives its load times friction, 4000 N. At rest even the lightest brake holds the slope; at 1
    // m/s it gives only the 1 N asked for.
    const std::vector<Case> cases{
        {"at rest", {}, Plain, 0.0f, {}},
        {"driving", {0.0f, 10.0f}, Demand(1000.0f), 0.0f, {0.0f, 1000.0f}},
        {"a small slip angle", {0.2f, 20.0f}, Plain, 0.0f, {-750.0f, 0.0f}},
        {"creeping sideways", {0.03f, 0.0f}, Plain, 0.0f, {-200.0f, 0.0f}},
        {"sliding", {-10.0f, 10.0f}, Plain, 0.0f, {Load, 0.0f}},
        {"braking", {0.0f, -10.0f}, Demand(1500.0f, true), 0.0f, {0.0f, 1500.0f}},
        {"held on a slope", {}, Demand(1.0f, true), 20.0f, {0.0f, holding}},
        {"too fast to be held", {0.0f, -1.0f}, Demand(1.0f, true), 20.0f, {0.0f, 1.0f}},
        {"traction control", {0.0f, 10.0f}, controlled, 0.0f, {0.0f, 0.98f * Load}},
    };
    for (const Case& test : cases) {
        Tire tire;
        Roll(tire, test.Velocity, test.Asked, test.Slope);
        EXPECT_LT(glm::distance(tire.Force(), test.Force), 1.0f)
            << test.Name << ": " << tire.Force().x << ", " << tire.Force().y;
    }
}

TEST(Tire, SpinsUnderTooMuchDriveAndLocksUnderTheHandbrake)
{
    Tire tire;
    for (int step = 0; step < 20; ++step)
        Roll(tire, {0.0f, 4.0f}, Demand(20000.0f));
    // Rolling, plus the largest spin less one step's recovery.
    EXPECT_NEAR(tire.AngularVelocity(), 10.0f + 100.0f - 60.0f, 0.01f);

    Roll(tire, {0.0f, 4.0f}, Demand(100.0f));
    // The 40 rad/s of spin still left are less than the 60 one step can recover, so the wheel is
    // back to pure rolling.
    EXPECT_NEAR(tire.AngularVelocity(), 10.0f, 0.01f);

    TireDemand handBrake = Demand(9000.0f, true);
    handBrake.IsHandBraking = handBrake.BrakeAssist = true;
    Roll(tire, {0.0f, 4.0f}, handBrake);
    // Slower than the rolling 10 rad/s even though brake assist is on, so the handbrake may still
    // make the wheel slip.
    EXPECT_NEAR(tire.AngularVelocity(), 8.0f, 0.01f);
}

} // namespace
} // namespace Quarro::Testing
