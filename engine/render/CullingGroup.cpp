/*
 * Remembers for each sphere whether it was last in view, and calls back when that changes. The
 * renderer's event drives `Update`; with no main camera the states stay as they were.
 */
#include "engine/render/CullingGroup.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace Quarro {

CullingGroup::CullingGroup(float maxDistance, std::size_t capacity, Callback onStateChanged)
    : m_MaxDistance(maxDistance), m_OnStateChanged(std::move(onStateChanged))
{
    m_Spheres.reserve(capacity);
    if (Renderer* renderer = Renderer::Find())
        m_BeforeDrawing = renderer->OnBeforeDrawing.Subscribe([this] { Update(); });
}

void CullingGroup::EraseSwapBack(std::size_t index)
{
    // The moved sphere keeps its remembered state, so its new index alone causes no report.
    m_Spheres.at(index) = m_Spheres.back();
    m_Spheres.pop_back();
}

void CullingGroup::Update()
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return;

    const View view = camera->CurrentView();
    const Frustum frustum(view.ClipFromWorld());
    // By index, since a callback may add or erase.
    for (std::size_t index = 0; index < m_Spheres.size(); ++index) {
        Sphere& sphere = m_Spheres[index];
        const bool isVisible = glm::distance(sphere.Center, view.Position) - sphere.Radius <= m_MaxDistance &&
                               frustum.Touches(sphere.Center, sphere.Radius);
        // An empty state equals neither true nor false, so a new sphere is reported either way.
        // `sphere` must not be used after the callback, which may reallocate the list.
        if (std::exchange(sphere.IsVisible, isVisible) != isVisible)
            Guarded([&] { m_OnStateChanged(index, isVisible); });
    }
}

} // namespace Quarro
