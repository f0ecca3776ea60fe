/*
 * Makes GL sampler objects on demand, one for each combination of wrapping, smoothness, skipped
 * mip levels and anisotropy, and returns the same one when the combination comes again. Changed
 * graphics settings lead to another key, not to changes in a sampler already made.
 */
#include "engine/render/gl/Samplers.h"

#include "engine/assets/Texture.h"
#include "engine/render/GraphicsSettings.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <string_view>

namespace Quarro::Gl {

namespace {

constexpr float Anisotropy = 8.0f;

// Needs a current GL context; without an extension string the answer is no.
bool HasExtension(std::string_view name)
{
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::string_view(extensions).find(name) != std::string_view::npos;
}

} // namespace

Samplers::Samplers() : m_HasAnisotropy(HasExtension("GL_EXT_texture_filter_anisotropic")) {}

GLuint Samplers::For(const Texture& texture, Sampling sampling)
{
    const GraphicsSettings& settings = GraphicsSettings::Get();
    const bool inScene = sampling == Sampling::Scene;
    const bool repeats = texture.Wrap == TextureWrap::Repeat;
    const bool smooth = texture.Filter == TextureFilter::Smooth;
    const int skippedLevels = inScene ? std::max(settings.SkippedMipLevels, 0) : 0;
    const bool anisotropic = inScene && smooth && settings.AnisotropicFiltering && m_HasAnisotropy;

    const auto [entry, isNew] = m_Samplers.try_emplace({repeats, smooth, skippedLevels, anisotropic});
    const GLuint sampler = entry->second;
    if (!isNew)
        return sampler;

    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glSamplerParameteri(sampler, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR);
    // With 2 skipped levels the level of detail never falls below 2, so a texture 1024 pixels wide
    // is read at 256 at its finest. GL's default minimum lies below 0, so 0 needs no call.
    if (skippedLevels > 0)
        glSamplerParameterf(sampler, GL_TEXTURE_MIN_LOD, static_cast<float>(skippedLevels));
    if (anisotropic)
        glSamplerParameterf(sampler, GL_TEXTURE_MAX_ANISOTROPY_EXT, Anisotropy);
    return sampler;
}

} // namespace Quarro::Gl
