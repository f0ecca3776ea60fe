/*
 * Gives Bullet the engine's rules for which shapes meet and how a contact grips, and turns the
 * manifolds of a step into collision events. The installed callbacks run while Bullet detects
 * collisions. Afterwards `Collect` reads the manifolds and queues each touch that the previous
 * `Collect` did not see, and `Report` raises what is queued. A touch is known by the ids of the
 * listening body and of the collider it met, so several contacts between the two make one event.
 */
#include "engine/physics/bullet/Contacts.h"

#include "engine/physics/Collider.h"
#include "engine/physics/bullet/BodyProxy.h"
#include "engine/physics/bullet/ColliderProxy.h"
#include "engine/physics/bullet/Convert.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

namespace Quarro::Physics {
namespace {

/// Surfaces that pass each other faster than this, in metres per second, feel their dynamic friction.
constexpr double SlidingSpeed = 0.1;

// A shape without a collider has nobody to ask, so its pair passes.
bool ShapesMeet(const btCollisionShape* firstShape, const btCollisionShape* secondShape)
{
    const ColliderProxy* first = ColliderProxy::Of(*firstShape);
    const ColliderProxy* second = ColliderProxy::Of(*secondShape);
    return !first || !second || first->Meets(*second);
}

// Walks outwards from the part: a mesh's triangle has no collider, so the mesh around it supplies
// the material. The first collider found settles it, even if it has no material and gets the plain
// one.
const PhysicsMaterial& MaterialOf(const btCollisionObjectWrapper* part)
{
    static const PhysicsMaterial plain;
    for (; part; part = part->m_parent) {
        if (const ColliderProxy* collider = ColliderProxy::Of(*part->getCollisionShape())) {
            const auto& material = collider->Owner().SurfaceMaterial();
            return material ? *material : plain;
        }
    }
    return plain;
}

// In world space. Bullet wants the point relative to the centre of mass, and whatever is no rigid
// body counts as still.
btVector3 VelocityAt(const btCollisionObjectWrapper& part, const btVector3& point)
{
    const btRigidBody* body = btRigidBody::upcast(part.getCollisionObject());
    return body ? body->getVelocityInLocalPoint(point - body->getCenterOfMassPosition()) : btVector3(0.0, 0.0, 0.0);
}

/// Without this a body that slides over a flat mesh trips on the edges between its triangles.
void SmoothInnerEdge(btManifoldPoint& contact, const btCollisionObjectWrapper& body,
                     const btCollisionObjectWrapper& triangle, int part, int index)
{
    // Bullet leaves alone a normal that points behind the triangle, as that of a slightly tilted box's side does.
    constexpr double SteepestTilt = 0.3;
    btVector3 front;
    static_cast<const btTriangleShape*>(triangle.getCollisionShape())->calcNormal(front);
    front = triangle.getWorldTransform().getBasis() * front;
    const double lean = contact.m_normalWorldOnB.dot(front);
    // The normal leans by the sine of its angle to the triangle's plane, so -0.3 is about 17
    // degrees behind it.
    if (lean >= 0.0 || lean < -SteepestTilt) {
        btAdjustInternalEdgeContacts(contact, &triangle, &body, part, index);
        return;
    }

    // Mirroring turns a lean of -0.1 into 0.1, which Bullet will adjust. A mirrored normal leans
    // by at most 0.3, so only one that Bullet has turned further to the front is kept; otherwise
    // the contact stays as it was.
    btManifoldPoint mirrored = contact;
    mirrored.m_normalWorldOnB -= front * (2.0 * lean);
    btAdjustInternalEdgeContacts(mirrored, &triangle, &body, part, index);
    if (mirrored.m_normalWorldOnB.dot(front) > SteepestTilt)
        contact = mirrored;
}

bool ShapeContact(btManifoldPoint& contact, const btCollisionObjectWrapper* first, int /*firstPart*/,
                  int /*firstIndex*/, const btCollisionObjectWrapper* second, int secondPart, int secondIndex)
{
    // This asks the whole object's shape, and a compound does not count as concave.
    if (second->getCollisionObject()->getCollisionShape()->isConcave())
        SmoothInnerEdge(contact, *first, *second, secondPart, secondIndex);

    // The cross product drops the speed along the normal: a fall at 3 m/s that drifts sideways at
    // 0.05 m/s has a slip of 0.05 and does not count as sliding.
    const btVector3& point = contact.getPositionWorldOnB();
    const btVector3 slip = (VelocityAt(*first, point) - VelocityAt(*second, point)).cross(contact.m_normalWorldOnB);
    contact.m_combinedFriction = CombinedFriction(MaterialOf(first), MaterialOf(second), slip.length() > SlidingSpeed);
    contact.m_combinedRestitution = CombinedBounciness(MaterialOf(first), MaterialOf(second));
    return true;
}

Collider& ColliderOf(const btCollisionObject& object, int child)
{
    const BodyProxy* body = BodyProxy::Of(object);
    if (!body)
        return ColliderProxy::Of(*object.getCollisionShape())->Owner();

    // For a mesh inside a compound Bullet gives the triangle's number instead of the child's.
    const auto colliders = body->Colliders();
    // A child of -1 becomes a huge number here and so also falls back to the first collider.
    const auto index = static_cast<std::size_t>(child);
    return colliders[index < colliders.size() ? index : 0]->Owner();
}

btVector3 StartVelocityOf(const btCollisionObject& object)
{
    const BodyProxy* body = BodyProxy::Of(object);
    return body ? body->StartVelocity() : btVector3(0.0, 0.0, 0.0);
}

} // namespace

void Contacts::InstallRules()
{
    // Every body is a compound, so every pair of colliders passes one of these two.
    gCompoundChildShapePairCallback = ShapesMeet;
    gCompoundCompoundChildShapePairCallback = ShapesMeet;
    // Bullet calls this only when one of the two objects has the flag
    // `CF_CUSTOM_MATERIAL_CALLBACK`.
    gContactAddedCallback = ShapeContact;
}

void Contacts::Collect(btDispatcher& dispatcher)
{
    // `Note` appends in the order of the manifolds, but its binary search needs the old pairs
    // sorted.
    m_TouchedBefore.swap(m_Touching);
    m_Touching.clear();
    std::ranges::sort(m_TouchedBefore);

    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        // A manifold outlives its contacts while the bounding boxes overlap, and `Note` reads
        // contact 0. It runs once for each side, as either body may have listeners.
        if (manifold.getNumContacts() > 0) {
            Note(manifold, true);
            Note(manifold, false);
        }
    }
}

void Contacts::Note(const btPersistentManifold& manifold, bool forFirstBody)
{
    const btCollisionObject& own = *(forFirstBody ? manifold.getBody0() : manifold.getBody1());
    const btCollisionObject& other = *(forFirstBody ? manifold.getBody1() : manifold.getBody0());
    const BodyProxy* body = BodyProxy::Of(own);
    if (!body || !body->Owner().OnCollisionEnter.HasHandlers())
        return;

    const btManifoldPoint& contact = manifold.getContactPoint(0);
    Collider& collider = ColliderOf(other, forFirstBody ? contact.m_index1 : contact.m_index0);
    const Pair pair(body->Owner().TrackingId(), collider.TrackingId());
    const auto isSamePair = [&](const Touch& touch) { return Pair(touch.Body.Id(), touch.Other.Id()) == pair; };
    // Remembered before the test below: if a lasting touch were left out here, it would count as
    // new again one step later.
    m_Touching.push_back(pair);
    // The second search catches a pair that has several manifolds in this step, or that still
    // waits for `Report`.
    if (std::ranges::binary_search(m_TouchedBefore, pair) || std::ranges::any_of(m_NewTouches, isSamePair))
        return;

    // Bullet's normal points from the second body to the first, so after the flip it points
    // towards the listening body on both sides.
    m_NewTouches.push_back({&body->Owner(), &collider, FromBullet(contact.getPositionWorldOnB()),
                            FromBullet(forFirstBody ? contact.m_normalWorldOnB : -contact.m_normalWorldOnB),
                            FromBullet(StartVelocityOf(other) - body->StartVelocity())});
}

void Contacts::Report()
{
    // The list is taken out first, so a handler that leads to new touches cannot disturb the loop.
    // The handles are tested one by one because an earlier handler may have destroyed either end.
    for (const Touch& touch : std::exchange(m_NewTouches, {})) {
        if (touch.Body && touch.Other)
            touch.Body->OnCollisionEnter.Raise({*touch.Other, touch.Point, touch.Normal, touch.RelativeVelocity});
    }
}

} // namespace Quarro::Physics
