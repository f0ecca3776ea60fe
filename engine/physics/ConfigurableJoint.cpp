/*
 * Ties two bodies together at a point by filling in a layout for the proxy. Before each step it
 * also gives the joint's own body back part of the pull, so that the body feels only its mass
 * scale's share.
 */
#include "engine/physics/ConfigurableJoint.h"

#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/JointProxy.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {

void ConfigurableJoint::Connect(const ConfigurableJointSettings& settings, RigidBody& other)
{
    using Physics::ToBullet;
    if (!Physics::IsUsable(settings.Anchor) || !Physics::IsUsable(settings.ConnectedAnchor))
        return;

    Physics::JointLayout layout;
    layout.Other = &other;
    layout.OwnFrame = ToBullet(settings.Anchor * Object().Scale(), Quat());
    // This turn expresses the own object's axes in the other's space. Both frames then point the
    // same way in the world on connecting, which makes the current pose the rest pose.
    layout.OtherFrame = ToBullet(settings.ConnectedAnchor * other.Object().Scale(),
                                 glm::inverse(other.Object().Rotation()) * Object().Rotation());

    // Bullet leaves an axis free when its low limit is above its high one. Y at -1 becomes a low
    // of 1 and a high of -1.
    constexpr AngularLimits Free{.LowX = 1.0f, .HighX = -1.0f, .Y = -1.0f, .Z = -1.0f};
    const AngularLimits limits = settings.Limits.value_or(Free);
    layout.LowAngles = btVector3(limits.LowX, -limits.Y, -limits.Z) * Math::DegreesToRadians;
    layout.HighAngles = btVector3(limits.HighX, limits.Y, limits.Z) * Math::DegreesToRadians;
    layout.BodiesCollide = settings.BodiesCollide;
    layout.BreakForce = settings.BreakForce;
    Proxy().Connect(layout);
    m_MassScale = Math::Clamp01(settings.MassScale);
}

void ConfigurableJoint::Drive(float /*deltaSeconds*/)
{
    // The solver pulls both bodies alike, so the own body is paid back its unfelt share of the last step's pull.
    btRigidBody& body = Proxy().Native()->getRigidBodyA();
    // With a mass scale of 0.25 and a pull of 100 N, 75 N is pushed back and 25 N is left.
    const double unfelt = 1.0 - m_MassScale;
    body.applyCentralForce(Proxy().Feedback().m_appliedForceBodyA * -unfelt);
    body.applyTorque(Proxy().Feedback().m_appliedTorqueBodyA * -unfelt);
}

} // namespace Quarro
