#pragma once

#include "engine/physics/Collider.h"

namespace Quarro {

enum class CapsuleAxis { X, Y, Z };

/// A capsule along one of its object's axes. Metres, in the object's space.
class CapsuleCollider final : public Collider {
public:
    Vec3 Center() const { return m_Center; }
    void SetCenter(Vec3 center);
    float Radius() const { return m_Radius; }
    void SetRadius(float radius);
    /// From tip to tip; anything below twice the radius gives a sphere.
    float Height() const { return m_Height; }
    void SetHeight(float height);
    CapsuleAxis Direction() const { return m_Direction; }
    void SetDirection(CapsuleAxis direction);

    Physics::Geometry GeometryAt(Vec3 scale) const override;

private:
    Collider& CopyShapeTo(SceneObject& object) const override;

    Vec3 m_Center{0.0f};
    float m_Radius = 0.5f;
    float m_Height = 1.0f;
    CapsuleAxis m_Direction = CapsuleAxis::Y;
};

} // namespace Quarro
