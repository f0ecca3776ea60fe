/*
 * Edits poses by value: each method copies the pose, changes a few numbers and returns the copy,
 * so a base pose can be reused freely. The helpers write limbs, either as free angles or as a
 * pinned and aimed end. Order matters in a chain: setting an arm's or leg's angles drops its pin
 * and aim, so `Reach`, `Point` and `Step` belong after `Arm` and `Leg`. The versions for both
 * sides mirror the right side's points and angles.
 */
#include "sandbox/content/people/Pose.h"

#include <algorithm>
#include <utility>

namespace Quarro::Sandbox::People {

namespace {

constexpr float FistCurl = 115.0f;
constexpr float HeelBehindAnkle = 0.06f;

Vec3 MirroredPoint(Vec3 point)
{
    return {-point.x, point.y, point.z};
}

Vec3 MirroredAngles(Vec3 angles)
{
    // A reflection in the plane x = 0 keeps turns about the x axis and reverses those about y and
    // z.
    return {angles.x, -angles.y, -angles.z};
}

void SetAngles(Limb& limb, float swing, float spread, float bend, float twist)
{
    // Fields not named here go back to zero, which releases the pin and the aim and straightens
    // the tip. The curl is carried over, so a grip survives a new arm position.
    limb = {.Swing = swing, .Spread = spread, .Twist = twist, .Bend = bend, .Curl = limb.Curl};
}

void Pin(Limb& limb, Vec3 point)
{
    limb.PinWeight = 1.0f;
    // The point times a weight of 1. Halfway to a free limb, the weight and the stored point are
    // both halved.
    limb.WeightedPin = point;
}

void Aim(Limb& limb, Vec3 angles)
{
    limb.AimWeight = 1.0f;
    limb.Aim = angles;
}

void Plant(Limb& leg, Vec3 sole, float pitch, float yaw)
{
    // The foot rolls about whichever end of it stays on the ground.
    const Vec3 ankle(0.0f, Describe(Foot).Position.y, 0.0f);
    const Vec3 ball(0.0f, Describe(Toe).Position.y, Describe(Toe).Position.z);
    // At a pitch of zero nothing rotates, so the choice of pivot makes no difference and the ankle
    // sits straight above `sole`.
    const Vec3 pivot = pitch > 0.0f ? ball : Vec3(0.0f, 0.0f, -HeelBehindAnkle);
    const Vec3 rolled = pivot + Math::AngleAxis(pitch, Axis::Right) * (ankle - pivot);
    Pin(leg, sole + Math::AngleAxis(yaw, Axis::Up) * rolled);
    Aim(leg, {pitch, yaw, 0.0f});
    // Lifts the toes by as much as the foot pitches down, so they stay flat: a foot at 20 degrees
    // gets a curl of 20. On the heel they rise with the foot.
    leg.Curl = std::max(pitch, 0.0f);
}

} // namespace

Pose::Pose()
{
    PelvisPosition = {0.0f, 0.973f, 0.01f};
    for (const Side side : BothSides) {
        ArmLimbs[side] = {.Swing = -3.0f, .Spread = 8.0f, .Twist = -10.0f, .Bend = 15.0f, .Curl = 35.0f};
        LegLimbs[side].Twist = 5.0f;
        // Planting leaves the limb's angles alone, so the twist set above still steers the knee.
        Plant(LegLimbs[side], {Sign(side) * 0.12f, 0.0f, -0.01f}, 0.0f, Sign(side) * 8.0f);
    }
}

Pose Pose::Travel(Vec3 position, float heading) const
{
    // Position and heading replace the old ones; they are not added to them.
    Pose pose = *this;
    pose.RootPosition = position;
    pose.Heading = heading;
    return pose;
}

Pose Pose::Placed(Vec3 position, float heading) const
{
    const Quat turn = Math::AngleAxis(heading, Axis::Up);
    Pose pose = Travel(position + turn * RootPosition, Heading + heading);
    for (auto* limbs : {&pose.ArmLimbs, &pose.LegLimbs}) {
        for (Limb& limb : *limbs) {
            // The stored pin is already weighted, so the offset must be too. At weight 0.5, the
            // point x = 1 is stored as 0.5; moved by 2 it becomes 1.5, which is half of 3. A free
            // limb's zero pin stays zero.
            limb.WeightedPin = position * limb.PinWeight + turn * limb.WeightedPin;
            limb.Aim.y += heading;
        }
    }
    return pose;
}

Pose Pose::Mirrored() const
{
    Pose pose = Travel(MirroredPoint(RootPosition), -Heading);
    pose.PelvisPosition = MirroredPoint(PelvisPosition);
    for (Vec3* angles : {&pose.PelvisAngles, &pose.SpineAngles, &pose.HeadAngles})
        *angles = MirroredAngles(*angles);
    for (auto* limbs : {&pose.ArmLimbs, &pose.LegLimbs}) {
        // Swing, spread, twist and bend need no sign change after the swap, because the solver
        // applies the side's sign to spread and twist.
        std::swap((*limbs)[Left], (*limbs)[Right]);
        for (Limb& limb : *limbs) {
            limb.Tip = MirroredAngles(limb.Tip);
            limb.WeightedPin = MirroredPoint(limb.WeightedPin);
            limb.Aim = MirroredAngles(limb.Aim);
        }
    }
    return pose;
}

Pose Pose::Hips(float height, float forward, float right) const
{
    Pose pose = *this;
    // The arguments come as height, forward, right, but are stored as x, y, z.
    pose.PelvisPosition = {right, height, forward};
    return pose;
}

Pose Pose::Tilt(float pitch, float yaw, float roll) const
{
    Pose pose = *this;
    pose.PelvisAngles = {pitch, yaw, roll};
    return pose;
}

Pose Pose::Lean(float pitch, float yaw, float roll) const
{
    Pose pose = *this;
    pose.SpineAngles = {pitch, yaw, roll};
    return pose;
}

Pose Pose::Look(float pitch, float yaw, float roll) const
{
    Pose pose = *this;
    pose.HeadAngles = {pitch, yaw, roll};
    return pose;
}

Pose Pose::LooseHead() const
{
    Pose pose = *this;
    pose.HeadSteadiness = 0.0f;
    return pose;
}

Pose Pose::Arm(Side side, float swing, float spread, float bend, float twist) const
{
    Pose pose = *this;
    SetAngles(pose.ArmLimbs[side], swing, spread, bend, twist);
    return pose;
}

Pose Pose::Arms(float swing, float spread, float bend, float twist) const
{
    return Arm(Left, swing, spread, bend, twist).Arm(Right, swing, spread, bend, twist);
}

Pose Pose::Reach(Side side, Vec3 wrist) const
{
    Pose pose = *this;
    Pin(pose.ArmLimbs[side], wrist);
    return pose;
}

Pose Pose::ReachBoth(Vec3 rightWrist) const
{
    return Reach(Right, rightWrist).Reach(Left, MirroredPoint(rightWrist));
}

Pose Pose::Point(Side side, Vec3 angles) const
{
    Pose pose = *this;
    Aim(pose.ArmLimbs[side], angles);
    return pose;
}

Pose Pose::PointBoth(Vec3 rightAngles) const
{
    // A right hand at (-80, 0, -80) puts the left one at (-80, 0, 80).
    return Point(Right, rightAngles).Point(Left, MirroredAngles(rightAngles));
}

Pose Pose::Grip(float amount) const
{
    Pose pose = *this;
    for (Limb& arm : pose.ArmLimbs)
        arm.Curl = amount * FistCurl;
    return pose;
}

Pose Pose::Leg(Side side, float swing, float spread, float bend, float toesDown) const
{
    Pose pose = *this;
    Limb& leg = pose.LegLimbs[side];
    // Passes the old twist back in, so `KneesOut` holds whether it is called before or after.
    SetAngles(leg, swing, spread, bend, leg.Twist);
    leg.Tip.x = toesDown;
    // Clears the toe lift that a raised heel may have left behind, since `SetAngles` keeps the
    // curl.
    leg.Curl = 0.0f;
    return pose;
}

Pose Pose::Legs(float swing, float spread, float bend, float toesDown) const
{
    return Leg(Left, swing, spread, bend, toesDown).Leg(Right, swing, spread, bend, toesDown);
}

Pose Pose::Step(Side side, Vec3 sole, float pitch, float yaw) const
{
    Pose pose = *this;
    Plant(pose.LegLimbs[side], sole, pitch, yaw);
    return pose;
}

Pose Pose::StepBoth(Vec3 rightSole, float pitch, float rightYaw) const
{
    return Step(Right, rightSole, pitch, rightYaw).Step(Left, MirroredPoint(rightSole), pitch, -rightYaw);
}

Pose Pose::KneesOut(float degrees) const
{
    Pose pose = *this;
    for (Limb& leg : pose.LegLimbs)
        leg.Twist = degrees;
    return pose;
}

} // namespace Quarro::Sandbox::People
