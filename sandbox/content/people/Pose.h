#pragma once

#include "engine/base/Math.h"
#include "sandbox/content/people/Skeleton.h"

#include <array>

namespace Quarro::Sandbox::People {

/// An arm or a leg. Its angles say where it hangs; a pin draws its wrist or ankle to a point instead,
/// and the angles then only choose where the elbow or knee points.
struct Limb {
    float Swing = 0.0f;  ///< Forwards.
    float Spread = 0.0f; ///< Away from the body.
    float Twist = 0.0f;  ///< Turns the knee, or the forearm, outwards.
    float Bend = 0.0f;
    Vec3 Tip;          ///< Euler angles of the hand or foot against the limb.
    float Curl = 0.0f; ///< Closes the fingers, or lifts the toes.

    float PinWeight = 0.0f;
    Vec3 WeightedPin; ///< The point times its weight, so that pinned and free poses blend.
    float AimWeight = 0.0f;
    Vec3 Aim; ///< Pitch, yaw and twist of the hand or foot in the clip's space.
};

/// One moment of a body, in the words an animator would use. A new pose stands at ease, and each
/// method returns a changed copy: `Pose().Hips(0.6f).Lean(30).Arm(Right, 90, 0, 10)`.
///
/// Metres and degrees; x is right, z forward; a positive pitch tips forward, a positive yaw turns right
/// and a positive roll tips left. Pins are in the clip's space, so a planted foot stays where it is
/// while the root travels. Poses blend number by number.
struct Pose {
    Pose();

    /// Moves the root, which is what the game moves the character by. Pins stay behind.
    [[nodiscard]] Pose Travel(Vec3 position, float heading = 0.0f) const;
    /// Carries the whole pose, pins included, to another place and heading.
    [[nodiscard]] Pose Placed(Vec3 position, float heading = 0.0f) const;
    [[nodiscard]] Pose Mirrored() const;

    /// Places the pelvis relative to the root; it is 0.97 high when standing.
    [[nodiscard]] Pose Hips(float height, float forward = 0.0f, float right = 0.0f) const;
    /// Turns the pelvis, and the whole body with it.
    [[nodiscard]] Pose Tilt(float pitch, float yaw = 0.0f, float roll = 0.0f) const;
    /// Bends the spine.
    [[nodiscard]] Pose Lean(float pitch, float yaw = 0.0f, float roll = 0.0f) const;
    /// Turns the head from where it is held: mostly level and ahead, whatever the body does.
    [[nodiscard]] Pose Look(float pitch, float yaw = 0.0f, float roll = 0.0f) const;
    /// Lets the head go with the chest.
    [[nodiscard]] Pose LooseHead() const;

    [[nodiscard]] Pose Arm(Side side, float swing, float spread, float bend, float twist = 0.0f) const;
    [[nodiscard]] Pose Arms(float swing, float spread, float bend, float twist = 0.0f) const;
    /// Pins the wrist.
    [[nodiscard]] Pose Reach(Side side, Vec3 wrist) const;
    /// Pins the right wrist, and the left one opposite.
    [[nodiscard]] Pose ReachBoth(Vec3 rightWrist) const;
    /// Holds the hand at a pitch, yaw and twist: zero hangs down, thumb forward; a pitch of -90 points ahead,
    /// thumb up; a twist of -90 then turns the right palm down.
    [[nodiscard]] Pose Point(Side side, Vec3 angles) const;
    [[nodiscard]] Pose PointBoth(Vec3 rightAngles) const;
    /// 0 opens the hands, 1 makes fists.
    [[nodiscard]] Pose Grip(float amount) const;

    /// Frees the leg; `toesDown` stretches the foot.
    [[nodiscard]] Pose Leg(Side side, float swing, float spread, float bend, float toesDown = 0.0f) const;
    [[nodiscard]] Pose Legs(float swing, float spread, float bend, float toesDown = 0.0f) const;
    /// Plants the sole at a point. A positive pitch rises onto the ball, a negative one rocks on the heel.
    [[nodiscard]] Pose Step(Side side, Vec3 sole, float pitch = 0.0f, float yaw = 0.0f) const;
    [[nodiscard]] Pose StepBoth(Vec3 rightSole, float pitch = 0.0f, float rightYaw = 0.0f) const;
    /// Turns planted legs so that the knees point apart.
    [[nodiscard]] Pose KneesOut(float degrees) const;

    Vec3 RootPosition;
    float Heading = 0.0f;
    Vec3 PelvisPosition;
    Vec3 PelvisAngles;
    Vec3 SpineAngles;
    Vec3 HeadAngles;
    float HeadSteadiness = 0.8f;
    std::array<Limb, 2> ArmLimbs;
    std::array<Limb, 2> LegLimbs;
};

} // namespace Quarro::Sandbox::People
