#pragma once

#include "engine/assets/Mesh.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/render/Pictures.h"
#include "tests/support/RuntimeFixture.h"

namespace Quarro::Testing {

/// A cube of one metre around the origin.
std::shared_ptr<Mesh> MakeCube();
std::shared_ptr<Material> MakeMaterial(const Color& color, std::string_view shader = Shaders::Lit);

/// A small window without a display, a camera at the origin that looks along z, and boxes to put before it.
class Stage : public RuntimeFixture {
protected:
    static constexpr Color Red{1.0f, 0.0f, 0.0f};
    static constexpr Color Green{0.0f, 1.0f, 0.0f};
    static constexpr Color Grey{0.7f, 0.7f, 0.7f};

    explicit Stage(WindowMode mode = WindowMode::Offscreen) : m_Window({.Mode = mode, .Width = 320, .Height = 180}) {}

    void SetUp() override { m_Renderer.DrawsEveryFrame = false; }

    MeshRenderer& AddBox(const Vec3& center, const Vec3& size, std::shared_ptr<Material> material);
    static Light& AddLight(LightKind kind, const Vec3& position, const Vec3& direction);
    void Look(const Vec3& from, const Vec3& at);

    /// Where the camera shows a point, for `ColorAt`.
    Vec2 PlaceOf(const Vec3& world) const;
    /// Draws a picture and reads it at one point.
    Vec3 ColorOf(const Vec3& world) { return ColorAt(m_Renderer.CapturePicture(), PlaceOf(world)); }

    Window m_Window;
    Renderer m_Renderer;
    Camera& m_Camera = SceneObject::Create("Camera").AddComponent<Camera>();
    std::shared_ptr<Mesh> m_Cube = MakeCube();
};

} // namespace Quarro::Testing
