#pragma once

#include "engine/assets/Texture.h"
#include "engine/base/Event.h"
#include "engine/base/Service.h"
#include "engine/render/Canvas.h"
#include "engine/render/Environment.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderStatistics.h"

#include <cstdint>
#include <memory>
#include <span>

namespace Quarro {

class Pipeline;

/// Draws each frame at its end: the scene through the main camera, the canvas over it, and the overlay over both.
/// Showing the result is the window's business. Make it after the runtime and the window. With no window, or one
/// without graphics, everything in this module works as ever but nothing is drawn. Main thread.
class Renderer : public Service<Renderer> {
public:
    Renderer();
    ~Renderer();

    /// Raised at the end of every frame, drawn or not.
    Event<> OnBeforeDrawing;
    /// Raised with an empty canvas of the window's size whenever a frame is drawn.
    Event<Canvas&> OnPaint;

    /// When false, frames are drawn only by `CapturePicture`.
    bool DrawsEveryFrame = true;

    /// The window's pixels; those of a small screen while there is no window.
    static Vec2i ScreenSize();
    bool CanDraw() const { return m_Pipeline != nullptr; }

    /// Replaces the picture that is stretched over the window, above all else: premultiplied blue, green, red and
    /// alpha, top row first, with nothing between rows. An empty one removes it.
    void SetOverlay(std::span<const std::uint8_t> pixels, int width, int height);

    /// Draws the frame as it stands, with no upload left for later, and reads it back. Transparent without graphics.
    Texture CapturePicture();

    RenderStatistics Statistics() const;

private:
    void DrawFrame();
    const Canvas& PaintCanvas();

    GraphicsSettings m_Settings;
    Environment m_Environment;
    RenderScene m_Scene;
    Canvas m_Canvas{Vec2()};
    std::unique_ptr<Pipeline> m_Pipeline;
    Subscription m_Drawing;
};

} // namespace Quarro
