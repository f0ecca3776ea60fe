#include "engine/physics/bullet/JointProxy.h"

#include "engine/physics/bullet/BodyProxy.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/Simulation.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Physics {
namespace {

/// Anchors further apart than this, in metres, are put together at once: pulling would fling both bodies.
constexpr double WidestPulledGap = 0.25;
/// The share of the gap between the anchors that one step closes.
constexpr double GapCorrection = 0.5;
/// The share of the angle to a limit that one step may cover. Bullet's own would ease every door shut.
constexpr double LimitApproach = 0.9;
/// With a bounce of 0 Bullet stops a turn dead, up to a whole step short of its limit.
constexpr double NoRebound = -1.0;
constexpr int DefaultIterations = -1;

btTransform FromCenterOfMass(const BodyProxy& body, const btTransform& frame)
{
    return btTransform(frame.getBasis(), frame.getOrigin() - body.CenterOfMass());
}

BodyProxy* ProxyInWorld(const RigidBody* body)
{
    return body && body->Proxy().IsInWorld() ? &body->Proxy() : nullptr;
}

} // namespace

JointProxy::JointProxy(Joint& owner) : m_Owner(owner), m_Simulation(Simulation::Current()) {}

JointProxy::~JointProxy()
{
    Disable();
}

void JointProxy::Connect(const JointLayout& layout)
{
    Release();
    m_Layout = layout;
    m_HasOtherBody = static_cast<bool>(layout.Other);
}

void JointProxy::Disconnect()
{
    Release();
    m_Layout.reset();
}

void JointProxy::Enable()
{
    m_Simulation->Add(*this);
}

void JointProxy::Disable()
{
    Release();
    m_Simulation->Remove(*this);
}

void JointProxy::LetGoOf(const BodyProxy& body)
{
    if (m_Native &&
        (BodyProxy::Of(m_Native->getRigidBodyA()) == &body || BodyProxy::Of(m_Native->getRigidBodyB()) == &body))
        Release();
}

void JointProxy::Release()
{
    if (!m_Native)
        return;
    m_Native->getRigidBodyA().activate();
    m_Native->getRigidBodyB().activate();
    m_Simulation->World().removeConstraint(m_Native.get());
    m_Native.reset();
}

void JointProxy::Create(BodyProxy& own, BodyProxy* other)
{
    // With z in the middle, x and y can each turn all the way round.
    m_Native = std::make_unique<btGeneric6DofSpring2Constraint>(own.Native(), other ? other->Native() : m_Ground,
                                                                btTransform::getIdentity(), btTransform::getIdentity(),
                                                                RO_XZY);
    m_Native->setAngularLowerLimit(m_Layout->LowAngles);
    m_Native->setAngularUpperLimit(m_Layout->HighAngles);
    for (int axis = 0; axis < 3; ++axis) {
        m_Native->setParam(BT_CONSTRAINT_STOP_ERP, GapCorrection, axis);
        m_Native->setParam(BT_CONSTRAINT_STOP_ERP, LimitApproach, axis + 3);
        m_Native->setBounce(axis + 3, NoRebound);
    }
    const int iterations = own.Settings.SolverIterations;
    m_Native->setOverrideNumSolverIterations(iterations > 0 ? iterations : DefaultIterations);

    m_Feedback.m_appliedForceBodyA.setZero();
    m_Feedback.m_appliedTorqueBodyA.setZero();
    m_Native->setJointFeedback(&m_Feedback);
    m_Simulation->World().addConstraint(m_Native.get(), !m_Layout->BodiesCollide);
    m_Simulation->ForgetContacts(own.Native());
    own.Native().activate();
}

void JointProxy::PrepareStep(float deltaSeconds)
{
    if (!m_Layout)
        return;
    BodyProxy* own = ProxyInWorld(m_Owner.Object().GetComponent<RigidBody>());
    BodyProxy* other = ProxyInWorld(m_Layout->Other.Get());
    if (!own || own == other || (m_HasOtherBody && !other))
        return;

    if (other)
        CloseGap(*own, *other);
    else if (std::exchange(m_SeenTeleports, own->Teleports()) != own->Teleports() || !m_Native)
        m_Layout->OtherFrame = own->ObjectPose() * m_Layout->OwnFrame;
    if (!m_Native)
        Create(*own, other);

    // The centres of mass may have moved since the last step.
    m_Native->setFrames(FromCenterOfMass(*own, m_Layout->OwnFrame),
                        other ? FromCenterOfMass(*other, m_Layout->OtherFrame) : m_Layout->OtherFrame);
    // Bullet cannot solve a constraint between two bodies that nothing can move.
    m_Native->setEnabled(!own->Settings.IsKinematic || (other && !other->Settings.IsKinematic));
    m_Owner.Drive(deltaSeconds);
}

void JointProxy::CloseGap(BodyProxy& own, BodyProxy& other) const
{
    const btVector3 gap =
        other.ObjectPose()(m_Layout->OtherFrame.getOrigin()) - own.ObjectPose()(m_Layout->OwnFrame.getOrigin());
    if (gap.length() <= WidestPulledGap)
        return;

    const bool ownFollows = m_Layout->OwnBodyFollows;
    RigidBody& follower = (ownFollows ? own : other).Owner();
    follower.SetPosition(follower.Position() + FromBullet(ownFollows ? gap : -gap));
    follower.SetVelocity((ownFollows ? other : own).Owner().Velocity());
}

bool JointProxy::IsBroken() const
{
    if (!m_Layout)
        return false;
    if (m_HasOtherBody && !m_Layout->Other)
        return true;
    return m_Native && m_Feedback.m_appliedForceBodyA.length() > m_Layout->BreakForce;
}

} // namespace Quarro::Physics
