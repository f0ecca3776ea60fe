/*
 * Draws a line as one quad in world space, rebuilt for the view so that it faces the camera.
 */
#include "engine/render/LineRenderer.h"

#include "engine/assets/Mesh.h"
#include "engine/render/QuadMeshBuilder.h"
#include "engine/render/View.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {

LineRenderer::LineRenderer()
{
    m_Mesh = std::make_shared<Mesh>();
    CastsShadows = false;
}

Bounds LineRenderer::WorldBounds() const
{
    Bounds bounds = Bounds::FromCenter(Object().TransformPoint(From), Vec3(Width));
    bounds.Enclose(Bounds::FromCenter(Object().TransformPoint(To), Vec3(Width)));
    return bounds;
}

void LineRenderer::PrepareFor(const View& view)
{
    const Vec3 center = Object().TransformPoint(0.5f * (From + To));
    const Vec3 along = Object().TransformPoint(To) - center;
    // At right angles to both the line and the direction of sight. It is half the width because
    // the quad extends both ways from its centre.
    const Vec3 across = Math::Normalized(glm::cross(center - view.Position, along)) * (0.5f * Width);
    QuadMeshBuilder(*m_Mesh).Add(center, along, across, Tint);
}

} // namespace Quarro
