/*
 * Declares the pass that owns the lists, sub-passes and uniform buffer used to draw a view, and
 * keeps them from one draw to the next.
 */
#pragma once

#include "engine/render/passes/AirPicture.h"
#include "engine/render/passes/LightGrid.h"
#include "engine/render/passes/SceneBuffer.h"
#include "engine/render/passes/ShadowPass.h"

#include <vector>

namespace Quarro {

/// Draws what a view sees, forward: shadows, solid things, the sky, blended things.
class ScenePass {
public:
    explicit ScenePass(Gl::Device& device);

    void Draw(const View& view, const SceneBuffer& buffer);

private:
    void GatherCandidates(const View& view);
    void ListVisible(const View& view);
    Gl::Features PrepareLighting(const View& view, const Vec2i& pixels, const Light* mainLight, FrameUniforms& frame);
    void UseFrame(const FrameUniforms& frame);

    Gl::Device& m_Device;
    // Refilled on each draw. `ListVisible` and the shadow pass both read it, so `GatherCandidates`
    // must run before them.
    std::vector<Candidate> m_Candidates;
    DrawList m_Visible;
    ShadowPass m_Shadows;
    LightGrid m_LightGrid;
    Gl::Buffer m_FrameBlock;
    AirPicture m_Air;
};

} // namespace Quarro
