/*
 * Poses and steps for people who hold something. A Hold places the hands on a body that is already
 * posed, so the same hold fits standing, stepping and crouching; Footwork applies such a carriage
 * to each gait. The common rolls are built here too, without any weapon.
 */
#include "sandbox/content/weapons/Wielding.h"

#include "sandbox/content/people/Gait.h"
#include "sandbox/content/people/Motions.h"
#include "sandbox/content/people/PoseSolver.h"

namespace Quarro::Sandbox::Weapons {

using namespace People;

namespace {

/// A hand hangs down at zero, where a weapon points ahead.
constexpr Vec3 HandAhead(-90.0f, 0.0f, 0.0f);

/// Short, level steps: the hips carry the aim, and would shake it.
Motion Steps(float direction)
{
    // The exact comparison works because Footwork passes 90 and -90 as literals; a diagonal would
    // get the narrow track and the longer forward pace.
    const bool isSideways = std::abs(direction) == 90.0f;
    return Gait{.Speed = isSideways ? 1.2f : 1.7f,
                .CycleSeconds = 0.6f,
                .Direction = direction,
                .GroundShare = 0.55f,
                .FrontShare = 0.5f,
                .TrackWidth = isSideways ? 0.44f : 0.2f,
                .HeelStrike = direction == 0.0f ? 12.0f : 0.0f,
                .ToeOff = 22.0f,
                .HipHeight = 0.89f,
                .Bob = 0.01f,
                .Sway = 0.008f,
                .HipTwist = 0.0f,
                .Lean = 0.0f}
        .Cycle();
}

Motion CrouchedSteps(float direction)
{
    Gait gait = Gait::Sneak();
    gait.Direction = direction;
    gait.Speed = 1.0f;
    gait.HipTwist = 0.0f;
    return gait.Cycle();
}

/// Over the shoulder and the back, tucked in, and up into the crouch again.
Motion Roll(Side side)
{
    constexpr float Distance = 1.9f;
    const float sign = Sign(side);
    const Pose tucked = Crouching().LooseHead().Lean(45).Look(25).Legs(115, 6, 135, 25).Arms(55, 5, 120, -30);
    // Ties the turn to the distance, so that the body rolls rather than slides: at half the way it
    // has gone 0.95 metres and turned 180 degrees.
    const auto turned = [&](float share, float height) {
        Pose pose = tucked.Travel({sign * Distance * share, 0, 0}).Hips(height, -0.12f);
        return pose.Tilt(24, 10, -sign * 360.0f * share);
    };
    // Ends on a full turn rather than on 0, to carry on from the 288 degrees of the key before.
    const Pose landed = Crouching().Tilt(24, 10, -sign * 360.0f).Placed({sign * Distance, 0, 0});
    return Once(0.9f, {{0.0f, Crouching()},
                       {0.22f, turned(0.2f, 0.42f)},
                       {0.48f, turned(0.5f, 0.62f)},
                       {0.74f, turned(0.8f, 0.4f)},
                       {1.0f, landed}});
}

} // namespace

// Support is measured from the right wrist, so the left hand follows the shift without being
// changed here.
Hold Hold::Moved(Vec3 shift, Vec3 turn) const
{
    Hold hold = *this;
    hold.Wrist += shift;
    hold.Angles += turn;
    return hold;
}

Hold Hold::SupportedAt(Vec3 support) const
{
    Hold hold = *this;
    hold.Support = support;
    return hold;
}

Pose Hold::operator()(const Pose& body) const
{
    // The spine makes up for the turn of the hips: with a twist of 30 degrees and hips at 10 it
    // adds 20. The head turns back by the twist, less its steadiness.
    Pose pose =
        body.Lean(body.SpineAngles.x, Twist - body.PelvisAngles.y).Look(0, -Twist * (1.0f - body.HeadSteadiness));
    // Measured after the twist, since turning the shoulders also moves the point between them.
    const Vec3 wrist = ChestOf(pose) + Wrist;
    pose = pose.Grip(0.9f).Arm(Right, 30, 28, 90, -25).Reach(Right, wrist).Point(Right, HandAhead + Angles);
    if (!Support)
        return pose;

    // Turns the support from the weapon's axes into those of the clip, twist first, so that the
    // left hand keeps its place on the weapon however it is aimed.
    const Quat turn = Math::FromEuler({Angles.x, Angles.y, 0.0f}) * Math::AngleAxis(-Angles.z, Axis::Forward);
    return pose.Arm(Left, 35, 12, 80, -25)
        .Reach(Left, wrist + turn * *Support)
        .Point(Left, HandAhead + Angles + SupportAngles);
}

// Solves the whole skeleton to find the two shoulder joints, so the result includes the hips, the
// lean and the twist.
Vec3 ChestOf(const Pose& pose)
{
    const SkeletonPose solved = Solve(pose);
    return (PositionOf(solved, On(Left, UpperArm)) + PositionOf(solved, On(Right, UpperArm))) / 2.0f;
}

Pose Braced()
{
    return Pose().Hips(0.93f).Lean(4).Step(Left, {-0.15f, 0, 0.15f}, 0, -4).Step(Right, {0.17f, 0, -0.16f}, 0, 28);
}

std::vector<Move> Footwork(const Carriage& upright, const Carriage& crouched)
{
    return {
        {"Idle", Held(upright(Braced()))},
        {"MoveForward", Steps(0).With(upright)},
        {"MoveBack", Steps(180).With(upright)},
        {"MoveLeft", Steps(-90).With(upright)},
        {"MoveRight", Steps(90).With(upright)},
        {"CrouchIdle", Held(upright(Crouching()))},
        {"CrouchMoveForward", CrouchedSteps(0).With(crouched)},
        {"CrouchMoveBack", CrouchedSteps(180).With(crouched)},
    };
}

// The name is fixed: AddWeapons lists "Common" among the animation groups of every item, and
// AddWeaponClips adds the victim's reactions to it.
MoveGroup CommonMoves()
{
    return {"Common", {{"CrouchRollLeft", Roll(Left)}, {"CrouchRollRight", Roll(Right)}}};
}

} // namespace Quarro::Sandbox::Weapons
