/*
 * Runs the passes in the order that a picture needs: the scene into a buffer of its own, that
 * buffer through the finishing pass to the destination, then the canvas and the overlay on top.
 * `DrawFrame` does this for the window or a picture, `Render` draws a view alone into a render
 * target, and `Paint` a canvas alone. Views share the sky cube, which is bound before their scene
 * is drawn.
 */
#include "engine/render/passes/Pipeline.h"

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Environment.h"
#include "engine/render/GraphicsSettings.h"

namespace Quarro {

namespace {

/// About two milliseconds of work.
constexpr std::size_t UploadBytesPerFrame = 4 << 20;
constexpr int PlainSkySize = 16;
constexpr float SmallestRenderScale = 0.1f;
constexpr float LargestRenderScale = 2.0f;

/// Forward and up for each face of a cube, in GL's order.
constexpr std::pair<Vec3, Vec3> CubeFaces[] = {
    {Axis::Right, Axis::Up},     {Axis::Left, Axis::Up},    {Axis::Up, Axis::Back},
    {Axis::Down, Axis::Forward}, {Axis::Forward, Axis::Up}, {Axis::Back, Axis::Up},
};

void Clear(const Gl::Destination& destination, const Color& color)
{
    destination.Bind();
    glClearColor(color.R, color.G, color.B, color.A);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

Pipeline::Pipeline() : m_PlainSky(PlainSkySize, PlainSkySize, {.IsCube = true})
{
    // The sky lies exactly on the far plane.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void Pipeline::DrawFrame(const Camera* camera, const Canvas& canvas, const RenderTarget* picture)
{
    const Gl::Destination destination =
        picture ? m_Device.Require(*picture).Face(0) : Gl::Destination{.Size = Vec2i(canvas.Size())};
    // A picture must be complete at once, whereas the window can wait for uploads over several
    // frames.
    m_Device.BeginFrame(picture ? SIZE_MAX : UploadBytesPerFrame);

    if (camera && camera->Target)
        Render(camera->CurrentView(), *camera->Target);
    // A camera with a target has drawn there already, and an opaque overlay would hide the scene,
    // so in both cases black is enough.
    if (camera && !camera->Target && !m_Overlay.IsOpaque())
        DrawScene(camera->CurrentView(), ScreenBufferFor(destination.Size), destination);
    else
        Clear(destination, Colors::Black);
    m_Canvas.Draw(canvas, destination);
    m_Overlay.Draw(destination);

    m_Device.EndFrame();
    // Copied here, so that a `Render` or `Paint` between frames does not change the figures of
    // this one.
    m_Statistics = m_Device.Statistics;
}

// The view is taken by value because its shape, and for a cube its direction too, are changed to
// suit the target.
void Pipeline::Render(View view, const RenderTarget& target)
{
    const Gl::GpuTexture& storage = m_Device.Require(target);
    const SceneBuffer buffer({target.Width, target.Height}, target.IsCube() ? 0 : SampleCount());
    view.Aspect = static_cast<float>(target.Width) / static_cast<float>(target.Height);
    if (target.IsCube()) {
        // Six square views of 90 degrees meet exactly at their edges. Bloom is off because it is
        // blurred within one face, and a glow would break off at the seam.
        view.FieldOfView = 90.0f;
        view.PostProcessing = false;
        for (int face = 0; const auto& [forward, up] : CubeFaces) {
            view.Rotation = Math::LookRotation(forward, up);
            DrawScene(view, buffer, storage.Face(face++));
        }
    } else {
        DrawScene(view, buffer, storage.Face(0));
    }
    storage.FinishDrawing();
}

void Pipeline::Paint(const Canvas& canvas, const RenderTarget& target)
{
    const Gl::GpuTexture& storage = m_Device.Require(target);
    const Gl::Destination destination = storage.Face(0);
    // Transparent, so that places the canvas leaves empty stay see-through.
    Clear(destination, Colors::Clear);
    m_Canvas.Draw(canvas, destination);
    storage.FinishDrawing();
}

// `picture.Pixels` must already have room for four bytes per pixel, as GL writes that much without
// checking.
void Pipeline::ReadPixels(const RenderTarget& target, Texture& picture)
{
    m_Device.Require(target).Face(0).Bind();
    glReadPixels(0, 0, picture.Width, picture.Height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
}

void Pipeline::FreeDeadCopies()
{
    m_Device.FreeDeadCopies();
    // The rest tells of the last frame that was drawn, and paintings since then must not add to it.
    m_Statistics.Meshes = m_Device.Statistics.Meshes;
    m_Statistics.Textures = m_Device.Statistics.Textures;
    m_Statistics.Materials = m_Device.Statistics.Materials;
}

void Pipeline::DrawScene(const View& view, const SceneBuffer& buffer, const Gl::Destination& destination)
{
    // The default mask marks the view that draws the plain sky itself. Binding the cube for it
    // would make the shaders read the very texture being drawn.
    if (view.CullingMask != LayerMask())
        BindSkyCube();
    m_Scene.Draw(view, buffer);
    m_Finish.Draw(buffer.Resolve(), destination, view.PostProcessing);
}

void Pipeline::BindSkyCube()
{
    // The cast gives null for a missing texture and for one that is not a render target; both lead
    // to the plain sky.
    const auto* cube = dynamic_cast<RenderTarget*>(Environment::Get().Globals.GetTexture("_SkyboxCubemap").get());
    if (!cube || !cube->IsCube()) {
        // Drawn once, when first needed, and kept from then on. The flag is set before `Render` is
        // entered, and the binding below comes after it, when the cube is filled.
        if (!std::exchange(m_HasPlainSky, true))
            Render({{.CullingMask = LayerMask()}}, m_PlainSky);
        cube = &m_PlainSky;
    }
    m_Device.Bind(Gl::Unit::SkyCube, *cube, Gl::Sampling::Full);
}

const SceneBuffer& Pipeline::ScreenBufferFor(const Vec2i& size)
{
    const float scale =
        std::min(LargestRenderScale, std::max(SmallestRenderScale, GraphicsSettings::Get().RenderScale));
    // A 1920 by 1080 window at a scale of 0.5 gives 960 by 540. At least one pixel remains when
    // the window has no size, and the upper end is the largest renderbuffer that GL allows.
    const Vec2i scaled = glm::clamp(Vec2i(glm::round(Vec2(size) * scale)), 1, Gl::GetInteger(GL_MAX_RENDERBUFFER_SIZE));
    if (!m_ScreenBuffer || m_ScreenBuffer->Size() != scaled || m_ScreenBuffer->Samples() != SampleCount())
        m_ScreenBuffer.emplace(scaled, SampleCount());
    return *m_ScreenBuffer;
}

int Pipeline::SampleCount() const
{
    const int wanted = GraphicsSettings::Get().AntiAliasing;
    // 0 stands for no multisampling, so a wish for 1 sample counts as none.
    return wanted > 1 ? std::min(wanted, Gl::GetInteger(GL_MAX_SAMPLES)) : 0;
}

} // namespace Quarro
