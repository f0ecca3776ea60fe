#include "sandbox/content/people/Motions.h"

namespace Quarro::Sandbox::People {

namespace {

// The game hangs a climber this far from the wall, with the root this far below the edge.
constexpr float WallAhead = 0.2f;
constexpr float HangingDepth = 2.1f;
constexpr float ProppedDepth = 0.9f;
/// Gravity returns a moment before a climb ends, so the root rises a little too far.
constexpr float Clearance = 0.04f;
constexpr Vec3 PalmDown(-90.0f, 0.0f, -90.0f);

Pose Leaping()
{
    return Pose()
        .Hips(1.0f)
        .Tilt(4, -6)
        .Lean(6, 12)
        .Leg(Right, 62, 4, 88, 20)
        .Leg(Left, -18, 3, 30, 40)
        .Arm(Left, 52, 18, 70, -10)
        .Arm(Right, -35, 24, 45)
        .Grip(0.6f);
}

Pose Descending()
{
    return Pose()
        .Tilt(4)
        .Lean(8)
        .Leg(Right, 30, 4, 26, 8)
        .Leg(Left, 4, 4, 46, 25)
        .Arm(Left, 28, 38, 42)
        .Arm(Right, 4, 42, 38);
}

/// The feet leave the ground at half time.
Motion Launch()
{
    const Pose gathered = Pose()
                              .Hips(0.8f)
                              .Tilt(14)
                              .Lean(12)
                              .Step(Left, {-0.1f, 0.0f, 0.1f})
                              .Step(Right, {0.1f, 0.0f, -0.25f}, 40)
                              .Arms(-32, 14, 45);
    const Pose stretched = Leaping().Leg(Right, 40, 4, 70, 25).Leg(Left, -16, 3, 8, 45);
    return Once(0.28f, {{0.0f, gathered.Hips(0.88f)}, {0.35f, gathered}, {0.75f, stretched}, {1.0f, Leaping()}});
}

Motion Glide()
{
    const Pose tucked = Leaping().Lean(12, 6).Leg(Right, 60, 5, 76, 15).Leg(Left, 8, 4, 84, 35).Arm(Left, 46, 32, 55);
    return Once(0.62f, {{0.0f, Leaping()}, {0.35f, tucked}, {1.0f, Descending()}});
}

/// The body runs on out of a jump, so it takes the shock in a stride.
Motion Land()
{
    constexpr Vec3 Print(0.1f, 0.0f, 0.3f);
    const Pose touching = Descending().Hips(0.92f).Step(Right, Print);
    const Pose absorbing =
        touching.Travel({0.0f, 0.0f, 0.28f}).Hips(0.76f).Tilt(14).Lean(14).Leg(Left, 40, 4, 112, 20).Arms(14, 24, 60);
    return Once(0.42f, {{0.0f, touching}, {0.35f, absorbing}, {1.0f, Pose().Placed({0.0f, 0.0f, 0.4f})}});
}

/// The camera follows a faller from behind, so the arms thrash up and down and the legs kick apart: arms held out
/// level and swinging only to and fro would read as a body that nothing moves.
Motion Plummet()
{
    const Pose flailing = Descending()
                              .Arm(Left, 15, 150, 45)
                              .Arm(Right, 5, 95, 60)
                              .Leg(Left, 35, 14, 70, 20)
                              .Leg(Right, -5, 8, 25, 30)
                              .Look(14)
                              .Grip(0.3f);
    return Looped(0.8f, {{0.0f, flailing}, {0.5f, flailing.Mirrored()}});
}

Motion HardLanding()
{
    const Pose touching = Pose().Hips(0.9f).Lean(8).StepBoth({0.15f, 0.0f, 0.0f}, 0, 12).KneesOut(14).Arms(20, 48, 40);
    const Pose squatting = touching.Hips(0.54f, -0.14f).Tilt(26).Lean(24).Look(12).Arms(58, 20, 35);
    return Once(0.55f, {{0.0f, touching}, {0.28f, squatting}, {1.0f, touching.Hips(0.96f).Lean(3).Arms(0, 10, 20)}});
}

Pose Gripping(const Pose& pose, float edgeHeight)
{
    return pose.ReachBoth({0.26f, edgeHeight + 0.03f, WallAhead + 0.02f}).PointBoth(PalmDown).Grip(0.1f);
}

Pose Hanging()
{
    const Pose body = Pose().Hips(1.16f, -0.02f).Look(-22).Leg(Left, 10, 2, 22, 30).Leg(Right, 2, 3, 14, 35);
    return Gripping(body.Arms(160, 12, 20), HangingDepth);
}

/// Waist at the edge, the weight on the arms.
Pose Propped()
{
    const Pose body = Pose().Hips(1.0f, -0.02f).Tilt(14).Lean(24).Leg(Left, 20, 3, 30, 25).Leg(Right, 26, 4, 48, 25);
    return Gripping(body.Arms(-10, 25, 60), ProppedDepth);
}

Motion PullUp()
{
    constexpr float Rise = HangingDepth - ProppedDepth;
    const Pose chinning = Hanging().Travel({0.0f, 0.55f, 0.0f}).Hips(1.08f, -0.1f).Lean(8).Look(0);
    const Pose scrambling = chinning.Leg(Right, 48, 10, 85).Leg(Left, 15, 3, 30, 20).Arms(25, 40, 120);
    return Once(
        0.85f,
        {{0.0f, Hanging()}, {0.5f, Gripping(scrambling, HangingDepth)}, {1.0f, Propped().Placed({0.0f, Rise, 0.0f})}});
}

Pose KneeUp()
{
    return Propped().Hips(1.06f, -0.02f).Tilt(24).Lean(30).Leg(Right, 75, 35, 125);
}

Pose FootOnEdge()
{
    return KneeUp()
        .Travel({0.0f, 0.6f, 0.1f})
        .Hips(0.7f)
        .Tilt(38)
        .Lean(30)
        .Leg(Left, 48, 4, 55, 25)
        .Step(Right, {0.2f, ProppedDepth, WallAhead + 0.12f}, 0, 15)
        .KneesOut(18);
}

// In both ways over the edge the root rests for the first quarter, before the game follows it.
Motion StandOnLedge()
{
    constexpr Vec3 Top(0.0f, ProppedDepth + Clearance, 0.6f);
    const Pose rising = Pose().Hips(0.66f, -0.1f).Tilt(22).Lean(20).Arms(25, 18, 40).Placed(Top);
    return Once(
        1.0f,
        {{0.0f, Propped()}, {0.25f, KneeUp()}, {0.52f, FootOnEdge()}, {0.78f, rising}, {1.0f, Pose().Placed(Top)}});
}

Motion VaultOver()
{
    const Pose swinging = Pose().Hips(0.48f).Tilt(10, 0, 18).Lean(30).Legs(92, 6, 105, 10).Arms(20, 45, 25);
    return Once(1.0f, {{0.0f, Propped()},
                       {0.25f, KneeUp()},
                       {0.5f, FootOnEdge()},
                       {0.72f, swinging.Placed({0.0f, ProppedDepth + Clearance, 0.65f})},
                       {1.0f, Descending().Placed({0.0f, ProppedDepth - 0.2f, 1.3f})}});
}

} // namespace

MotionList AirMotions()
{
    return {
        {"ped/jump_launch", Launch()}, {"ped/jump_glide", Glide()},         {"ped/jump_land", Land()},
        {"ped/fall_glide", Plummet()}, {"ped/fall_land", HardLanding()},    {"ped/climb_idle", Held(Hanging())},
        {"ped/climb_pull", PullUp()},  {"ped/climb_stand", StandOnLedge()}, {"ped/climb_jumpb", VaultOver()},
    };
}

} // namespace Quarro::Sandbox::People
