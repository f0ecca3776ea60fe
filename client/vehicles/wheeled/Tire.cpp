#include "client/vehicles/wheeled/Tire.h"

namespace Quarro::Vehicles {
namespace {

/// The share of the contact's velocity that the tyre tries to remove in one step.
constexpr float StoppingShare = 0.5f;
/// What traction control and brake assist leave of the grip.
constexpr float AssistedShare = 0.98f;
/// The share of its speed that a locked wheel keeps in each step.
constexpr float LockedSpinKept = 0.8f;
/// A braked wheel in the air keeps up to this much more when the pedal is light.
constexpr float LightBrakeSpinKept = 0.15f;
constexpr float DragScale = 0.001f;
/// Below this square of a force, in newtons, the grip is not tested.
constexpr float SmallestForceSquared = 0.05f;
constexpr float StandingSpeedSquared = 1e-10f;
constexpr Vec2 StandingSlip{0.001f, 0.001f};

} // namespace

Vec2 Tire::ToLocal(Vec3 vector) const
{
    return {glm::dot(vector, m_Contact.SidewaysDirection), glm::dot(vector, m_Contact.ForwardDirection)};
}

void Tire::UpdateLocalFrame(const TireContact& contact, float sprungMass, float gravity, float deltaTime)
{
    m_Contact = contact;
    m_LocalVelocity = ToLocal(contact.Velocity);
    if (!contact.IsGrounded) {
        m_LocalSurfaceForce = m_LocalVelocityForce = {};
        return;
    }

    m_LocalSurfaceForce = SlopeHoldingForce();
    const float loadMass = contact.Load / -gravity;
    const float stoppedMass = loadMass < 0.0f ? 0.0f : StoppingShare * std::min(loadMass, sprungMass);
    m_LocalVelocityForce = m_LocalVelocity * -stoppedMass / deltaTime;
}

/// The suspension pushes along the ground's normal; this is what must be added for the sum to point straight up.
/// It is whole up to 0.5 m/s and gone at 1 m/s.
Vec2 Tire::SlopeHoldingForce() const
{
    constexpr float FadeRange = 0.75f;
    constexpr float WallCosine = 1e-6f;
    constexpr float WallForce = 100000.0f;

    const float share = Math::Clamp01((1.0f - Math::LengthSquared(m_Contact.Velocity)) / FadeRange);
    if (share == 0.0f)
        return {};

    const float cosine = m_Contact.Normal.y;
    const Vec3 force = cosine > WallCosine ? Math::ProjectOnPlane(Axis::Up * m_Contact.Load / cosine, m_Contact.Normal)
                                           : Axis::Up * WallForce;
    return ToLocal(force) * share;
}

float Tire::CalculateSlipAngle(float x, float y)
{
    const float angle = std::abs(std::atan2(x, y));
    return angle > m_HalfPI ? m_PI - angle : angle;
}

void Tire::ComputeTireForces(const TireDemand& demand, float deltaTime)
{
    if (m_Contact.IsGrounded)
        GripTheGround(demand, deltaTime);
    else
        SpinInTheAir(demand, deltaTime);

    const float momentum = std::abs(m_AngularVelocity) * demand.Inertia;
    m_CounterTorque = Math::Clamp(-m_TireForce.y * demand.Radius, -momentum, momentum);
}

void Tire::SpinInTheAir(const TireDemand& demand, float deltaTime)
{
    m_TireForce = {0.0f, demand.Torque / demand.Radius};
    m_ForwardForce = m_SidewaysForce = {};
    m_TireSlip = {};
    if (demand.IsBraking || demand.IsHandBraking)
        m_AngularVelocity *= LockedSpinKept + LightBrakeSpinKept * (1.0f - demand.Input);
    else
        m_AngularVelocity += m_TireForce.y / demand.Inertia * deltaTime;
}

void Tire::GripTheGround(const TireDemand& demand, float deltaTime)
{
    const bool isStanding = glm::dot(m_LocalVelocity, m_LocalVelocity) < StandingSpeedSquared;
    m_TireSlip = isStanding ? StandingSlip : m_LocalVelocity - Vec2(0.0f, m_AngularVelocity * demand.Radius);
    m_SlipAngle = CalculateSlipAngle(m_LocalVelocity.x, m_LocalVelocity.y);

    const float limit = demand.Friction * m_Contact.Load;
    const bool isAssisted = demand.IsBraking ? demand.BrakeAssist && !demand.IsHandBraking : demand.TractionControl;
    float demandedForce = demand.Torque / demand.Radius;
    if (isAssisted && std::abs(demandedForce) > limit)
        demandedForce = Math::Sign(demandedForce) * AssistedShare * limit;
    m_TireForce = WantedForce(demand, demandedForce, limit);

    // The grip is a circle: what drives or brakes is not there to corner with.
    const float forceSquared = glm::dot(m_TireForce, m_TireForce);
    const float given = forceSquared > SmallestForceSquared ? std::min(limit / std::sqrt(forceSquared), 1.0f) : 1.0f;
    m_TireForce *= given;
    if (!demand.IsBraking && !demand.IsHandBraking) {
        m_Slip += demandedForce * (1.0f - given) / demand.Inertia * deltaTime;
        m_Slip = Math::Clamp(m_Slip, -m_MaxSpinRotation, m_MaxSpinRotation);
    }

    if (demand.IsHandBraking && given < 1.0f) {
        m_AngularVelocity *= LockedSpinKept;
    } else {
        m_Slip = Math::MoveTowards(m_Slip, 0.0f, limit / demand.Inertia * deltaTime);
        m_AngularVelocity = m_LocalVelocity.y / demand.Radius + m_Slip;
    }

    const float drag = demand.GroundDrag + (demand.IsBraking ? demand.RollingResistance : 0.0f);
    const Vec2 total = m_TireForce - m_LocalVelocity * (DragScale * drag * limit * glm::length(m_LocalVelocity));
    m_ForwardForce = m_Contact.ForwardDirection * total.y;
    m_SidewaysForce = m_Contact.SidewaysDirection * total.x;
}

Vec2 Tire::WantedForce(const TireDemand& demand, float demandedForce, float limit) const
{
    const float cornering = std::min(std::abs(m_SlipAngle), m_SlipAngleLimit) * demand.CorneringStiffness;
    const float sideways =
        m_LocalSurfaceForce.x - Math::Sign(m_TireSlip.x) * std::min(cornering, std::abs(m_LocalVelocityForce.x));
    if (!demand.IsBraking)
        return {sideways, demandedForce};

    return {sideways, Math::Clamp(m_LocalVelocityForce.y, -demandedForce, demandedForce) +
                          Math::Clamp(m_LocalSurfaceForce.y, -limit, limit)};
}

} // namespace Quarro::Vehicles
