/*
 * Connects the frame loop to the Pipeline. Each OnDraw raises OnBeforeDrawing and then, given a
 * pipeline, either paints the canvas and draws the frame or just frees dead copies. CapturePicture
 * paints and draws into a target of its own, without raising OnBeforeDrawing.
 */
#include "engine/render/Renderer.h"

#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/RenderReaders.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/passes/Pipeline.h"
#include "engine/scene/FrameLoop.h"

namespace Quarro {

namespace {

constexpr Vec2i SizeWithoutWindow{1280, 720};

} // namespace

// The subscription is the last member, so it is destroyed before the pipeline that its callback
// uses.
Renderer::Renderer() : m_Drawing(FrameLoop::Get().OnDraw.Subscribe([this] { DrawFrame(); }))
{
    AddRenderReaders();
    if (const Window* window = Window::Find(); window && window->HasGraphics())
        m_Pipeline = std::make_unique<Pipeline>();
}

// Defined here because unique_ptr needs the complete Pipeline type to delete it.
Renderer::~Renderer() = default;

Vec2i Renderer::ScreenSize()
{
    const Window* window = Window::Find();
    // A window of size 0 by 0 counts as 1 by 1.
    return window ? glm::max(Vec2i(window->Width(), window->Height()), 1) : SizeWithoutWindow;
}

void Renderer::SetOverlay(std::span<const std::uint8_t> pixels, int width, int height)
{
    if (m_Pipeline)
        m_Pipeline->SetOverlay(pixels, {width, height});
}

Texture Renderer::CapturePicture()
{
    const RenderTarget picture(ScreenSize().x, ScreenSize().y);
    if (m_Pipeline)
        m_Pipeline->DrawFrame(Camera::Main(), PaintCanvas(), &picture);
    return picture.ReadPixels();
}

RenderStatistics Renderer::Statistics() const
{
    return m_Pipeline ? m_Pipeline->Statistics() : RenderStatistics();
}

void Renderer::DrawFrame()
{
    OnBeforeDrawing.Raise();
    if (!m_Pipeline)
        return;
    if (DrawsEveryFrame)
        m_Pipeline->DrawFrame(Camera::Main(), PaintCanvas(), nullptr);
    else
        m_Pipeline->FreeDeadCopies();
}

// The same canvas is reused, so the result holds only until the next call.
const Canvas& Renderer::PaintCanvas()
{
    m_Canvas.Clear(ScreenSize());
    OnPaint.Raise(m_Canvas);
    return m_Canvas;
}

} // namespace Quarro
