#pragma once

#include "engine/base/Bounds.h"
#include "engine/base/Event.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/TriggerEvent.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Quarro {

class RigidBody;

namespace Physics {
class ColliderProxy;
struct Geometry;
} // namespace Physics

/// A shape that blocks bodies and answers queries, placed and scaled by its object and on its object's layer.
/// It belongs to the nearest rigid body at or above its object; without one it is part of the static world.
/// Main thread only.
class Collider : public Component {
public:
    ~Collider() override;

    /// Raised on a trigger, after the physics step, when another collider or trigger begins to overlap it.
    /// At least one of the two must belong to a body, and never both to the same one.
    /// A trigger that nobody listens to costs nothing in the step.
    TriggerEvent OnTriggerEnter{*this};
    /// The overlap has ended, or the other collider was disabled. One that was destroyed leaves without notice.
    TriggerEvent OnTriggerExit{*this};

    /// A trigger blocks nothing and weighs nothing; it only reports what overlaps it.
    bool IsTrigger() const { return m_IsTrigger; }
    void SetTrigger(bool isTrigger);

    /// None stands for a default `PhysicsMaterial`.
    const std::shared_ptr<const PhysicsMaterial>& SurfaceMaterial() const { return m_Material; }
    void SetSurfaceMaterial(std::shared_ptr<const PhysicsMaterial> material) { m_Material = std::move(material); }

    /// The body that this collider belongs to, if any.
    RigidBody* Body() const;
    /// The object of that body, or the collider's own when there is none.
    SceneObject& BodyObject() const;

    /// The world-space box around the shape, where its object now is.
    Bounds WorldBounds() const;

    /// Adds a collider of the same shape, material and kind to another object.
    Collider& CopyTo(SceneObject& object) const;

    /// The shape at the given scale of its object. For the physics module itself.
    virtual Physics::Geometry GeometryAt(Vec3 scale) const = 0;
    Physics::ColliderProxy& Proxy() const { return *m_Proxy; }

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;
    void OnParentChanged() override;

protected:
    Collider();
    /// To be called whenever `GeometryAt` would answer differently.
    void ShapeChanged();
    virtual Collider& CopyShapeTo(SceneObject& object) const = 0;

private:
    std::unique_ptr<Physics::ColliderProxy> m_Proxy;
    std::shared_ptr<const PhysicsMaterial> m_Material;
    bool m_IsTrigger = false;
};

} // namespace Quarro
