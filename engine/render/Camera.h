#pragma once

#include "engine/base/Ray.h"
#include "engine/render/Frustum.h"
#include "engine/render/Roster.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Quarro {

class RenderTarget;

/// Looks along its object's z axis. Viewport points run from (0, 0) at the bottom left to (1, 1) at the top right, and
/// screen points likewise in pixels; their z is the depth in metres, negative behind the camera.
class Camera : public Component, public Lens {
public:
    /// The camera that each frame is drawn with: the first that was enabled. Null when there is none.
    static Camera* Main();

    /// Where the frame goes in place of the window.
    std::shared_ptr<RenderTarget> Target;

    /// Of the target, or of the window.
    Vec2 PixelSize() const;
    View CurrentView() const;
    Frustum CurrentFrustum() const { return Frustum(CurrentView().ClipFromWorld()); }

    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    /// These start on the near plane.
    Ray ViewportPointToRay(const Vec2& viewport) const;
    Ray ScreenPointToRay(const Vec2& screen) const { return ViewportPointToRay(screen / PixelSize()); }

    /// Draws the scene now, without the interface, whether the camera is enabled or not. A cube gets all six faces.
    void RenderTo(RenderTarget& target) const;

    void OnEnable() override;
    void OnDisable() override { m_Seat.Leave(); }

private:
    Roster<Camera>::Seat m_Seat;
};

} // namespace Quarro
