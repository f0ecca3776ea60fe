#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Quarro {

class RigidBody;
struct RayHit;

/// A sprung wheel on the rigid body above it: one ray down its object's own down axis, a spring sized to the body's
/// mass, side grip and a brake. It is no `Collider`: nothing can hit it. Main thread only.
class WheelCollider final : public Component {
public:
    float Radius = 0.5f;
    /// The travel below the object's position, in metres. At rest the wheel hangs at half of it.
    float SuspensionDistance = 0.3f;
    /// Newton-metres.
    float MotorTorque = 0.0f;
    float BrakeTorque = 0.0f;
    /// Degrees to the right.
    float SteerAngle = 0.0f;

    bool IsGrounded() const { return m_IsGrounded; }
    /// Where to draw the wheel: lowered by the suspension, steered and spun.
    Vec3 WheelPosition() const;
    Quat WheelRotation() const;

    void OnFixedUpdate() override;

private:
    Quat SteeredRotation() const;
    float SuspensionForce(const RigidBody& body, const RayHit& ground, float carriedMass) const;
    void ApplyGrip(RigidBody& body, const RayHit& ground, float load, float carriedMass);

    bool m_IsGrounded = false;
    float m_Drop = 0.0f;
    float m_SpinRadians = 0.0f;
    float m_SpinRate = 0.0f;
};

} // namespace Quarro
