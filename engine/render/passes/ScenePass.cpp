/*
 * Draws one view by narrowing the scene's drawables twice: first to candidates in reach, then to
 * those inside the view's frustum. Shadows work from the wider list, colour from the narrower one.
 * A single `FrameUniforms` is filled in turn by the view, the lamp grid and the shadow pass, and
 * is uploaded before the colour drawing starts.
 */
#include "engine/render/passes/ScenePass.h"

#include "engine/render/Drawable.h"
#include "engine/render/Frustum.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/Light.h"
#include "engine/render/RenderScene.h"
#include "engine/render/View.h"
#include "engine/render/passes/SkyPass.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {

namespace {

// Null when no light is directional. The comparison is strict, so of two equally bright lights the
// first in the list wins.
const Light* FindMainLight()
{
    const Light* brightest = nullptr;
    for (const Light* light : RenderScene::Get().Lights.Members()) {
        if (light->Kind == LightKind::Directional && (!brightest || light->Intensity > brightest->Intensity))
            brightest = light;
    }
    return brightest;
}

} // namespace

ScenePass::ScenePass(Gl::Device& device)
    : m_Device(device), m_Visible(device, DrawList::Purpose::Color), m_Shadows(device)
{}

void ScenePass::Draw(const View& view, const SceneBuffer& buffer)
{
    GatherCandidates(view);
    ListVisible(view);
    const Light* mainLight = FindMainLight();
    FrameUniforms frame = FrameUniforms::For(view, buffer.Size(), mainLight);
    const Gl::Features lighting = PrepareLighting(view, buffer.Size(), mainLight, frame);
    UseFrame(frame);
    m_Air.Show(m_Device, view, frame);

    // The shadow pass has bound its own framebuffer and viewport by now, so the buffer becomes the
    // target only here. Blended things come last because they mix with the solid colour and sky
    // behind them.
    buffer.Begin();
    m_Visible.DrawSolid(lighting);
    DrawSky(m_Device, view);
    m_Visible.DrawBlended(lighting);
}

// Makes no frustum test: a thing outside the picture can still throw a shadow into it.
void ScenePass::GatherCandidates(const View& view)
{
    const float lodBias = GraphicsSettings::Get().LodBias;
    m_Candidates.clear();
    for (Drawable* drawable : RenderScene::Get().Drawables.Members()) {
        const Bounds box = drawable->WorldBounds();
        if (!view.Reaches(drawable->Object().GetLayer(), box) || !drawable->SharedMesh())
            continue;
        const float distance = glm::distance(box.Center(), view.Position);
        // A broken pose can give a NaN or infinite distance, which would be useless as a sorting
        // key.
        if (Math::IsFinite(distance) && drawable->IsInDetailFor(view, lodBias))
            m_Candidates.push_back({drawable, box, distance});
    }
}

void ScenePass::ListVisible(const View& view)
{
    const Frustum frustum(view.ClipFromWorld());
    m_Visible.Clear();
    for (const Candidate& candidate : m_Candidates) {
        if (!frustum.Touches(candidate.Box))
            continue;
        candidate.Source->MarkVisible();
        candidate.Source->PrepareFor(view);
        m_Visible.Add(*candidate.Source, candidate.Distance);
    }
    m_Visible.Finish();
}

Gl::Features ScenePass::PrepareLighting(const View& view, const Vec2i& pixels, const Light* mainLight,
                                        FrameUniforms& frame)
{
    Gl::Features lighting = 0;
    // Without candidates no surface would read lamps or shadows, so both are skipped and the
    // features stay 0.
    if (!m_Candidates.empty()) {
        m_Device.Statistics.Lamps = m_LightGrid.Update(view, pixels, frame);
        if (m_Device.Statistics.Lamps > 0)
            lighting |= Gl::Feature::Lamps;
        if (mainLight && mainLight->CastsShadows)
            lighting |= m_Shadows.Draw(view, mainLight->Object().Rotation(), m_Candidates, frame);
    }
    return lighting;
}

void ScenePass::UseFrame(const FrameUniforms& frame)
{
    Gl::Upload(GL_UNIFORM_BUFFER, m_FrameBlock, std::span(&frame, 1));
    glBindBufferBase(GL_UNIFORM_BUFFER, static_cast<GLuint>(Gl::Block::Frame), m_FrameBlock);
}

} // namespace Quarro
