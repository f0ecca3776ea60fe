/*
 * Runs the renderer on the small stage and checks it as a whole: settings, the layers of a frame,
 * painted textures, the life of GPU copies, and work without graphics. Pictures come from
 * CapturePicture, which draws on demand. The stage switches off drawing in each frame, so tests
 * that look at the window or at uploads switch it on before they run frames. Statistics are read
 * after a capture or a run of frames.
 */
#include "engine/render/Canvas.h"
#include "engine/render/CullingGroup.h"
#include "engine/render/Font.h"
#include "engine/render/Png.h"
#include "engine/render/RenderTarget.h"
#include "tests/engine/render/Stage.h"
#include "tests/support/Matchers.h"

#include <GLES3/gl3.h>

#include <thread>

namespace Quarro::Testing {
namespace {

using RendererTest = Stage;

// The size must be even. With 32, pixel 32 starts the second row and gives 32 + 1, which is odd
// and so white, below the black pixel 0. An odd size would give upright stripes instead. Every
// fourth byte is alpha and stays 255.
std::shared_ptr<Texture> MakeCheckers(int size)
{
    auto texture = std::make_shared<Texture>(size, size);
    for (std::size_t byte = 0; byte < texture->Pixels.size(); ++byte) {
        const std::size_t pixel = byte / 4;
        texture->Pixels[byte] = byte % 4 == 3 || (pixel + pixel / size) % 2 ? 255 : 0;
    }
    return texture;
}

TEST_F(RendererTest, EverySettingChangesThePicture)
{
    const auto floor = MakeMaterial(Colors::White);
    floor->SetMainTexture(MakeCheckers(32));
    AddBox({0, -1.5f, 12}, {20, 1, 20}, floor);
    AddBox({0, 0, 8}, {2, 2, 2}, MakeMaterial(Colors::White)).Object().SetEulerAngles({0, 30, 20});
    Light& sun = AddLight(LightKind::Directional, {}, {1, -1, 0.4f});
    sun.CastsShadows = true;
    sun.Intensity = 1.3f;

    // The changes pile up: each is compared with a picture that has all earlier ones in force, so
    // their order matters.
    GraphicsSettings& settings = GraphicsSettings::Get();
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"anisotropy", [&] { settings.AnisotropicFiltering = true; }},
        {"mip levels", [&] { settings.AnisotropicFiltering = false, settings.SkippedMipLevels = 1; }},
        {"soft shadows", [&] { settings.QualityLevel = 2; }},
        {"cascades", [&] { settings.ShadowCascades = 4; }},
        {"anti-aliasing", [&] { settings.AntiAliasing = 8; }},
        {"hdr", [&] { settings.Hdr = false; }},
        {"post-processing", [&] { m_Camera.PostProcessing = true; }},
        {"render scale", [&] { settings.RenderScale = 0.5f; }},
    };
    for (const auto& [name, change] : changes) {
        const Texture before = m_Renderer.CapturePicture();
        change();
        // In a picture of 320 by 180 the limit is 28.8 pixels, so 29 must differ. The comparison
        // reads both pictures at the same pixels, so half the render scale must not shrink the
        // captured picture.
        EXPECT_GT(ShareChanged(before, m_Renderer.CapturePicture()), 0.0005f) << name;
    }
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST_F(RendererTest, TheWindowShowsSceneCanvasAndOverlayInThatOrderAndTheRightWayUp)
{
    AddBox({0, 0, 5}, {50, 50, 1}, MakeMaterial(Red, Shaders::Unlit));
    const Subscription painting = m_Renderer.OnPaint.Subscribe([](Canvas& canvas) {
        // The clip cuts the green box to the upper half, so the scene's red must still show at a
        // height of 0.9. The rounded corner leaves red at the top left too.
        canvas.PushClip({0, 0, 320, 90});
        canvas.DrawBox({0, 0, 320, 180}, {.Tint = Green, .CornerRadius = 40});
    });
    // The first byte of a page pixel is blue, and colours are already multiplied by alpha. Half
    // blue over green therefore gives 0.5 blue plus 0.5 green; multiplying by alpha again would
    // leave a quarter of blue.
    std::vector<std::uint8_t> page(320 * 180 * 4);
    for (int y = 0; y < 45; ++y) {
        for (int x = 160; x < 320; ++x)
            page[(y * 320 + x) * 4] = page[(y * 320 + x) * 4 + 3] = 128;
    }
    m_Renderer.SetOverlay(page, 320, 180);

    const Texture picture = m_Renderer.CapturePicture();
    EXPECT_THAT(ColorAt(picture, {0.01f, 0.01f}), IsNear(Vec3(1, 0, 0)));
    EXPECT_THAT(ColorAt(picture, {0.3f, 0.1f}), IsNear(Vec3(0, 1, 0)));
    EXPECT_THAT(ColorAt(picture, {0.7f, 0.1f}), IsNear(Vec3(0, 0.5f, 0.5f), 0.01f));
    EXPECT_THAT(ColorAt(picture, {0.7f, 0.9f}), IsNear(Vec3(1, 0, 0)));

    // Without this, running a frame would draw nothing into the window that is read below.
    m_Renderer.DrawsEveryFrame = true;
    RunFrames();
    Texture window(320, 180);
    // OpenGL counts rows from the bottom, a texture here from the top, so row 0 is read from y =
    // 179.
    for (int row = 0; row < 180; ++row)
        glReadPixels(0, 179 - row, 320, 1, GL_RGBA, GL_UNSIGNED_BYTE, &window.Pixels[row * 320 * 4]);
    EXPECT_EQ(ShareChanged(picture, window), 0.0f);
}

TEST_F(RendererTest, TextPaintedIntoATargetShowsOnAMeshAndSurvivesAsPng)
{
    const auto font = Font::Default();
    const auto sign = std::make_shared<RenderTarget>(128, 128, RenderTarget::Options{.HasMipmaps = true});
    Canvas canvas({128, 128});
    canvas.DrawBox({0, 0, 128, 128}, {.Tint = Colors::Black});
    EXPECT_EQ(canvas.DrawText(*font, "Щ", {0, 48}, {.Size = 60, .Tint = Green}), font->Measure("Щ", 60));
    // Taking off the centre of the glyph's box puts the middle of the square at (90, 32), whatever
    // bearings the font has.
    canvas.DrawText(*font, "■", Vec2(90, 32) - font->GetGlyph(U'■', 60).Box.Center(), {.Size = 60, .Tint = Green});
    sign->Paint(canvas);

    const auto material = MakeMaterial(Colors::White, Shaders::Unlit);
    material->SetMainTexture(sign);
    AddBox({0, 0, 3}, {2, 2, 0.01f}, material);
    // The box spans -1 to 1, so x = 0.4 falls on 0.7 * 128 = 89.6 and y = 0.5 on row 32, inside
    // the square. At y = -0.5 the row is 96, where the sign is black.
    EXPECT_THAT(ColorOf({0.4f, 0.5f, 3}), IsNear(Vec3(0, 1, 0), 0.02f));
    EXPECT_THAT(ColorOf({0.4f, -0.5f, 3}), IsNear(Vec3(0)));

    const std::string file = Png::Encode(sign->ReadPixels());
    const auto decoded = Texture::Decode({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()});
    EXPECT_GT(MeanColor(*decoded, {0, 0, 0.5f, 0.5f}).g, 0.15f);
    EXPECT_ANY_THROW(Font("not a font"));
}

TEST_F(RendererTest, UploadsAreSpreadOverFramesAndGpuCopiesGoWithTheirResources)
{
    m_Renderer.DrawsEveryFrame = true;
    RunFrames();
    std::vector<MeshRenderer*> boxes;
    std::vector<std::shared_ptr<Material>> materials;
    for (int index = 0; index < 4; ++index) {
        materials.push_back(MakeMaterial(Colors::White));
        materials.back()->SetMainTexture(MakeCheckers(1024));
        boxes.push_back(&AddBox({index, 0, 10}, Vec3(1), materials.back()));
    }
    // Counted before a frame has drawn the new boxes, so their four textures come on top of this
    // number.
    const std::size_t texturesBefore = m_Renderer.Statistics().Textures;
    RunFrames();
    // Each texture holds 1024 * 1024 * 4 bytes, 4 MiB, and one frame must put off part of the 16.
    EXPECT_GT(m_Renderer.Statistics().Postponed, 0u);
    RunFrames(4);
    EXPECT_EQ(m_Renderer.Statistics().Batches, 4u);

    // The budget is smaller than any one of the textures. The one whose box is disabled must go,
    // while the three still drawn stay although they exceed it.
    GraphicsSettings::Get().TextureBudgetMegabytes = 1;
    boxes.front()->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(m_Renderer.Statistics().Textures, texturesBefore + 3);

    for (MeshRenderer* box : boxes)
        box->Destroy();
    RunFrames();
    // The boxes went a frame earlier, so clearing the list lets go of the materials on a thread
    // other than the one that runs the frames. The next frame must still drop their GPU copies.
    std::jthread([&] { materials.clear(); }).join();
    RunFrames();
    EXPECT_EQ(m_Renderer.Statistics().Textures, texturesBefore);
    EXPECT_EQ(m_Renderer.Statistics().Materials, 0u);
}

TEST_F(RendererTest, PicturesPaintedWhileNoFrameIsDrawnLeaveTheGpuWithTheirResources)
{
    // Without a display a client draws no frames, yet it paints the plates of every car that comes near.
    Canvas canvas({64, 32});
    canvas.DrawBox({0, 0, 64, 32}, {.Tint = Green});
    std::vector<std::shared_ptr<RenderTarget>> plates;
    for (int car = 0; car < 3; ++car) {
        plates.push_back(std::make_shared<RenderTarget>(64, 32, RenderTarget::Options{.HasMipmaps = true}));
        plates.back()->Paint(canvas);
    }
    RunFrames();
    const std::size_t painted = m_Renderer.Statistics().Textures;
    // Other textures may be counted as well, hence at least three here and an exact difference
    // below.
    EXPECT_GE(painted, 3u);

    plates.clear();
    RunFrames();
    EXPECT_EQ(m_Renderer.Statistics().Textures, painted - 3);
}

// The same stage with a window that has no graphics: camera, scene and renderer are built as
// usual.
class WithoutGraphics : public Stage {
protected:
    WithoutGraphics() : Stage(WindowMode::NoGraphics) {}
};

TEST_F(WithoutGraphics, CamerasStillProjectAndCullAndPicturesAreEmpty)
{
    Look({5, 2, 1}, {9, 0, 7});
    const Vec3 point(8, 1.5f, 9);
    const Vec3 screen = m_Camera.WorldToScreenPoint(point);
    const Ray ray = m_Camera.ScreenPointToRay(screen);
    // Going along the ray by the distance from its origin to the point must lead back to the
    // point, which ties the two projections together.
    EXPECT_THAT(ray.PointAt(glm::distance(ray.Origin, point)), IsNear(point));
    EXPECT_LT(m_Camera.WorldToViewportPoint({1, 2, -5}).z, 0.0f);

    std::vector<bool> reports;
    CullingGroup group(100.0f, 1, [&](std::size_t, bool isVisible) { reports.push_back(isVisible); });
    group.Add(point, 1.0f);
    RunFrames(2);
    // The mirrored point lies behind the camera. Two frames run after each placing, yet one report
    // is expected for each, since a group reports changes and not states.
    group.Move(0, -point);
    RunFrames(2);
    EXPECT_THAT(reports, testing::ElementsAre(true, false));

    AddBox(point, Vec3(1), MakeMaterial(Red));
    EXPECT_THAT(ColorOf(point), IsNear(Vec3(0)));
}

} // namespace
} // namespace Quarro::Testing
