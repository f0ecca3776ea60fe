#pragma once

#include "engine/physics/Joint.h"

#include <optional>

namespace Quarro {

struct HingeLimits {
    float MinDegrees = 0.0f;
    float MaxDegrees = 0.0f;
};

struct HingeSpring {
    /// Newton-metres per radian.
    float Stiffness = 0.0f;
    /// Newton-metres per radian per second.
    float Damper = 0.0f;
    float TargetDegrees = 0.0f;
};

struct HingeMotor {
    float TargetDegreesPerSecond = 0.0f;
    /// The most torque that the motor has, in newton-metres.
    float Force = 0.0f;
    /// A free-spinning motor only ever speeds the hinge up.
    bool FreeSpin = false;
};

struct HingeSettings {
    /// In the space of the joint's object.
    Vec3 Anchor{0.0f};
    Vec3 Axis{1.0f, 0.0f, 0.0f};
    std::optional<HingeLimits> Limits;
    std::optional<HingeSpring> Spring;
    std::optional<HingeMotor> Motor;
    /// Newtons.
    float BreakForce = Joint::Unbreakable;
};

/// Lets its body turn about one axis. The two bodies do not collide with each other.
class HingeJoint final : public Joint {
public:
    /// Without another body the hinge is fixed in the world, and moves along when its own body is teleported.
    void Connect(const HingeSettings& settings, RigidBody* other = nullptr);

    const HingeSettings& Settings() const { return m_Settings; }
    void SetSpring(std::optional<HingeSpring> spring);

    /// How far the body has turned about the axis from its rest pose, -180 to 180.
    float AngleDegrees() const;
    float DegreesPerSecond() const;

    void Drive(float deltaSeconds) override;

private:
    HingeSettings m_Settings;
};

} // namespace Quarro
