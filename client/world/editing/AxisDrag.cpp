#include "client/world/editing/AxisDrag.h"

#include "engine/scene/SceneObject.h"

namespace Quarro {
namespace {

/// What one metre of pointer travel does: metres, degrees, and units of scale.
struct Gearing {
    float Movement;
    float Rotation;
    float Scaling;
};

constexpr Gearing Coarse{0.003f, 0.03f, 0.003f};
constexpr Gearing Fine{0.0005f, 0.01f, 0.001f};

Vec3 Grown(Vec3 scale, const Vec3& growth)
{
    for (int axis = 0; axis < 3; ++axis)
        scale[axis] = scale[axis] < 0.0f ? 0.0f : scale[axis] + growth[axis];
    return scale;
}

} // namespace

Vec3 AxisDrag::MoveTo(const Vec3& pointerInWorld, AxisMoveMode mode, SceneObject& edited)
{
    const Vec3 travel = pointerInWorld - m_PrevMouseWorldPosition.value_or(pointerInWorld);
    m_PrevMouseWorldPosition = pointerInWorld;

    // From the rotation alone, since an axis that has been scaled to nothing must still be able to grow.
    const Vec3 worldAxis = edited.TransformDirection(m_LocalAxis);
    const float amount = glm::length(travel) * Math::Sign(glm::dot(worldAxis, travel));
    const Gearing& gearing = m_IsFine ? Fine : Coarse;

    switch (mode) {
    case AxisMoveMode::Movement:
        edited.SetPosition(edited.Position() + worldAxis * (amount * gearing.Movement));
        break;
    case AxisMoveMode::Rotation:
        edited.SetLocalRotation(edited.LocalRotation() * Math::FromEuler(m_LocalAxis * (amount * gearing.Rotation)));
        break;
    case AxisMoveMode::Scaling:
        edited.SetLocalScale(Grown(edited.LocalScale(), m_LocalAxis * (amount * gearing.Scaling)));
        break;
    }
    return travel;
}

} // namespace Quarro
