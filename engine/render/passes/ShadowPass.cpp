/*
 * Renders the main light's depth into an atlas, one tile for each cascade, and writes into the
 * frame block what a shader needs to look it up. For each shell of the view it fits a ball in
 * light space, turns that into an orthographic projection, and draws the candidates whose shadows
 * can matter there. The atlas must be prepared before the fitting, because the size of a texel
 * follows from the size of a tile.
 */
#include "engine/render/passes/ShadowPass.h"

#include "engine/render/Drawable.h"
#include "engine/render/Frustum.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/View.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Quarro {

namespace {

constexpr int SingleTileSize = 2048;
// Used when the atlas is two tiles a side, which makes it 3072 texels wide where the limit on
// textures allows.
constexpr int SharedTileSize = 1536;
constexpr int SoftShadowQuality = 2;

/// For each count of cascades, where each ends as a share of the shadow distance.
constexpr std::array<Vec4, FrameUniforms::MaxCascades> CascadeEnds = {{
    {1.0f, 1.0f, 1.0f, 1.0f},
    {0.28f, 1.0f, 1.0f, 1.0f},
    {0.13f, 0.4f, 1.0f, 1.0f},
    {0.09f, 0.22f, 0.5f, 1.0f},
}};

/// A cascade's size changes in such steps, so that a breathing field of view does not make edges crawl.
constexpr float RadiusStep = 2.0f;
/// Metres; what stands farther than this towards the light is not looked at.
constexpr float LongestShadow = 300.0f;
/// A caster this many texels across would only flicker.
constexpr float SmallestCaster = 3.0f;
constexpr float SlopeBias = 1.5f;
constexpr float ConstantBias = 2.0f;

} // namespace

Gl::Features ShadowPass::Draw(const View& view, const Quat& lightRotation, std::span<const Candidate> candidates,
                              FrameUniforms& frame)
{
    const GraphicsSettings& settings = GraphicsSettings::Get();
    const float distance = std::min(settings.ShadowDistance, view.FarClip);
    // Written as a negation so that a NaN distance is turned away along with zero and negative
    // ones.
    if (!(distance > 0.0f))
        return 0;
    const int count = view.IsOrthographic() ? 1 : std::clamp(settings.ShadowCascades, 1, FrameUniforms::MaxCascades);
    PrepareAtlas(count);

    // All cascades share the light's axes and one range of depth, so a shader needs one matrix and a scale for each.
    const Mat4 lightFromWorld = glm::mat4_cast(glm::conjugate(lightRotation));
    // Depth is centred on the view: with a distance of 100, `halfDepth` is 102, and the viewer's
    // own depth maps to 102 * 0.5 / 102 = 0.5. The projection below uses the same range, so stored
    // and looked-up depths agree.
    const float middleDepth = (lightFromWorld * Vec4(view.Position, 1.0f)).z;
    const float halfDepth = distance + RadiusStep;
    frame.ShadowFromWorld = glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, 0.5f / halfDepth)) *
                            glm::translate(Mat4(1.0f), Vec3(0.0f, 0.0f, halfDepth - middleDepth)) * lightFromWorld;
    // With three cascades and a distance of 100, the ends are 13, 40, 100 and 100.
    frame.CascadeEnds = CascadeEnds[count - 1] * distance;
    frame.ShadowShape = Vec4(1.0f / static_cast<float>(m_TileSize * m_TilesPerSide), distance, 0.0f, 0.0f);

    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(SlopeBias, ConstantBias);
    for (int index = 0; index < count; ++index) {
        const float near = index == 0 ? 0.0f : frame.CascadeEnds[index - 1];
        const Cascade cascade = Fit(view, lightFromWorld, near, frame.CascadeEnds[index]);
        const Vec2i tile(index % 2, index / 2);
        // Maps the ball's square onto its tile in texture coordinates. With two tiles a side and a
        // radius of 10 the scale is 0.025, so 10 units from the centre is a quarter of the atlas,
        // which is half a tile.
        const float scale = 0.5f / (cascade.Radius * static_cast<float>(m_TilesPerSide));
        const Vec2 offset = (Vec2(tile) + 0.5f) / static_cast<float>(m_TilesPerSide) - Vec2(cascade.Center) * scale;
        // Fills to the end of the array, so entries past the last cascade repeat it and hold
        // nothing stale.
        std::fill(frame.Cascades.begin() + index, frame.Cascades.end(), Vec4(offset, scale, cascade.TexelSize));

        const Vec2 min = Vec2(cascade.Center) - cascade.Radius;
        const Vec2 max = Vec2(cascade.Center) + cascade.Radius;
        const Mat4 clipFromLight =
            glm::orthoLH_NO(min.x, max.x, min.y, max.y, middleDepth - halfDepth, middleDepth + halfDepth);
        glViewport(tile.x * m_TileSize, tile.y * m_TileSize, m_TileSize, m_TileSize);
        DrawCasters(view, cascade, clipFromLight * lightFromWorld, lightRotation * Axis::Forward, candidates);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    Gl::BindTexture(Gl::Unit::ShadowMap, m_Atlas);

    return Gl::Feature::Shadows | (count > 1 ? Gl::Feature::Cascades : Gl::Features()) |
           (settings.QualityLevel >= SoftShadowQuality ? Gl::Feature::SoftShadows : Gl::Features());
}

void ShadowPass::PrepareAtlas(int cascadeCount)
{
    glBindFramebuffer(GL_FRAMEBUFFER, m_Target);
    const int tilesPerSide = cascadeCount == 1 ? 1 : 2;
    // The atlas is remade only when the layout switches between one tile and four; going from two
    // cascades to four keeps it. `m_TilesPerSide` starts at 0, so the first call makes it.
    if (std::exchange(m_TilesPerSide, tilesPerSide) != tilesPerSide) {
        const int wanted = cascadeCount == 1 ? SingleTileSize : SharedTileSize;
        m_TileSize = std::min(wanted, Gl::GetInteger(GL_MAX_TEXTURE_SIZE) / tilesPerSide);
        m_Atlas = Gl::TextureObject();
        Gl::AllocateTexture(m_Atlas, GL_DEPTH_COMPONENT16, Vec2i(m_TileSize * tilesPerSide), GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_Atlas, 0);
    }
    // A clear obeys the depth mask, and drawing the sky leaves the mask off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

ShadowPass::Cascade ShadowPass::Fit(const View& view, const Mat4& lightFromWorld, float near, float far) const
{
    float ahead = 0.5f * far;
    float radius = 0.0f;
    if (view.IsOrthographic()) {
        radius = glm::length(Vec3(Vec2(view.Aspect, 1.0f) * view.OrthographicSize, ahead));
    } else {
        // The smallest ball through the shell's inner and outer rims. Its size does not depend on where the view
        // points.
        const float cosine = 1.0f / std::hypot(1.0f, glm::length(view.HalfTangents()));
        // The first term is the point on the view's axis equally far from both rims; the second is
        // where the outer rim alone needs the smallest ball. With near 0, far 10 and a cosine of
        // 0.8 the terms are 6.25 and 8, so the centre lies 6.25 ahead and the radius is 6.25.
        ahead = std::min((near + far) / (2.0f * cosine), far * cosine);
        radius = std::sqrt(far * far + ahead * ahead - 2.0f * far * ahead * cosine);
    }
    // The added quarter leaves at least half a unit to spare, which gives room for the centre to
    // be rounded. A radius of 6.25 becomes 2 * ceil(3.375) = 8.
    radius = RadiusStep * std::ceil(radius / RadiusStep + 0.25f);

    // Moving by whole texels keeps edges still while the camera moves.
    const float texel = 2.0f * radius / static_cast<float>(m_TileSize);
    const Vec3 center = lightFromWorld * Vec4(view.Position + view.Forward() * ahead, 1.0f);
    // `lightFromWorld` only rotates, so this grid of texels stays fixed in the world until the
    // light turns or the radius changes.
    return {glm::round(center / texel) * texel, radius, texel, far};
}

void ShadowPass::DrawCasters(const View& view, const Cascade& cascade, const Mat4& clipFromWorld,
                             const Vec3& lightDirection, std::span<const Candidate> candidates)
{
    View shell = view;
    // Keeps the far plane beyond the near one when a cascade ends closer than the near clip.
    shell.FarClip = std::max(cascade.Far, 2.0f * view.NearClip);
    const Frustum seen(shell.ClipFromWorld());
    const Frustum covered(clipFromWorld);
    const Vec3 shadow = lightDirection * LongestShadow;

    m_Casters.Clear();
    for (const Candidate& candidate : candidates) {
        // Boxes are swept along the light, since a caster outside the tile or the view may still
        // shade something inside. With texels of 0.1, a box whose diagonal is 0.3 or less is left
        // out.
        if (candidate.Source->CastsShadows && glm::length(candidate.Box.Size()) > SmallestCaster * cascade.TexelSize &&
            covered.TouchesSwept(candidate.Box, shadow) && seen.TouchesSwept(candidate.Box, shadow))
            m_Casters.Add(*candidate.Source, glm::dot(candidate.Box.Center(), lightDirection));
    }
    m_Casters.Finish();
    m_Casters.DrawSolid(0, [&](const Gl::Program& program) { program.Set("uCascadeFromWorld", clipFromWorld); });
}

} // namespace Quarro
