#include "sandbox/content/people/Motions.h"

#include <string>
#include <utility>

// Everything is posed for the left door, with the car to the right, and mirrored for the other side.
namespace Quarro::Sandbox::People {

namespace {

constexpr Vec3 WheelCentre(0.0f, 0.85f, 0.36f);
constexpr float WheelRadius = 0.18f;
constexpr float FullLock = 65.0f;

Pose Riding()
{
    return Pose()
        .Hips(0.55f)
        .Tilt(-20)
        .Lean(10)
        .Legs(70, 0, 40)
        .StepBoth({0.14f, 0.24f, 0.68f}, -30, 6)
        .Arms(15, 10, 60, -15)
        .ReachBoth({0.15f, 0.69f, 0.2f});
}

Pose Steering(float wheelDegrees)
{
    const Vec3 spoke = Math::AngleAxis(-wheelDegrees, Axis::Forward) * Vec3(WheelRadius, 0.0f, 0.0f);
    return Riding()
        .Lean(14, 0, -wheelDegrees * 0.08f)
        .Look(0, wheelDegrees * 0.25f)
        .Reach(Right, WheelCentre + spoke)
        .Reach(Left, WheelCentre - spoke)
        .Point(Right, {-110.0f, 0.0f, wheelDegrees})
        .Point(Left, {-110.0f, 0.0f, wheelDegrees})
        .Grip(0.85f);
}

/// The game sets this clip's phase to how far the wheels are turned.
Motion TurnRight()
{
    return {1.0f, false, [](float phase) { return Steering(phase * FullLock); }};
}

/// Steps up to the handle, which gives way at 0.42, and swings the door out.
Motion OpenDoor()
{
    constexpr Vec3 Doorway(0.34f, 0.0f, 0.0f);
    const Pose grasping = Pose()
                              .Travel({0.26f, 0.0f, 0.0f})
                              .Hips(0.9f, 0.12f)
                              .Tilt(6, 18)
                              .Lean(16, 6)
                              .Look(18, 30)
                              .Step(Right, Doorway + Vec3(0.12f, 0.0f, 0.15f), 0, 20)
                              .Reach(Right, {0.72f, 0.95f, 0.52f})
                              .Grip(0.7f);
    const Pose pulling = Pose().Lean(6, -14).Look(10, 25).Placed(Doorway).Reach(Right, {0.25f, 1.05f, 0.66f});
    return Once(0.85f,
                {{0.0f, Pose()}, {0.42f, grasping}, {0.78f, pulling}, {1.0f, Pose().Look(12, 30).Placed(Doorway)}});
}

/// One foot on the road and one in the footwell, ducking under the roof. The seat is at the origin.
Pose InDoorway()
{
    return Steering(0)
        .Travel({-0.3f, 0.0f, -0.03f})
        .Hips(0.62f)
        .Tilt(8, -22, -8)
        .Lean(26)
        .Look(14)
        .Step(Left, {-0.72f, 0.0f, 0.12f}, 0, -25)
        .Step(Right, {-0.1f, 0.24f, 0.5f}, -10)
        .Arm(Left, 45, 35, 55);
}

Pose FootOverSill()
{
    return Steering(0).Lean(20, -10).Step(Left, {-0.36f, 0.3f, 0.5f}, -10, -25).Arm(Left, 40, 30, 55);
}

/// The root rests while the clip fades in, and then covers exactly what the game leaves to the clip.
Motion GetIn()
{
    constexpr Vec3 Seat(0.86f, 0.0f, 0.49f);
    const Pose ducking = Pose().Hips(0.88f, 0.14f, 0.1f).Tilt(10).Lean(22).Leg(Right, 58, 22, 85).Arms(35, 25, 50);
    return Once(1.05f, {{0.0f, Pose()},
                        {0.24f, ducking},
                        {0.58f, InDoorway().Placed(Seat)},
                        {0.82f, FootOverSill().Placed(Seat)},
                        {1.0f, Steering(0).Placed(Seat)}});
}

Motion PullDoorShut()
{
    const Pose reaching = Steering(0).Lean(22, -20, 22).Look(0, -40).Arm(Left, 40, 55, 15);
    const Pose pulled = Steering(0).Look(0, -15).Arm(Left, 12, 22, 75);
    return Once(0.7f, {{0.0f, Steering(0)}, {0.38f, reaching}, {0.72f, pulled}, {1.0f, Steering(0)}});
}

/// The body is clear of the car by 0.8, when it becomes solid again, and ends out of the door's way.
Motion GetOut()
{
    constexpr Vec3 Outside(-0.95f, 0.0f, -0.25f);
    constexpr Vec3 BehindDoor(-0.98f, 0.0f, -0.78f);
    const Pose pushing = Steering(0).Lean(18, -18, 12).Look(0, -40).Arm(Left, 45, 45, 25);
    const Pose rising = Pose().Hips(0.84f, 0.0f, 0.1f).Tilt(12, -20).Lean(20).Leg(Right, 35, 12, 70).Arms(15, 20, 40);
    const Pose steppingBack = Pose()
                                  .Hips(0.92f, 0.1f)
                                  .Lean(8)
                                  .Placed(BehindDoor + Vec3(0.0f, 0.0f, 0.1f))
                                  .Step(Left, Outside + Vec3(-0.12f, 0.0f, 0.0f))
                                  .Step(Right, BehindDoor + Vec3(0.12f, 0.0f, 0.0f));
    return Once(1.35f, {{0.0f, Steering(0)},
                        {0.16f, pushing},
                        {0.3f, FootOverSill()},
                        {0.47f, InDoorway()},
                        {0.7f, rising.Placed(Outside)},
                        {0.86f, steppingBack},
                        {1.0f, Pose().Placed(BehindDoor)}});
}

Motion PushDoorShut()
{
    const Pose reaching = Pose().Hips(0.95f).Lean(10, 8).Look(10).Arm(Left, 68, 8, 18);
    const Pose pushed = reaching.Tilt(0, 14).Lean(6, 26).Look(10, 35).Arm(Left, 55, -25, 35);
    return Once(0.6f, {{0.0f, Pose()}, {0.28f, reaching}, {0.65f, pushed}, {1.0f, Pose()}});
}

/// Played facing the door.
Motion TugLockedDoor()
{
    const Pose grasping = Pose()
                              .Hips(0.92f, 0.16f)
                              .Lean(20, -10)
                              .Look(22)
                              .Step(Right, {0.12f, 0.0f, 0.36f})
                              .Reach(Right, {0.1f, 0.98f, 0.62f})
                              .Grip(0.8f);
    const Pose tugging = grasping.Hips(0.92f, 0.08f).Lean(14, -14);
    return Once(
        1.4f,
        {{0.0f, Pose()}, {0.28f, grasping}, {0.4f, tugging}, {0.52f, grasping}, {0.64f, tugging}, {1.0f, Pose()}});
}

} // namespace

MotionList CarMotions()
{
    MotionList motions = {
        {"ped/car_sit", Held(Steering(0))},
        {"ped/car_sitp", Held(Riding())},
        {"ped/drive_r", TurnRight()},
        {"ped/drive_l", TurnRight().Mirrored()},
    };
    const MotionList atLeftDoor = {
        {"align", Once(0.3f, {{0.0f, Pose()}, {1.0f, Pose().Look(12, 25)}})},
        {"open", OpenDoor()},
        {"getin", GetIn()},
        {"closedoor", PullDoorShut()},
        {"getout", GetOut()},
        {"close", PushDoorShut()},
        {"doorlocked", TugLockedDoor()},
    };
    for (const auto& [step, motion] : atLeftDoor) {
        motions.push_back({"ped/car_" + step + "_lhs", motion});
        motions.push_back({"ped/car_" + step + "_rhs", motion.Mirrored()});
    }
    return motions;
}

} // namespace Quarro::Sandbox::People
