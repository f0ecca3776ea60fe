/*
 * Builds gesture clips from a few key poses each and pairs them with their clip names. A clip
 * starts from one base pose and derives the others from it, so a change to the base carries
 * through to the rest. Key times are shares of the clip's length. The clips made with Once start
 * from the plain standing pose, while the looped ones list no key at 1.0.
 */
#include "sandbox/content/people/Motions.h"

namespace Quarro::Sandbox::People {

namespace {

Motion Chat()
{
    const Pose explaining = Pose().Arm(Right, 14, 12, 88, 18).Arm(Left, 4, 10, 55).Lean(2, -5).Look(3, 6).Grip(0.15f);
    const Pose shrugging = explaining.Arms(8, 16, 92, 34).Lean(-2).Look(-4, 0, 7);
    // Mirroring the first pose lets the other hand do the talking for the last part of the loop.
    return Looped(3.0f, {{0.0f, explaining},
                         {0.18f, explaining.Arm(Right, 22, 14, 66, 4).Look(8, 2)},
                         {0.42f, shrugging},
                         {0.7f, explaining.Mirrored()}});
}

Motion Carry()
{
    return Held(Pose().Lean(-5).Arms(18, 10, 78, -6).Grip(0.2f));
}

Motion Beckon()
{
    const Pose offering = Pose().Lean(2, 10).Arm(Left, 58, 12, 35).Grip(0.1f);
    // Only the left elbow closes much, from 35 to 112 degrees. The pair is played twice, with the
    // hand drawn in at 0.64 and 1.22 seconds.
    const Pose drawing = offering.Arm(Left, 48, 12, 112, -12);
    return Once(
        1.6f,
        {{0.0f, Pose()}, {0.22f, offering}, {0.4f, drawing}, {0.58f, offering}, {0.76f, drawing}, {1.0f, Pose()}});
}

Motion Wave()
{
    const Pose inwards = Pose().Lean(0, 0, 4).Look(0, 0, -5).Grip(0.0f).Arm(Right, 12, 108, 82, 85);
    // The upper arm barely moves; opening the elbow from 82 to 34 degrees makes the wave.
    const Pose outwards = inwards.Arm(Right, 12, 102, 34, 85);
    return Once(2.0f, {{0.0f, Pose()},
                       {0.22f, inwards},
                       {0.36f, outwards},
                       {0.5f, inwards},
                       {0.64f, outwards},
                       {0.78f, inwards},
                       {1.0f, Pose()}});
}

Motion Cheer()
{
    const Pose low = Pose().Hips(0.86f, -0.03f).Lean(8).Arms(55, 35, 120).Grip(1.0f);
    // The feet pitch up by 32 degrees onto their balls as the hips rise from 0.86 to 1.03.
    const Pose high = low.Hips(1.03f).Lean(-8).Look(-16).Arms(160, 24, 14).StepBoth({0.12f, 0.0f, -0.01f}, 32, 8);
    return Looped(0.9f, {{0.0f, low}, {0.45f, high}});
}

Motion Dance()
{
    const Pose middle =
        Pose().StepBoth({0.2f, 0.0f, 0.0f}, 0, 14).KneesOut(14).Hips(0.86f).Arms(15, 25, 100).Grip(0.9f);
    const Pose left = middle.Hips(0.92f, 0.0f, -0.1f)
                          .Tilt(0, 16, -8)
                          .Lean(4, -30, 14)
                          .Look(0, -14, 6)
                          .Step(Right, {0.2f, 0.0f, 0.0f}, 28, 14)
                          .Arm(Right, 128, 20, 30)
                          .Arm(Left, -22, 28, 92);
    // The middle pose is the same on both sides, so the sway can pass through it both ways, a step
    // every 0.275 seconds.
    return Looped(1.1f, {{0.0f, middle}, {0.25f, left}, {0.5f, middle}, {0.75f, left.Mirrored()}});
}

Motion SitDown()
{
    const Pose planted = Pose().KneesOut(14);
    const Pose squatting = planted.Hips(0.45f, -0.22f).Tilt(22).Lean(24).Arms(55, 15, 30);
    const Pose seated =
        planted.Hips(0.15f, -0.55f).Tilt(-22).Lean(34).Arms(45, 22, 40, -35).ReachBoth({0.14f, 0.5f, -0.12f});
    // Ends seated rather than back in Pose(), so the clip doesn't stand the person up again.
    return Once(1.5f, {{0.0f, Pose()}, {0.5f, squatting}, {1.0f, seated}});
}

} // namespace

MotionList GestureMotions()
{
    return {
        {"ped/idle_chat", Chat()},   {"carry/crry_prtial", Carry()}, {"ghands/gsign3lh", Beckon()},
        {"gestures/wave", Wave()},   {"gestures/cheer", Cheer()},    {"gestures/dance", Dance()},
        {"gestures/sit", SitDown()},
    };
}

} // namespace Quarro::Sandbox::People
