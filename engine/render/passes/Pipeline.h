#pragma once

#include "engine/base/Service.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/passes/CanvasPass.h"
#include "engine/render/passes/FinishPass.h"
#include "engine/render/passes/OverlayPass.h"
#include "engine/render/passes/ScenePass.h"

#include <optional>

namespace Quarro {

class Camera;

/// Strings the passes together. It exists only while there is a graphics context.
class Pipeline : public Service<Pipeline> {
public:
    Pipeline();

    /// Into `picture` and with no upload budget, or into the window when that is null.
    void DrawFrame(const Camera* camera, const Canvas& canvas, const RenderTarget* picture);
    void Render(View view, const RenderTarget& target);
    void Paint(const Canvas& canvas, const RenderTarget& target);
    void ReadPixels(const RenderTarget& target, Texture& picture);
    /// In place of a frame that is not drawn, so that the copies of painted pictures that have died still go.
    void FreeDeadCopies();

    void SetOverlay(std::span<const std::uint8_t> pixels, const Vec2i& size) { m_Overlay.Set(pixels, size); }
    const RenderStatistics& Statistics() const { return m_Statistics; }

private:
    void DrawScene(const View& view, const SceneBuffer& buffer, const Gl::Destination& destination);
    void BindSkyCube();
    const SceneBuffer& ScreenBufferFor(const Vec2i& size);
    int SampleCount() const;

    Gl::Device m_Device;
    ScenePass m_Scene{m_Device};
    FinishPass m_Finish{m_Device};
    CanvasPass m_Canvas{m_Device};
    OverlayPass m_Overlay{m_Device};

    std::optional<SceneBuffer> m_ScreenBuffer;
    /// What shiny things mirror until the environment has a cube of its own.
    RenderTarget m_PlainSky;
    bool m_HasPlainSky = false;
    RenderStatistics m_Statistics;
};

} // namespace Quarro
