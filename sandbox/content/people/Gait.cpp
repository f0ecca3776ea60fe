/*
 * Turns a gait's numbers into a looping motion in which the root advances steadily while a
 * grounded foot stays where it landed. Cycle wraps PoseAt as a function of phase. PoseAt sets the
 * trunk and arms from cosines of the phase, then has PlaceFoot add one leg after the other. The
 * root's travel and the footprints are both multiples of Stride, and must stay so or the feet will
 * slide.
 */
#include "sandbox/content/people/Gait.h"

#include <algorithm>
#include <cmath>

namespace Quarro::Sandbox::People {

namespace {

constexpr float ToeOut = 5.0f;

float Wave(float phase)
{
    return std::cos(2.0f * Math::Pi * phase);
}

Vec3 Stride(const Gait& gait)
{
    return Math::AngleAxis(gait.Direction, Axis::Up) * Axis::Forward * (gait.Speed * gait.CycleSeconds);
}

/// Heel, flat, ball: the foot's pitch over its time on the ground, 0 to 1.
float Roll(const Gait& gait, float progress)
{
    constexpr float FlatFrom = 0.2f;
    constexpr float FlatUntil = 0.5f;
    // Squared below, so the heel peels off slowly: with a ToeOff of 50 the pitch is 12.5 at
    // progress 0.75 and 50 at 1.
    const float rise = std::max(progress - FlatUntil, 0.0f) / (1.0f - FlatUntil);
    return gait.ToeOff * rise * rise - gait.HeelStrike * (1.0f - glm::smoothstep(0.0f, FlatFrom, progress));
}

Pose PlaceFoot(const Gait& gait, const Pose& pose, Side side, float phase)
{
    const float offset = side == Left ? 0.0f : 0.5f;
    // The phase of this foot's latest landing. At phase 0.2 the right foot last landed at -0.5, so
    // 0.7 of a cycle has passed.
    const float landedAt = std::floor(phase - offset) + offset;
    const float sinceLanding = phase - landedAt;
    const Vec3 track(Sign(side) * gait.TrackWidth / 2.0f, 0.0f, 0.0f);
    // At landing the hips are at Stride * landedAt, and the foot is ahead of them by 0.6 * 0.43 =
    // 0.258 of a stride with the defaults.
    const Vec3 print = track + Stride(gait) * (landedAt + gait.GroundShare * gait.FrontShare);
    const float yaw = Sign(side) * ToeOut;
    if (sinceLanding <= gait.GroundShare)
        return pose.Step(side, print, Roll(gait, sinceLanding / gait.GroundShare), yaw);

    // In the air the ankle arcs from where it left to where it lands, highest early, as the heel kicks up.
    const float progress = (sinceLanding - gait.GroundShare) / (1.0f - gait.GroundShare);
    // The pitches here and at the next print equal Roll at 1 and at 0, so the foot doesn't jump as
    // it leaves or lands.
    const Limb leaving = pose.Step(side, print, gait.ToeOff, yaw).LegLimbs[side];
    Pose swinging = pose.Step(side, print + Stride(gait), -gait.HeelStrike, yaw);
    Limb& leg = swinging.LegLimbs[side];
    // A runner's foot leaves and lands on the move; coming to rest each time would overstretch the leg.
    const float haste = std::max(0.6f - gait.GroundShare, 0.0f);
    const float travelled = glm::mix(glm::smoothstep(0.0f, 1.0f, progress), progress, haste);
    leg.WeightedPin = glm::mix(leaving.WeightedPin, leg.WeightedPin, travelled);
    // The sine's argument runs from 0 to Pi, so the lift vanishes at both ends and peaks near
    // progress 0.38.
    leg.WeightedPin.y += gait.FootLift * std::sin(Math::Pi * progress * (1.5f - 0.5f * progress));
    const float trailing = gait.FootLift * 130.0f * std::sin(Math::Pi * std::min(progress * 1.3f, 1.0f));
    leg.Aim.x = glm::mix(leaving.Aim.x, leg.Aim.x, glm::smoothstep(0.1f, 0.9f, progress)) + trailing;
    leg.Curl = leaving.Curl * (1.0f - glm::smoothstep(0.0f, 0.3f, progress));
    return swinging;
}

Pose PoseAt(const Gait& gait, float phase)
{
    // A runner's knee is furthest ahead well before the foot lands, and the arms keep time with the knees.
    const float lead = std::max(0.55f - gait.GroundShare, 0.0f) * 0.4f;
    // For a run, lead is (0.55 - 0.3) * 0.4 = 0.1, so this peaks at phase 0.9, before the left
    // foot lands.
    const float leftAhead = Wave(phase + lead);
    const float onLeftFoot = Wave(phase - gait.GroundShare / 2.0f);
    // Doubled because the hips dip once for each foot, at BobPhase and half a cycle later.
    const float low = Wave(2.0f * (phase - gait.BobPhase));

    Pose pose =
        Pose()
            .Travel(Stride(gait) * phase)
            .Hips(gait.HipHeight - gait.Bob * low, 0.0f, -gait.Sway * onLeftFoot)
            .Tilt(gait.Lean * 0.55f, gait.HipTwist * leftAhead, -2.5f * onLeftFoot)
            .Lean(gait.Lean * 0.45f + gait.Bob * 40.0f * low, -2.0f * gait.HipTwist * leftAhead, 3.2f * onLeftFoot)
            .Grip(gait.Grip);
    for (const Side side : BothSides) {
        // Negative for the left arm while the left leg is ahead, so an arm swings against its own
        // leg.
        const float forwards = Sign(side) * leftAhead;
        const float elbow = gait.ElbowBend + 0.4f * gait.ArmSwing * Sign(side) * Wave(phase + lead - 0.08f);
        pose = pose.Arm(side, gait.ArmBias + gait.ArmSwing * forwards, gait.ArmSpread, elbow, -14.0f);
        pose = PlaceFoot(gait, pose, side, phase);
    }
    return pose;
}

} // namespace

Motion Gait::Cycle() const
{
    // The gait is captured by value, because Cycle may be called on a temporary that the motion
    // outlives.
    return {CycleSeconds, true, [gait = *this](float phase) { return PoseAt(gait, phase); }};
}

Gait Gait::Run()
{
    return {.Speed = 4.2f,
            .CycleSeconds = 0.7f,
            .GroundShare = 0.3f,
            .FrontShare = 0.36f,
            .TrackWidth = 0.13f,
            .FootLift = 0.27f,
            .HeelStrike = 8.0f,
            .ToeOff = 58.0f,
            .HipHeight = 0.93f,
            .Bob = 0.032f,
            .BobPhase = 0.14f,
            .Sway = 0.01f,
            .HipTwist = 9.0f,
            .Lean = 11.0f,
            .ArmSwing = 35.0f,
            .ArmBias = -10.0f,
            .ArmSpread = 12.0f,
            .ElbowBend = 86.0f,
            .Grip = 0.8f};
}

Gait Gait::Sprint()
{
    // Whatever isn't set below comes from Run, so a change there reaches the sprint too.
    Gait gait = Run();
    gait.Speed = 6.8f;
    gait.CycleSeconds = 0.56f;
    gait.GroundShare = 0.235f;
    gait.FootLift = 0.4f;
    gait.HeelStrike = 0.0f;
    gait.HipHeight = 0.915f;
    gait.Bob = 0.026f;
    gait.BobPhase = 0.11f;
    gait.Lean = 20.0f;
    gait.ArmSwing = 56.0f;
    gait.ArmBias = 0.0f;
    return gait;
}

Gait Gait::Sneak()
{
    // Fields left out keep the stroll's defaults, among them a GroundShare of 0.6, so one foot is
    // always down.
    return {.Speed = 1.3f,
            .CycleSeconds = 0.85f,
            .FrontShare = 0.55f,
            .TrackWidth = 0.26f,
            .FootLift = 0.06f,
            .HeelStrike = 10.0f,
            .HipHeight = 0.66f,
            .Bob = 0.012f,
            .Lean = 44.0f,
            .ArmSwing = 12.0f,
            .ArmBias = 28.0f,
            .ArmSpread = 16.0f,
            .ElbowBend = 70.0f,
            .Grip = 0.6f};
}

} // namespace Quarro::Sandbox::People
