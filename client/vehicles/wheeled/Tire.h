#pragma once

#include "engine/base/Math.h"

namespace Quarro::Vehicles {

/// How a tyre meets the ground in one step.
struct TireContact {
    bool IsGrounded = false;
    /// Of the contact point over the ground, in the ground's plane.
    Vec3 Velocity;
    Vec3 Normal;
    Vec3 ForwardDirection;
    Vec3 SidewaysDirection;
    /// In newtons.
    float Load = 0.0f;
};

/// What the vehicle and the ground ask of a tyre in one step.
struct TireDemand {
    /// The drive torque, or the size of the brake torque, in newton-metres.
    float Torque = 0.0f;
    /// How far the pedal is down, 0 to 1.
    float Input = 0.0f;
    bool IsBraking = false;
    bool IsHandBraking = false;
    float Radius = 0.0f;
    /// Of the wheel and what turns with it.
    float Inertia = 0.0f;
    /// The tyre's coefficient times the ground's grip.
    float Friction = 0.0f;
    float GroundDrag = 0.0f;
    float CorneringStiffness = 0.0f;
    float RollingResistance = 0.0f;
    bool TractionControl = false;
    bool BrakeAssist = false;
};

/// The tyre model of one wheel. Its two-component vectors are in the contact's frame: x sideways and y forwards.
/// It runs inside the vehicle's physics job and touches nothing but itself.
class Tire {
public:
    /// Works out what it would take to hold the contact still. `gravity` is negative.
    void UpdateLocalFrame(const TireContact& contact, float sprungMass, float gravity, float deltaTime);
    /// Works out what the tyre really gives, and spins the wheel.
    void ComputeTireForces(const TireDemand& demand, float deltaTime);

    /// Radians, from 0 when rolling straight either way to 1.57 when sliding sideways.
    static float CalculateSlipAngle(float x, float y);

    Vec2 LocalVelocity() const { return m_LocalVelocity; }
    Vec2 LocalRigForce() const { return m_LocalVelocityForce + m_LocalSurfaceForce; }
    Vec2 Slip() const { return m_TireSlip; }
    Vec2 Force() const { return m_TireForce; }
    float SlipAngle() const { return m_SlipAngle; }
    float AngularVelocity() const { return m_AngularVelocity; }
    float CounterTorque() const { return m_CounterTorque; }
    /// In world space, with the ground's drag.
    Vec3 ForwardForce() const { return m_ForwardForce; }
    Vec3 SidewaysForce() const { return m_SidewaysForce; }

private:
    static constexpr float m_PI = 3.14f;
    static constexpr float m_HalfPI = 1.57f;
    /// 15 degrees: a larger slip angle gives no more force.
    static constexpr float m_SlipAngleLimit = 0.2617994f;
    static constexpr float m_MaxSpinRotation = 100.0f;

    Vec2 ToLocal(Vec3 vector) const;
    Vec2 SlopeHoldingForce() const;
    void SpinInTheAir(const TireDemand& demand, float deltaTime);
    void GripTheGround(const TireDemand& demand, float deltaTime);
    Vec2 WantedForce(const TireDemand& demand, float demandedForce, float limit) const;

    TireContact m_Contact;
    Vec2 m_LocalVelocity;
    Vec2 m_LocalSurfaceForce;
    Vec2 m_LocalVelocityForce;
    Vec2 m_TireSlip;
    Vec2 m_TireForce;
    Vec3 m_ForwardForce;
    Vec3 m_SidewaysForce;
    float m_SlipAngle = 0.0f;
    float m_AngularVelocity = 0.0f;
    /// The wheel's spin beyond rolling, in radians per second.
    float m_Slip = 0.0f;
    float m_CounterTorque = 0.0f;
};

} // namespace Quarro::Vehicles
