/*
 * Checks the flight formulas as plain numbers, with no scene or physics world. HelicopterLift and
 * AirplaneInput carry state from step to step, so the rows of their tables build on each other and
 * must keep their order. Airframe is constant here: Meet turns a velocity and rotation into an
 * Airflow, from which lift, drag and torque are computed, so its rows stand alone.
 */
#include "client/vehicles/aircraft/airplane/Airframe.h"
#include "client/vehicles/aircraft/airplane/AirplaneInput.h"
#include "client/vehicles/aircraft/helicopter/HelicopterLift.h"
#include "tests/support/Matchers.h"

namespace Quarro::Testing {
namespace {

using namespace Skyvane;
using Vehicles::HelicopterLift;

constexpr float Step = 0.03f;

TEST(HelicopterLiftTest, TheLiftSettlesOnWhatTheEngineTheGroundAndThePilotAskFor)
{
    struct Case {
        const char* Name;
        HelicopterLift::Conditions Conditions;
        float Lift;
        float RotorSpeed;
    };
    // Each begins where the last ended.
    const Case cases[] = {
        {"idling", {true, true, 0.0f}, 5886.0f, 0.6f},
        {"lifting off", {true, true, 1.0f}, 11410.0f, 1.0f},
        {"descending", {true, false, -1.0f}, 8210.0f, 1.0f},
        {"left alone", {true, false, 0.0f, -0.5f}, 8829.0f, 1.0f},
        {"left alone and sinking fast", {true, false, 0.0f, -1.5f}, 9810.0f, 1.0f},
        {"within the dead band of its weight", {true, false, 0.0f, -0.5f}, 9810.0f, 1.0f},
        {"climbing", {true, false, 1.0f}, 11410.0f, 1.0f},
        {"stopped", {false, false, 1.0f}, 0.0f, 0.0f},
    };

    HelicopterLift lift;
    lift.AdditionalLiftThrust = 1600.0f;
    lift.acceleratingTime = 1.0f;
    // A mass of 1000 weighs 9810, from which the expected lifts follow. Idling is 0.6 of it, 5886;
    // the additional 1600 gives 11410 going up and 8210 going down; a slow sink left alone gives
    // 0.9 of it, 8829. The dead band row repeats those last conditions but starts from 9810 and
    // stays there.
    lift.Carry(1000.0f);
    for (const Case& wanted : cases) {
        SCOPED_TRACE(wanted.Name);
        // A thousand steps of 0.03 s give each row 30 s to settle.
        for (int step = 0; step < 1000; ++step)
            lift.Step(wanted.Conditions, Step);
        EXPECT_NEAR(lift.CurrentLift(), wanted.Lift, 10.0f);
        EXPECT_NEAR(lift.RotorSpeed(), wanted.RotorSpeed, 0.001f);
    }

    // The stopped row left lift and rotor at zero. The loop ends at 5395.5, short of the idling
    // lift, so the rotor must still be below its idle speed of 0.6.
    while (lift.CurrentLift() < 0.55f * 9810.0f) {
        lift.Step({true, true, 1.0f}, Step);
        ASSERT_LT(lift.RotorSpeed(), 0.6f) << "a cold rotor idles whatever the pilot asks";
    }
}

TEST(AirframeTest, LiftAndDragFollowTheSpeedAlongTheNose)
{
    struct Case {
        Vec3 Velocity;
        int Flaps;
        float Lift;
        float Drag;
    };
    // The drags fit 0.25 + 0.5 * n + 0.005 * flaps, where n is the forward speed over 50 m/s, held
    // between 0 and 1. At 12.5 m/s that is 0.375; at 80 m/s with flaps 3 it is 0.765. Flying
    // backwards counts as n = 0, and the sinking part of a velocity is left out.
    const Case cases[] = {
        {{}, 3, 0.0f, 0.265f},           {{0, 0, -20}, 0, 0.0f, 0.25f},   {{0, 0, 12.5f}, 0, 78.125f, 0.375f},
        {{0, -25, 25}, 0, 125.0f, 0.5f}, {{0, 0, 80}, 3, 600.0f, 0.765f},
    };

    const Airframe airframe{.maxMPH = 50.0f * metersToMiles};
    for (const Case& wanted : cases) {
        SCOPED_TRACE(testing::PrintToString(wanted.Velocity));
        const Airflow airflow = airframe.Meet(wanted.Velocity, {}, 50.0f);
        EXPECT_NEAR(airframe.Lift(airflow, {.flaps = wanted.Flaps}), wanted.Lift, 0.01f);
        EXPECT_NEAR(airframe.Drag(airflow, {.flaps = wanted.Flaps}), wanted.Drag, 1e-4f);
    }
    EXPECT_FLOAT_EQ(airframe.GroundEffect(1.0f, 7.5f), 100.0f);
    // A top speed of zero must give 0, not the infinity of a plain division.
    EXPECT_EQ(Airframe{.maxMPH = 0.0f}.Meet({0, 0, 10}, {}, 0.0f).normalizedMPH, 0.0f);
}

TEST(AirframeTest, TheControlsNeedSpeedButABankTurnsTheNoseWithout)
{
    const Airframe airframe{.maxMPH = 50.0f * metersToMiles, .pitchSpeed = 600.0f, .yawSpeed = 200.0f};
    const AirplaneInput full{.pitch = 1.0f, .roll = 1.0f, .yaw = 1.0f};
    // 25 m/s is half the top speed, so full pitch gives half of 600 and full yaw half of 200, the
    // latter negative about y.
    EXPECT_THAT(airframe.Torque(airframe.Meet({0, 0, 25}, {}, 50.0f), full), IsNear(Vec3(300, -100, 500), 0.01f));

    // At a standstill the full input adds nothing. The yaw grows evenly with the bank, 1000 at 90
    // degrees: 45 gives 500 and -81 gives -900. The heading of 70 must not matter.
    for (const auto& [rightWingDown, yaw] : {std::pair{0.0f, 0.0f}, {45.0f, 500.0f}, {-81.0f, -900.0f}}) {
        const Airflow airflow = airframe.Meet({}, Math::FromEuler(0.0f, 70.0f, -rightWingDown), 50.0f);
        EXPECT_THAT(airframe.Torque(airflow, full), IsNear(Vec3(0, yaw, 0), 0.01f));
    }
}

TEST(AirplaneInputTest, TheLeverStaysWhereItIsLeftButCreepsBackToThreeQuarters)
{
    struct Case {
        float Push;
        int Seconds;
        float Lever;
    };
    AirplaneInput input;
    // The lever moves 0.1 a second: five seconds of push take it from 0 to 0.5, and nine more stop
    // at 1. Released at 0.5 it stays, but from 1 it sinks to 0.9 in a second and comes to rest at
    // 0.75.
    for (const Case& wanted : {Case{-1, 2, 0}, {1, 5, 0.5f}, {0, 9, 0.5f}, {1, 9, 1}, {0, 1, 0.9f}, {0, 9, 0.75f}}) {
        input.throttle = wanted.Push;
        for (int frame = 0; frame < wanted.Seconds * 100; ++frame)
            input.ApplyStickyThrottle(0.01f);
        EXPECT_NEAR(input.stickyThrottle, wanted.Lever, 0.002f);
    }
}

} // namespace
} // namespace Quarro::Testing
