/*
 * Brings a drawn scene to its destination with one last full-screen quad. When post-processing is
 * on, a blurred copy at a quarter of the size is made first and bound to the second texture unit
 * for that quad. Each step goes through `Filter`, which expects its program to be in use already.
 * The two small buffers are kept from call to call and made anew when the size they need changes.
 */
#include "engine/render/passes/FinishPass.h"

namespace Quarro {

namespace {

constexpr int BloomShrink = 4;
/// The blur's step as a share of the picture's height, so that a glow is the same size at any resolution.
constexpr float BlurStep = 1.0f / 150.0f;

void Filter(const Gl::Program& program, const Gl::ColorBuffer& source, const Gl::Destination& destination,
            const Vec2& step)
{
    destination.Bind();
    program.Set("uRowOrder", destination.RowOrder);
    program.Set("uStep", step);
    Gl::BindTexture(Gl::Unit::Main, source.Picture);
    Gl::DrawQuad();
}

} // namespace

void FinishPass::Draw(const Gl::ColorBuffer& scene, const Gl::Destination& destination, bool postProcessing)
{
    for (const GLenum capability : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE})
        glDisable(capability);
    if (postProcessing)
        Gl::BindTexture(Gl::Unit::Second, DrawBloom(scene).Picture);
    const Gl::Features features = postProcessing ? Gl::Feature::PostProcessing : Gl::Features();
    // Taken into use only now, as the bloom leaves the blur's program in use.
    Filter(m_Device.Use(Gl::Shader::Finish, features), scene, destination, Vec2(0.0f));
}

const Gl::ColorBuffer& FinishPass::DrawBloom(const Gl::ColorBuffer& scene)
{
    // Without the floor of 1, a scene 3 pixels high would ask for a buffer with no rows.
    const Vec2i size = glm::max(scene.Size / BloomShrink, 1);
    if (!m_Bloom || m_Bloom->Size != size) {
        m_Bloom.emplace(size);
        m_Spare.emplace(size);
    }
    Filter(m_Device.Use(Gl::Shader::Glow), scene, m_Bloom->AsDestination(), 1.0f / Vec2(scene.Size));

    const Gl::Program& blur = m_Device.Use(Gl::Shader::Blur);
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    // Divided by the aspect so that both steps cover as many pixels: at 320 by 180 each is 1.2
    // pixels long.
    Filter(blur, *m_Bloom, m_Spare->AsDestination(), {BlurStep / aspect, 0.0f});
    Filter(blur, *m_Spare, m_Bloom->AsDestination(), {0.0f, BlurStep});
    return *m_Bloom;
}

} // namespace Quarro
