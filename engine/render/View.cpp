/*
 * Turns a lens at a position into matrices, a distance test for each layer and a size on screen,
 * computed from the fields at every call.
 */
#include "engine/render/View.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Quarro {

Vec2 View::HalfTangents() const
{
    return Vec2(Aspect, 1.0f) * std::tan(0.5f * FieldOfView * Math::DegreesToRadians);
}

Mat4 View::ViewFromWorld() const
{
    // The inverse of the camera's placement: the translation applies first, then the conjugate,
    // which undoes a unit rotation.
    return glm::translate(glm::mat4_cast(glm::conjugate(Rotation)), -Position);
}

Mat4 View::ClipFromView() const
{
    if (!IsOrthographic())
        return glm::perspectiveLH_NO(FieldOfView * Math::DegreesToRadians, Aspect, NearClip, FarClip);
    const Vec2 half = Vec2(Aspect, 1.0f) * OrthographicSize;
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, NearClip, FarClip);
}

bool View::Reaches(Layer layer, const Bounds& box) const
{
    if (!CullingMask.Contains(layer))
        return false;
    const float limit = LayerCullDistances[static_cast<std::size_t>(layer) % LayerCount];
    // Measured to the nearest point of the box, so a large object stays until all of it is beyond
    // the limit.
    return limit <= 0.0f || Math::LengthSquared(box.ClosestPoint(Position) - Position) <= limit * limit;
}

float View::ScreenHeightOf(const Vec3& center, float size) const
{
    // With a 90 degree field, 2 m at a distance of 10 m fill 2 / 20 = 0.1 of the height.
    const float halfHeight = IsOrthographic() ? OrthographicSize : glm::distance(center, Position) * HalfTangents().y;
    return size / std::max(2.0f * halfHeight, Math::TinyLength);
}

} // namespace Quarro
