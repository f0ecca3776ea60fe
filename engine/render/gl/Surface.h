#pragma once

#include "engine/base/Color.h"
#include "engine/render/Waves.h"
#include "engine/render/gl/ProgramCache.h"

#include <cstdint>

namespace Quarro {
class Material;
class Texture;
} // namespace Quarro

namespace Quarro::Gl {

/// A colour as the shaders add it up: see Frame.glsl. What a colour has above 1 is taken as a plain factor.
Vec3 ToLight(const Color& color);

/// A material with its names looked up once. It holds while the material's revision stays the same.
struct Surface {
    static Surface Of(const Material& material);

    bool IsBlended() const { return (Traits & Feature::Blended) != 0; }
    bool CastsShadows() const { return Kind == Shader::Lit && !IsBlended(); }

    std::uint32_t Revision = 0;
    Shader Kind = Shader::Lit;
    Features Traits = 0;
    int Queue = 0;
    bool IsTwoSided = false;
    bool IgnoresDepth = false;

    const Texture* MainTexture = nullptr;
    const Texture* EmissionMap = nullptr;
    /// As in `Instance`.
    Vec4 Tint;
    Vec4 Emission;
    Vec4 Finish;
    Vec4 Tile{1.0f, 1.0f, 0.0f, 0.0f};
    WaterShape Water;
};

} // namespace Quarro::Gl
