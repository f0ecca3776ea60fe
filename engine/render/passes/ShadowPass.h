#pragma once

#include "engine/render/passes/Candidate.h"
#include "engine/render/passes/DrawList.h"
#include "engine/render/passes/FrameUniforms.h"

#include <span>

namespace Quarro {

/// Cascaded shadows of the main light. The view is cut into shells by distance; each shell gets a square of one depth
/// atlas, so near shadows have small texels and far ones large.
class ShadowPass {
public:
    explicit ShadowPass(Gl::Device& device) : m_Casters(device, DrawList::Purpose::Shadow) {}

    /// Draws and binds the atlas and describes it in `frame`. Returns the features that read it: none when the settings
    /// allow no shadows.
    Gl::Features Draw(const View& view, const Quat& lightRotation, std::span<const Candidate> candidates,
                      FrameUniforms& frame);

private:
    /// A ball around a shell, in the light's space.
    struct Cascade {
        Vec3 Center;
        float Radius = 0.0f;
        float TexelSize = 0.0f;
        float Far = 0.0f;
    };

    void PrepareAtlas(int cascadeCount);
    Cascade Fit(const View& view, const Mat4& lightFromWorld, float near, float far) const;
    void DrawCasters(const View& view, const Cascade& cascade, const Mat4& clipFromWorld, const Vec3& lightDirection,
                     std::span<const Candidate> candidates);

    DrawList m_Casters;
    Gl::TextureObject m_Atlas;
    Gl::Framebuffer m_Target;
    int m_TileSize = 0;
    int m_TilesPerSide = 0;
};

} // namespace Quarro
