#pragma once

#include "sandbox/content/people/Motion.h"

namespace Quarro::Sandbox::People {

/// A way of walking or running; the defaults are a stroll. Metres, seconds and degrees.
/// Every gait puts its left heel down at phase 0, so any two blend without tangling their legs.
struct Gait {
    float Speed = 1.45f;
    float CycleSeconds = 1.0f;
    /// Where the body goes while it faces ahead: 90 side-steps to the right, 180 backs away.
    float Direction = 0.0f;

    /// The share of the cycle that a foot spends on the ground; below a half the body flies in between.
    float GroundShare = 0.6f;
    /// The share of a foot's path on the ground that lies ahead of the hips.
    float FrontShare = 0.43f;
    float TrackWidth = 0.16f;
    float FootLift = 0.05f;
    float HeelStrike = 18.0f;
    float ToeOff = 50.0f;

    float HipHeight = 0.95f;
    float Bob = 0.02f;
    /// The phase at which the hips are lowest.
    float BobPhase = 0.04f;
    float Sway = 0.018f;
    float HipTwist = 6.0f;
    float Lean = 3.0f;

    float ArmSwing = 19.0f;
    /// The middle of the arms' swing.
    float ArmBias = -3.0f;
    float ArmSpread = 7.0f;
    float ElbowBend = 20.0f;
    float Grip = 0.3f;

    /// One cycle, with the root travelling at `Speed` and the planted foot still.
    [[nodiscard]] Motion Cycle() const;

    static Gait Run();
    static Gait Sprint();
    static Gait Sneak();
};

} // namespace Quarro::Sandbox::People
