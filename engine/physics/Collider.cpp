/*
 * Passes each change of a collider on to its proxy, as a change of shape, a move or a switch on or
 * off, and asks the proxy in turn which body it belongs to. Bounds are worked out from the
 * object's pose at the time of the call.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/bullet/ColliderProxy.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/Shape.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {

Collider::Collider() : m_Proxy(std::make_unique<Physics::ColliderProxy>(*this)) {}

Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger)
{
    m_IsTrigger = isTrigger;
    ShapeChanged();
}

RigidBody* Collider::Body() const
{
    return m_Proxy->Body();
}

SceneObject& Collider::BodyObject() const
{
    const RigidBody* body = Body();
    return body ? body->Object() : Object();
}

Bounds Collider::WorldBounds() const
{
    const Physics::Geometry geometry = GeometryAt(Object().Scale());
    const auto shape = Physics::MakeShape(geometry);
    // Without a shape the box shrinks to the object's position.
    if (!shape)
        return {Object().Position(), Object().Position()};

    // The shape's own offset applies first, then the object's pose. Scale has no place here
    // because `GeometryAt` has already applied it.
    const btTransform pose = Physics::ToBullet(Object().Position(), Object().Rotation()) *
                             Physics::ToBullet(geometry.Center, geometry.Rotation);
    const Physics::Extent box = Physics::PlacedShape{*shape, pose}.Box();
    return {Physics::FromBullet(box.Min), Physics::FromBullet(box.Max)};
}

Collider& Collider::CopyTo(SceneObject& object) const
{
    Collider& copy = CopyShapeTo(object);
    copy.SetTrigger(m_IsTrigger);
    copy.SetSurfaceMaterial(m_Material);
    copy.SetEnabled(IsEnabled());
    return copy;
}

void Collider::ShapeChanged()
{
    m_Proxy->MarkChanged();
}

void Collider::OnEnable()
{
    m_Proxy->Enable();
}

void Collider::OnDisable()
{
    m_Proxy->Disable();
}

void Collider::OnTransformChanged()
{
    m_Proxy->MarkMoved();
}

// A new parent can put another body nearest above the object, so this counts as a change, not just
// a move.
void Collider::OnParentChanged()
{
    m_Proxy->MarkChanged();
}

} // namespace Quarro
