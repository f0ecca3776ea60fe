#include "engine/physics/bullet/Tunnelling.h"

#include "engine/physics/bullet/Search.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace Quarro::Physics {
namespace {

/// The probe's radius as a share of the body's smallest half extent: small enough to clear the ground it runs on.
constexpr double ProbeShare = 0.5;
/// The solver can push a body back out while no more than this share of its half depth is in the wall.
constexpr double RecoverableShare = 0.4;
/// How deep the body is left in the wall, in metres, so that the next step finds the contact.
constexpr double RestingDepth = 0.02;

/// How far a box reaches from its centre along a direction.
double Reach(const btVector3& halfExtents, const btMatrix3x3& basis, const btVector3& direction)
{
    return (direction * basis).absolute().dot(halfExtents);
}

bool IsFixedObstacle(const BodyProxy& body, const ColliderProxy& collider)
{
    const RigidBody* otherBody = collider.Body();
    const auto meets = [&](const ColliderProxy* own) { return own->Meets(collider); };
    return (!otherBody || otherBody->IsKinematic()) && std::ranges::any_of(body.Colliders(), meets);
}

} // namespace

void PreventTunnelling(const Simulation& simulation, BodyProxy& body)
{
    btRigidBody& native = body.Native();
    if (body.Settings.IsKinematic || body.Colliders().empty() || !native.isActive())
        return;

    btTransform end = native.getWorldTransform();
    const Extent box = PlacedShape{*native.getCollisionShape(), btTransform::getIdentity()}.Box();
    const btVector3 halfExtents = (box.Max - box.Min) / 2.0;
    const btVector3 center = (box.Max + box.Min) / 2.0;
    const btVector3 travel = end(center) - body.StartTransform()(center);
    const double radius = halfExtents[halfExtents.minAxis()] * ProbeShare;
    const double distance = travel.length();
    if (!std::isfinite(distance) || distance <= radius)
        return;

    const btVector3 direction = travel / distance;
    const btSphereShape probe(radius);
    const PlacedShape start{probe, btTransform(btMatrix3x3::getIdentity(), body.StartTransform()(center))};
    const double probeDistance = distance + Reach(halfExtents, end.getBasis(), direction) - radius;
    const auto wall = FindFirstImpact(simulation, start, direction, probeDistance, false, StartOverlap::Skip,
                                      [&](const ColliderProxy& collider) { return IsFixedObstacle(body, collider); });
    if (!wall)
        return;

    const double halfDepth = Reach(halfExtents, end.getBasis(), wall->Normal);
    const double depth = halfDepth - (end(center) - wall->Point).dot(wall->Normal);
    if (depth <= halfDepth * RecoverableShare)
        return;

    const double retreat = std::min((depth - RestingDepth) / -direction.dot(wall->Normal), distance);
    end.setOrigin(end.getOrigin() - direction * retreat);
    const btVector3 velocity = native.getLinearVelocity();
    native.setLinearVelocity(velocity - wall->Normal * std::min(velocity.dot(wall->Normal), 0.0));
    native.setCenterOfMassTransform(end);
}

} // namespace Quarro::Physics
