/*
 * Puts a component's face on a Bullet body that its `BodyProxy` owns. Setters check their input
 * and then either store it in the proxy's settings or pass it straight to Bullet. Changes to mass,
 * centre, inertia, gravity or constraints are only marked, and `Current()` brings the body up to
 * date when a method needs them, while `Native()` is used where they do not matter. While the body
 * is out of the world, its pose is read from and written to the scene object instead.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/bullet/BodyProxy.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {
namespace {

using Physics::FromBullet;
using Physics::IsUsable;
using Physics::ToBullet;
using Motion = Physics::BodyProxy::Motion;

// Together with `ActsAtOnce` this splits a mode into two questions: whether the value is scaled by
// mass or inertia first, and whether it changes the velocity now or builds up for the step.
bool IgnoresMass(ForceMode mode)
{
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

bool ActsAtOnce(ForceMode mode)
{
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}

// A zero force is turned away here so that it does not wake a sleeping body.
bool Feels(const RigidBody& body, Vec3 force)
{
    return !body.IsKinematic() && body.Proxy().IsInWorld() && force != Vec3() && IsUsable(force);
}

// The same split as in `Position()`, so a position set outside the world is also the one read
// back. There the kind of motion makes no difference.
void PlaceAt(RigidBody& body, Vec3 position, Motion motion)
{
    if (!IsUsable(position))
        return;
    if (body.Proxy().IsInWorld())
        body.Proxy().SetPosition(position, motion);
    else
        body.Object().SetPosition(position);
}

void TurnTo(RigidBody& body, Quat rotation, Motion motion)
{
    if (!IsUsable(rotation))
        return;
    // Normalising keeps a quaternion that has drifted from unit length from bringing scale into
    // the pose.
    if (body.Proxy().IsInWorld())
        body.Proxy().SetRotation(glm::normalize(rotation), motion);
    else
        body.Object().SetRotation(glm::normalize(rotation));
}

} // namespace

RigidBody::RigidBody() : m_Proxy(std::make_unique<Physics::BodyProxy>(*this)) {}

RigidBody::~RigidBody() = default;

Vec3 RigidBody::Position() const
{
    return m_Proxy->IsInWorld() ? m_Proxy->Position() : Object().Position();
}

Quat RigidBody::Rotation() const
{
    return m_Proxy->IsInWorld() ? m_Proxy->Rotation() : Object().Rotation();
}

void RigidBody::SetPosition(Vec3 position)
{
    PlaceAt(*this, position, Motion::Teleport);
}

void RigidBody::SetRotation(Quat rotation)
{
    TurnTo(*this, rotation, Motion::Teleport);
}

void RigidBody::MovePosition(Vec3 position)
{
    PlaceAt(*this, position, Motion::Continuous);
}

void RigidBody::MoveRotation(Quat rotation)
{
    TurnTo(*this, rotation, Motion::Continuous);
}

Vec3 RigidBody::Velocity() const
{
    return FromBullet(m_Proxy->Native().getLinearVelocity());
}

void RigidBody::SetVelocity(Vec3 velocity)
{
    if (IsKinematic() || !IsUsable(velocity))
        return;
    m_Proxy->Native().setLinearVelocity(ToBullet(velocity));
    // Bullet does not wake a body when its velocity is set, and a sleeping body would stay where
    // it is.
    WakeUp();
}

Vec3 RigidBody::AngularVelocity() const
{
    return FromBullet(m_Proxy->Native().getAngularVelocity());
}

void RigidBody::SetAngularVelocity(Vec3 velocity)
{
    if (IsKinematic() || !IsUsable(velocity))
        return;
    // Trims the length and keeps the axis: with a limit of 7, a spin of (0, 10, 0) becomes (0, 7,
    // 0).
    m_Proxy->Native().setAngularVelocity(ToBullet(Math::ClampLength(velocity, MaxAngularVelocity())));
    WakeUp();
}

Vec3 RigidBody::PointVelocity(Vec3 worldPoint) const
{
    const btRigidBody& body = m_Proxy->Current();
    // Despite Bullet's name for it, the argument is an offset from the centre of mass along world
    // axes. The spin adds its cross product with that offset: at 1 rad/s about Y, a point 2 m
    // along X gains (0, 0, -2).
    return FromBullet(body.getVelocityInLocalPoint(ToBullet(worldPoint) - body.getCenterOfMassPosition()));
}

void RigidBody::AddForce(Vec3 force, ForceMode mode)
{
    if (!Feels(*this, force))
        return;

    // `Current()` matters after `SetMass`: an impulse is divided at once by the mass that Bullet
    // holds, which must be the same `Mass()` that scales it below.
    btRigidBody& body = m_Proxy->Current();
    // Multiplying by the mass cancels Bullet's later division. An acceleration of 3 on a body of 2
    // kg becomes a force of 6, which again yields 3.
    const btVector3 scaled = ToBullet(force) * (IgnoresMass(mode) ? Mass() : 1.0f);
    if (ActsAtOnce(mode))
        body.applyCentralImpulse(scaled);
    else
        body.applyCentralForce(scaled);
    WakeUp();
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode)
{
    if (!Feels(*this, force) || !IsUsable(worldPoint))
        return;

    btRigidBody& body = m_Proxy->Current();
    const btVector3 scaled = ToBullet(force) * (IgnoresMass(mode) ? Mass() : 1.0f);
    // Taken after `Current()`, since a changed centre of mass alters the lever and with it the
    // spin. A lever of zero gives a pure push.
    const btVector3 lever = ToBullet(worldPoint) - body.getCenterOfMassPosition();
    if (ActsAtOnce(mode))
        body.applyImpulse(scaled, lever);
    else
        body.applyForce(scaled, lever);
    WakeUp();
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode)
{
    if (!Feels(*this, torque))
        return;

    btRigidBody& body = m_Proxy->Current();
    const btMatrix3x3& basis = body.getWorldTransform().getBasis();
    // Inertia is known along the body's own axes. A vector times the basis goes into those axes,
    // the inertia scales each component, and the basis on the left leads back to world space.
    // Without rotation, an inertia of (1, 2, 3) turns an angular acceleration of (0, 4, 0) into a
    // torque of (0, 8, 0).
    const btVector3 scaled =
        IgnoresMass(mode) ? basis * (ToBullet(torque) * basis * m_Proxy->Inertia()) : ToBullet(torque);
    if (ActsAtOnce(mode))
        body.applyTorqueImpulse(scaled);
    else
        body.applyTorque(scaled);
    WakeUp();
}

void RigidBody::AddLocalForce(Vec3 force, ForceMode mode)
{
    // The rotation keeps the force's length, and `AddForce` does all the checks.
    AddForce(Rotation() * force, mode);
}

void RigidBody::AddLocalTorque(Vec3 torque, ForceMode mode)
{
    AddTorque(Rotation() * torque, mode);
}

float RigidBody::Mass() const
{
    return m_Proxy->Settings.Mass;
}

void RigidBody::SetMass(float mass)
{
    // Bullet takes a mass of 0 to mean a static body. NaN passes the first comparison, so the
    // second test is needed to catch it.
    if (mass <= 0.0f || !std::isfinite(mass))
        return;
    m_Proxy->Settings.Mass = mass;
    m_Proxy->MarkMassChanged();
}

Vec3 RigidBody::CenterOfMass() const
{
    // Called for its effect and not its result: marked changes are worked in before the centre is
    // read. `InertiaTensor()` does the same.
    m_Proxy->Current();
    return FromBullet(m_Proxy->CenterOfMass());
}

void RigidBody::SetCenterOfMass(Vec3 localCenter)
{
    if (!IsUsable(localCenter))
        return;
    m_Proxy->Settings.CenterOfMass = localCenter;
    m_Proxy->MarkMassChanged();
}

void RigidBody::ResetCenterOfMass()
{
    m_Proxy->Settings.CenterOfMass.reset();
    m_Proxy->MarkMassChanged();
}

Vec3 RigidBody::WorldCenterOfMass() const
{
    // No scale is applied, because the centre is already kept unscaled.
    return Position() + Rotation() * CenterOfMass();
}

Vec3 RigidBody::InertiaTensor() const
{
    m_Proxy->Current();
    return FromBullet(m_Proxy->Inertia());
}

void RigidBody::SetInertiaTensor(Vec3 inertia)
{
    // One bad axis refuses the whole value. Bullet reads an inertia of 0 as an axis that cannot be
    // turned.
    if (!IsUsable(inertia) || std::min({inertia.x, inertia.y, inertia.z}) <= 0.0f)
        return;
    m_Proxy->Settings.Inertia = inertia;
    m_Proxy->MarkMassChanged();
}

void RigidBody::ResetInertiaTensor()
{
    m_Proxy->Settings.Inertia.reset();
    m_Proxy->MarkMassChanged();
}

float RigidBody::Drag() const
{
    return m_Proxy->Settings.Drag;
}

void RigidBody::SetDrag(float drag)
{
    // NaN fails the comparison and infinity fails the second test, so the old drag stays in both
    // cases.
    if (drag >= 0.0f && std::isfinite(drag))
        m_Proxy->Settings.Drag = drag;
}

float RigidBody::AngularDrag() const
{
    return m_Proxy->Settings.AngularDrag;
}

void RigidBody::SetAngularDrag(float drag)
{
    if (drag >= 0.0f && std::isfinite(drag))
        m_Proxy->Settings.AngularDrag = drag;
}

float RigidBody::MaxAngularVelocity() const
{
    return m_Proxy->Settings.MaxAngularVelocity;
}

void RigidBody::SetMaxAngularVelocity(float limit)
{
    if (limit >= 0.0f && std::isfinite(limit))
        m_Proxy->Settings.MaxAngularVelocity = limit;
}

bool RigidBody::UsesGravity() const
{
    return m_Proxy->Settings.UsesGravity;
}

void RigidBody::SetUseGravity(bool useGravity)
{
    // `std::exchange` stores the new value and returns the old one, so setting the same value
    // again marks nothing.
    if (std::exchange(m_Proxy->Settings.UsesGravity, useGravity) != useGravity)
        m_Proxy->MarkMassChanged();
}

BodyConstraints RigidBody::Constraints() const
{
    return m_Proxy->Settings.Constraints;
}

void RigidBody::SetConstraints(BodyConstraints constraints)
{
    if (std::exchange(m_Proxy->Settings.Constraints, constraints) != constraints)
        m_Proxy->MarkMassChanged();
}

bool RigidBody::IsInterpolated() const
{
    return m_Proxy->Settings.IsInterpolated;
}

void RigidBody::SetInterpolated(bool isInterpolated)
{
    m_Proxy->Settings.IsInterpolated = isInterpolated;
}

bool RigidBody::DefersMoves() const
{
    return m_Proxy->Settings.DefersMoves;
}

void RigidBody::SetDefersMoves(bool defers)
{
    m_Proxy->Settings.DefersMoves = defers;
}

int RigidBody::SolverIterations() const
{
    return m_Proxy->Settings.SolverIterations;
}

void RigidBody::SetSolverIterations(int iterations)
{
    m_Proxy->Settings.SolverIterations = iterations;
}

bool RigidBody::IsKinematic() const
{
    return m_Proxy->Settings.IsKinematic;
}

void RigidBody::SetKinematic(bool isKinematic)
{
    m_Proxy->SetKinematic(isKinematic);
}

bool RigidBody::IsSleeping() const
{
    // Bullet keeps a resting body half awake for as long as one whose box overlaps its own is awake.
    const int state = m_Proxy->Native().getActivationState();
    return state == ISLAND_SLEEPING || state == WANTS_DEACTIVATION;
}

void RigidBody::Sleep()
{
    // Velocities and gathered forces are cleared as well, so that the body does not resume its old
    // motion when it wakes.
    btRigidBody& body = m_Proxy->Native();
    body.setLinearVelocity({0.0, 0.0, 0.0});
    body.setAngularVelocity({0.0, 0.0, 0.0});
    body.clearForces();
    body.setActivationState(ISLAND_SLEEPING);
}

void RigidBody::WakeUp()
{
    // Bullet also restarts the body's countdown to sleep here, and does nothing for a kinematic
    // body unless forced.
    m_Proxy->Native().activate();
}

void RigidBody::OnEnable()
{
    m_Proxy->EnterWorld();
}

void RigidBody::OnDisable()
{
    m_Proxy->LeaveWorld();
}

void RigidBody::OnTransformChanged()
{
    // This is how a pose set on the object itself reaches the body.
    m_Proxy->NoteObjectMoved();
}

} // namespace Quarro
