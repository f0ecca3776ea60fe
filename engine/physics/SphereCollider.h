#pragma once

#include "engine/physics/Collider.h"

namespace Quarro {

/// A sphere. Metres, in the object's space; the radius grows with the largest component of the object's scale.
class SphereCollider final : public Collider {
public:
    Vec3 Center() const { return m_Center; }
    void SetCenter(Vec3 center);
    float Radius() const { return m_Radius; }
    void SetRadius(float radius);

    Physics::Geometry GeometryAt(Vec3 scale) const override;

private:
    Collider& CopyShapeTo(SceneObject& object) const override;

    Vec3 m_Center{0.0f};
    float m_Radius = 0.5f;
};

} // namespace Quarro
