/*
 * Puts the engine's assets, physics, routines and renderer to work in one small scene, once
 * without a display and once on a virtual one. Models are built in memory, added to the test
 * content and loaded by address as templates. The frames that run let a crate come to rest, a ray
 * then finds its top, and that point also tells where to look for its colour in the captured
 * picture.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/async/Wait.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Queries.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "sandbox/content/kit/Components.h"
#include "tests/engine/assets/TestContent.h"
#include "tests/engine/render/Pictures.h"
#include "tests/scenes/support/VirtualDisplay.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

namespace Quarro::Testing {
namespace {

constexpr int Width = 640;
constexpr int Height = 360;

// The mesh and the collider get the same size about the same centre, so what the ray hits is also
// what the picture shows.
std::string BoxTemplate(const Vec3& size, const Color& color)
{
    Sandbox::MeshBuilder mesh;
    Sandbox::Model box("Box", mesh.Paint(color).Box({}, size));
    box.AddComponent(Sandbox::Model::Root, Sandbox::Components::BoxCollider({}, size));
    return box.ToGlb();
}

// Writes through the pointer after a second, so the flag must live for as long as the routine may
// run.
Routine SetLater(bool* flag)
{
    co_await Wait::Seconds(1.0f);
    *flag = true;
}

/// The engine's modules together, with nothing of the game.
class EngineScene : public RuntimeFixture, public testing::WithParamInterface<WindowMode> {
protected:
    SceneObject& Place(std::string_view address, const Vec3& position, float yaw = 0.0f)
    {
        const AssetHandle<Template> model = Assets::Load<Template>(address);
        // Loading goes on over several frames, so frames must run until the template is there to
        // be instantiated.
        EXPECT_TRUE(RunUntil([&] { return model.IsDone(); }));
        return model.Get()->Instantiate(position, Math::FromEuler(0.0f, yaw, 0.0f));
    }

    // Declared before the window, as members are built in this order: a desktop window needs its
    // display to be there first and to go last.
    std::unique_ptr<VirtualDisplay> m_Display =
        GetParam() == WindowMode::Desktop ? std::make_unique<VirtualDisplay>(Width, Height) : nullptr;
    Window m_Window{{.Mode = GetParam(), .Width = Width, .Height = Height}};
    TestContent m_Content;
    PhysicsWorld m_Physics;
    Renderer m_Renderer;
};

TEST_P(EngineScene, ACrateFallsOnAFloorIsFoundByARayAndShowsLitInAPicture)
{
    m_Content.Add("Assets/Floor.prefab", BoxTemplate({30, 1, 30}, {0.6f, 0.6f, 0.6f}));
    m_Content.Add("Assets/Crate.prefab", BoxTemplate(Vec3(1), {0.8f, 0.5f, 0.2f}));
    // The floor is one unit thick about its centre, so its top lies at y 0.
    Place("Assets/Floor.prefab", {0, -0.5f, 0});
    // Written in other letter case than when it was added, so the lookup has to disregard case.
    SceneObject& crate = Place("assets/crate.PREFAB", {0, 4, 0}, 30.0f);
    crate.AddComponent<RigidBody>();

    bool wasResumed = false;
    SceneObject& doomed = Place("Assets/Crate.prefab", {0, 8, 0});
    doomed.GetComponent<Collider>()->Start(SetLater(&wasResumed));
    doomed.Destroy();
    // Three seconds in all: enough for the routine's one second to have passed, had it outlived
    // its object, and for the crate to land.
    RunFrames(60, 0.05f);
    EXPECT_FALSE(wasResumed);

    const std::optional<RayHit> hit = Physics::CastRay({0, 20, 0}, Axis::Down);
    ASSERT_TRUE(hit);
    // The doomed crate hung above this one, so the ray would have met it first if it were still
    // there.
    EXPECT_EQ(&hit->Target->Object(), &crate);
    EXPECT_NEAR(hit->Point.y, 1.0f, 0.03f);

    Light& sun = SceneObject::Create("Sun").AddComponent<Light>();
    sun.Kind = LightKind::Directional;
    sun.CastsShadows = true;
    sun.Object().SetRotation(Math::LookRotation({1, -0.7f, 0.2f}));
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    // The view runs from (0, 3, -5) along (0, -2.5, 5), so it passes through (0, 0.5, 0), the
    // centre of the resting crate.
    camera.Object().SetPose({0, 3, -5}, Math::LookRotation({0, -2.5f, 5}));
    RunFrames();
    m_Window.Present();

    const Texture picture = m_Renderer.CapturePicture();
    SavePicture(picture, m_Display ? "crate-on-a-display" : "crate");
    const auto colorOf = [&](const Vec3& point) {
        const Vec3 viewport = camera.WorldToViewportPoint(point);
        // The viewport counts upwards and the picture downwards, so 0.25 becomes 0.75.
        return ColorAt(picture, {viewport.x, 1.0f - viewport.y});
    };
    EXPECT_GT(colorOf(hit->Point).r, 2.0f * colorOf(hit->Point).b);
    // The light travels towards positive x, so the floor on that side is in the crate's shadow and
    // the same spot on the other side is lit.
    EXPECT_LT(Brightness(colorOf({1.3f, 0, 0.2f})), 0.8f * Brightness(colorOf({-1.3f, 0, 0.2f})));
    EXPECT_THAT(m_Log.Failures(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, EngineScene, testing::Values(WindowMode::Offscreen, WindowMode::Desktop),
                         [](const auto& run) {
                             return run.param == WindowMode::Desktop ? "OnADisplay" : "WithoutADisplay";
                         });

} // namespace
} // namespace Quarro::Testing
