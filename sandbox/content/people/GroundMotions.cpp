/*
 * Supplies the clips for standing, walking, running and crouching. Standing and the held crouch
 * are posed by hand, while the moving clips come from Gait::Cycle with different numbers.
 * GroundMotions ties each to its clip name.
 */
#include "sandbox/content/people/Gait.h"
#include "sandbox/content/people/Motions.h"

namespace Quarro::Sandbox::People {

namespace {

/// The weight goes from foot to foot, and the eyes wander.
Motion Idle(const Pose& stance)
{
    const Pose onLeft = stance.Hips(0.968f, 0.01f, -0.022f).Tilt(0, 2, -2).Lean(1, -1, 3);
    // Mirroring swaps the feet and arms too, so the stance must be the same on both sides. The
    // ones passed below are, as they use only StepBoth and Arms; a lopsided one would make the
    // feet trade places.
    const Pose onRight = onLeft.Mirrored();
    return Looped(7.0f, {{0.0f, stance},
                         {0.2f, onLeft.Lean(-1, -1, 3).Look(0, -4)},
                         {0.4f, onLeft.Look(2, -14)},
                         {0.58f, stance.Lean(-1.5f)},
                         {0.8f, onRight.Look(1, 9)}});
}

Gait LightWalk()
{
    // Designated initialisers must follow the order of Gait's fields. Those left out keep the
    // stroll's values, so editing a default alters this walk as well.
    return {.Speed = 1.4f,
            .CycleSeconds = 0.94f,
            .TrackWidth = 0.09f,
            .HipHeight = 0.957f,
            .Bob = 0.016f,
            .Sway = 0.026f,
            .HipTwist = 8.0f,
            .Lean = 0.0f,
            .ArmSwing = 15.0f,
            .ArmSpread = 10.0f};
}

Gait HeavyWalk()
{
    return {.Speed = 1.3f,
            .CycleSeconds = 1.08f,
            .TrackWidth = 0.22f,
            .HipHeight = 0.945f,
            .Sway = 0.03f,
            .Lean = 6.0f,
            .ArmSwing = 14.0f,
            .ArmSpread = 14.0f};
}

} // namespace

Pose Crouching()
{
    // The hips sit 0.12 back, between the flat left foot at 0.14 and the right one at -0.3, which
    // rests on its ball.
    return Pose()
        .Hips(0.5f, -0.12f)
        .Tilt(24, 10)
        .Lean(18, -8)
        .Step(Left, {-0.16f, 0.0f, 0.14f}, 0, -8)
        .Step(Right, {0.15f, 0.0f, -0.3f}, 42, 14)
        .KneesOut(12)
        .Arm(Left, 48, 14, 58, -25)
        .Arm(Right, 34, 14, 66, -25)
        .Grip(0.55f);
}

MotionList GroundMotions()
{
    return {
        {"ped/idle", Idle(Pose())},
        {"ped/idle_light", Idle(Pose().StepBoth({0.085f, 0.0f, -0.01f}, 0, 10))},
        {"ped/idle_heavy", Idle(Pose().StepBoth({0.15f, 0.0f, -0.01f}, 0, 12).Arms(-2, 14, 18, -15))},
        {"ped/walk", Gait().Cycle()},
        {"ped/walk_light", LightWalk().Cycle()},
        {"ped/walk_heavy", HeavyWalk().Cycle()},
        {"ped/run", Gait::Run().Cycle()},
        {"ped/sprint", Gait::Sprint().Cycle()},
        {"ped/weapon_crouch", Held(Crouching())},
        {"ped/guncrouchfwd", Gait::Sneak().Cycle()},
    };
}

} // namespace Quarro::Sandbox::People
