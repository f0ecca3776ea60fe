#pragma once

#include "engine/physics/Collider.h"

namespace Quarro {

/// A box along its object's axes. Metres, in the object's space.
class BoxCollider final : public Collider {
public:
    Vec3 Center() const { return m_Center; }
    void SetCenter(Vec3 center);
    Vec3 Size() const { return m_Size; }
    void SetSize(Vec3 size);

    Physics::Geometry GeometryAt(Vec3 scale) const override;

private:
    Collider& CopyShapeTo(SceneObject& object) const override;

    Vec3 m_Center{0.0f};
    Vec3 m_Size{1.0f};
};

} // namespace Quarro
