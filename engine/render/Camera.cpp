/*
 * Converts between world, viewport and screen positions, and hands the camera's view to the
 * pipeline for drawing. The conversions start from `CurrentView`, so they follow the object's
 * present place and the target's shape.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderScene.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/passes/Pipeline.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {

// The first member of the scene's list; null without a scene or a camera.
Camera* Camera::Main()
{
    const RenderScene* scene = RenderScene::Find();
    return scene && !scene->Cameras.Members().empty() ? scene->Cameras.Members().front() : nullptr;
}

Vec2 Camera::PixelSize() const
{
    return Target ? Vec2(Target->Width, Target->Height) : Vec2(Renderer::ScreenSize());
}

View Camera::CurrentView() const
{
    const Vec2 size = PixelSize();
    return {*this, Object().Position(), Object().Rotation(), size.x / size.y};
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const
{
    const View view = CurrentView();
    // The conjugate of a unit quaternion is its inverse, so this undoes the camera's rotation.
    const Vec3 local = glm::conjugate(view.Rotation) * (world - view.Position);
    const Vec4 clip = view.ClipFromView() * Vec4(local, 1.0f);
    // A zero `w` cannot be divided by, so such a point lands at the centre.
    const Vec2 fromCenter = clip.w == 0.0f ? Vec2(0.0f) : Vec2(clip) / clip.w;
    return {fromCenter * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const
{
    return WorldToViewportPoint(world) * Vec3(PixelSize(), 1.0f);
}

Ray Camera::ViewportPointToRay(const Vec2& viewport) const
{
    const View view = CurrentView();
    const Vec2 fromCenter = viewport * 2.0f - 1.0f;
    if (view.IsOrthographic()) {
        // With aspect 2 and size 5, viewport (1, 0.5) starts 10 to the right and 0 up.
        const Vec3 start(fromCenter * Vec2(view.Aspect, 1.0f) * OrthographicSize, NearClip);
        return {view.Position + view.Rotation * start, view.Forward()};
    }
    // Its depth is exactly 1, so multiplying by `NearClip` reaches the near plane; normalizing
    // must come after.
    const Vec3 perMetre = view.Rotation * Vec3(fromCenter * view.HalfTangents(), 1.0f);
    return {view.Position + perMetre * NearClip, glm::normalize(perMetre)};
}

void Camera::RenderTo(RenderTarget& target) const
{
    if (Pipeline* pipeline = Pipeline::Find())
        pipeline->Render(CurrentView(), target);
}

void Camera::OnEnable()
{
    if (RenderScene* scene = RenderScene::Find())
        m_Seat.Join(scene->Cameras, *this);
}

} // namespace Quarro
