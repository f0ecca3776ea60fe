#include "sandbox/content/people/Motions.h"

#include <array>
#include <string>

namespace Quarro::Sandbox::People {

namespace {

constexpr float CrankLength = 0.15f;
constexpr float PedalOffset = 0.14f;

/// How one family of machines is ridden.
struct Mount {
    /// The start of its clips' names, and the ends of those that differ. The game asks for some of them crosswise.
    std::string Prefix;
    std::array<std::string, 2> GetOn;
    std::array<std::string, 2> GetOff;
    /// Empty on a bicycle, which carries nobody and is pedalled.
    std::string Passenger;

    /// The rider's hips, from the root.
    Vec3 Seat;
    /// How far the game expects the root to travel when getting on from the left.
    Vec3 Approach;
    /// The right grip, and the right foot rest or the crank's axle, from the hips.
    Vec3 Handle;
    Vec3 Rest;
    float Lean = 0.0f;

    bool IsPedalled() const { return Passenger.empty(); }
};

std::array<Mount, 6> Mounts()
{
    // clang-format off
    return {{
        {"bikes/bikes_", {"jumponr", "jumponl"}, {"getoffrhs", "getofflhs"}, "passanger",
         {0.0f, 0.95f, 0.1f}, {0.86f, 0.0f, -0.2f}, {0.30f, 0.08f, 0.62f}, {0.20f, -0.55f, -0.08f}, 48.0f},
        {"bikeh/bikeh_", {"jumponl", "jumponr"}, {"getoffrhs", "getofflhs"}, "passenger",
         {0.0f, 0.68f, 0.0f}, {0.66f, 0.0f, 0.4f}, {0.36f, 0.40f, 0.50f}, {0.26f, -0.38f, 0.55f}, 2.0f},
        {"bikev/bikev_", {"jumponr", "jumponl"}, {"getoffrhs", "getofflhs"}, "passenger",
         {0.0f, 0.92f, 0.15f}, {0.53f, 0.0f, -0.09f}, {0.28f, 0.20f, 0.52f}, {0.13f, -0.58f, 0.38f}, 12.0f},
        {"quad/quad_", {"geton_lhs", "geton_rhs"}, {"getoff_lhs", "getoff_rhs"}, "passenger",
         {0.0f, 0.85f, 0.1f}, {0.87f, 0.0f, -0.26f}, {0.33f, 0.20f, 0.55f}, {0.33f, -0.5f, 0.15f}, 20.0f},
        {"bmx/bmx_", {"jumponl", "jumponr"}, {"getoffrhs", "getofflhs"}, "",
         {0.0f, 0.95f, 0.07f}, {0.76f, 0.0f, 0.22f}, {0.28f, 0.12f, 0.55f}, {0.0f, -0.62f, 0.18f}, 26.0f},
        {"mtb/mtb_", {"jumponl", "jumponr"}, {"getofflhs", "getoffrhs"}, "",
         {0.03f, 1.11f, -0.08f}, {0.76f, 0.0f, -0.16f}, {0.30f, 0.0f, 0.62f}, {0.0f, -0.70f, 0.18f}, 46.0f},
    }};
    // clang-format on
}

Pose Seated(const Mount& mount, float lean)
{
    return Pose().Hips(mount.Seat.y, mount.Seat.z).Tilt(lean * 0.4f).Lean(lean * 0.6f).Legs(60, 10, 80).KneesOut(14);
}

/// `steer` runs from -1, full left, to 1; `crank` counts turns of the pedals.
Pose Riding(const Mount& mount, float steer = 0.0f, float crank = 0.0f)
{
    constexpr Vec3 GripToWrist(0.0f, 0.03f, -0.07f);
    constexpr Vec3 BallToSole(0.0f, 0.0f, -0.11f);
    constexpr float HandleTravel = 0.05f;

    Pose pose = Seated(mount, mount.Lean).Arms(30, 25, 40, -25).PointBoth({-80.0f, 0.0f, -80.0f}).Grip(0.85f);
    pose = pose.Lean(pose.SpineAngles.x, steer * 8.0f, steer * -9.0f).Look(0, steer * 16.0f);
    for (const Side side : BothSides) {
        const Vec3 mirror(Sign(side), 1.0f, 1.0f);
        const Vec3 turned(0.0f, 0.0f, -Sign(side) * steer * HandleTravel);
        Vec3 rest = mount.Rest * mirror;
        if (mount.IsPedalled()) {
            const Vec3 arm = Math::AngleAxis(360.0f * crank, Axis::Right) * Axis::Forward * CrankLength;
            rest += Sign(side) * (arm + Axis::Right * PedalOffset);
        }
        const Vec3 hips(0.0f, mount.Seat.y, mount.Seat.z);
        pose = pose.Reach(side, hips + mount.Handle * mirror + GripToWrist + turned)
                   .Step(side, hips + rest + BallToSole, 8.0f);
    }
    return pose;
}

Pose Pillion(const Mount& mount)
{
    const Vec3 hips(0.0f, mount.Seat.y, mount.Seat.z);
    return Seated(mount, 14)
        .KneesOut(26)
        .StepBoth(hips + Vec3(mount.Rest.x + 0.06f, -0.52f, 0.05f), 10, 10)
        .Arms(25, 18, 50, -25)
        .ReachBoth(hips + Vec3(0.2f, 0.14f, 0.36f))
        .Grip(0.6f);
}

/// Hands on the bars and the left foot on the ground, the right leg passing over the tail.
Pose SwingingLegOver(const Mount& mount)
{
    return Riding(mount)
        .Travel({-0.26f, 0.0f, 0.0f})
        .Hips(0.94f, mount.Seat.z + 0.04f)
        .Tilt(34, 12, 16)
        .Lean(14)
        .Leg(Right, -28, 48, 60, 20)
        .Step(Left, {-0.4f, 0.0f, mount.Seat.z}, 12);
}

/// The root rests while the clip fades in, and then covers exactly what the game leaves to the clip.
Motion GetOn(const Mount& mount)
{
    const Pose turning = Pose().Hips(0.92f, 0.0f, 0.12f).Tilt(8, 15).Lean(14).Look(15, 25).Arms(45, 15, 30);
    return Once(0.95f, {{0.0f, Pose()},
                        {0.27f, turning},
                        {0.62f, SwingingLegOver(mount).Placed(mount.Approach)},
                        {1.0f, Riding(mount).Placed(mount.Approach)}});
}

/// The body is clear of the machine by 0.8, when it becomes solid again.
Motion GetOff(const Mount& mount)
{
    const Vec3 beside(-0.55f - mount.Handle.x, 0.0f, 0.0f);
    return Once(0.95f, {{0.0f, Riding(mount)},
                        {0.4f, SwingingLegOver(mount)},
                        {0.78f, Pose().Hips(0.92f).Lean(10).Arms(20, 15, 35).Placed(beside)},
                        {1.0f, Pose().Placed(beside)}});
}

} // namespace

MotionList RiderMotions()
{
    MotionList motions;
    for (const Mount& mount : Mounts()) {
        const auto add = [&](const std::string& name, const Motion& motion) {
            motions.push_back({mount.Prefix + name, motion});
        };
        add(mount.GetOn[Left], GetOn(mount));
        add(mount.GetOn[Right], GetOn(mount).Mirrored());
        add(mount.GetOff[Left], GetOff(mount));
        add(mount.GetOff[Right], GetOff(mount).Mirrored());
        // The game sets the phase of these: to the lean, or to the turn of the pedals.
        add("right", {1.0f, false, [mount](float phase) { return Riding(mount, phase); }});
        add("left", {1.0f, false, [mount](float phase) { return Riding(mount, -phase); }});
        if (mount.IsPedalled()) {
            add("pedal", {1.0f, true, [mount](float phase) { return Riding(mount, 0.0f, phase); }});
        } else {
            add("ride", Held(Riding(mount)));
            add(mount.Passenger, Held(Pillion(mount)));
        }
    }
    return motions;
}

} // namespace Quarro::Sandbox::People
