/*
 * Turns a material's named properties into a plain `Surface` that can be read without looking
 * names up. `Of` first gathers what does not depend on the shader, then `ChooseShader` adds or
 * overrides by the shader's name, and last the queue of blended surfaces is corrected. Textures
 * are borrowed as raw pointers, so they must live as long as the surface is used.
 */
#include "engine/render/gl/Surface.h"

#include "engine/assets/Material.h"
#include "engine/render/Environment.h"

#include <algorithm>

namespace Quarro::Gl {

namespace {

constexpr float DefaultSmoothness = 0.5f;
constexpr float DefaultCutoff = 0.5f;
constexpr float CullBackFaces = 2.0f;
/// Scale 1 and offset 0.
constexpr Vec4 WholeTexture{1.0f, 1.0f, 0.0f, 0.0f};

/// Clouds lie behind everything else that is blended, and water beneath it.
constexpr int CloudQueue = Material::TransparentQueue - 200;
constexpr int WaterQueue = Material::TransparentQueue - 100;

void AddShine(const Material& material, Surface& surface)
{
    if (material.HasKeyword("_REFLECTIONS"))
        surface.Traits |= Feature::Reflections;
    if (!material.HasKeyword(MaterialNames::EmissionKeyword))
        return;

    surface.Emission = Vec4(ToLight(material.GetColor(MaterialNames::EmissionColor, Colors::Black)), 0.0f);
    surface.EmissionMap = material.GetTexture(MaterialNames::EmissionMap).get();
    surface.Traits |= Feature::Emission | (surface.EmissionMap ? Feature::EmissionMap : Features());
}

void MakeUnlit(Surface& surface, Features traits)
{
    surface.Kind = Shader::Unlit;
    surface.Traits |= traits;
}

// A name that matches none of these stays `Shader::Lit`, the default of `Surface`, and only there
// are reflections and emission looked up.
void ChooseShader(const Material& material, Surface& surface)
{
    const std::string& shader = material.Shader();
    if (shader == Shaders::Unlit) {
        MakeUnlit(surface, Feature::Fogged);
    } else if (shader == Shaders::Particle) {
        MakeUnlit(surface, Feature::Blended | Feature::Fogged | Feature::Daylit);
    } else if (shader == Shaders::Clouds) {
        MakeUnlit(surface, Feature::Blended | Feature::Cloud);
        surface.Queue = CloudQueue;
    } else if (shader == Shaders::OverScene) {
        MakeUnlit(surface, Feature::Blended);
        surface.IgnoresDepth = surface.IsTwoSided = true;
    } else if (shader == Shaders::Water) {
        surface.Kind = Shader::Water;
        // Assigned, not added: it drops the texture, tile and cutout bits that `Of` has set
        // before.
        surface.Traits = Feature::Blended;
        surface.Queue = WaterQueue;
        surface.IsTwoSided = true;
        surface.Water = WaterShape::Of(material);
    } else {
        AddShine(material, surface);
    }
}

} // namespace

Vec3 ToLight(const Color& color)
{
    // Squares each channel, and divides by the largest one if that is above 1. So a grey of 0.5
    // gives 0.25, while (2, 1, 0) gives (4, 1, 0) / 2 = (2, 0.5, 0), which is (1, 0.5, 0) squared,
    // times the factor 2. Negative channels count as 0.
    const Vec3 display = glm::max(Vec3(color.ToVector()), 0.0f);
    return display * display / std::max({display.x, display.y, display.z, 1.0f});
}

Surface Surface::Of(const Material& material)
{
    const BlendMode blend = material.Blend();
    Surface surface{
        .Revision = material.Revision(),
        .Queue = material.RenderQueue(),
        .IsTwoSided = material.GetFloat(MaterialNames::Cull, CullBackFaces) == 0.0f,
        .MainTexture = material.MainTexture().get(),
        .Tint = material.MainColor().ToVector(),
        .Finish = {material.GetFloat(MaterialNames::Smoothness, DefaultSmoothness),
                   material.GetFloat(MaterialNames::Cutoff, DefaultCutoff), blend == BlendMode::Additive ? 0.0f : 1.0f,
                   0.0f},
    };
    if (surface.MainTexture)
        surface.Traits |= Feature::MainTexture;
    // Only a picture that shows in part pays for moving its coordinates.
    const Vec4 tile = material.GetVector(MaterialNames::MainTextureTile, WholeTexture);
    if (surface.MainTexture && tile != WholeTexture) {
        surface.Tile = tile;
        surface.Traits |= Feature::MainTextureTile;
    }
    if (blend != BlendMode::Opaque)
        surface.Traits |= blend == BlendMode::Cutout ? Feature::Cutout : Feature::Blended;
    // Must precede the queue check, since it can add the Blended trait. A particle material whose
    // queue is below CloudQueue then moves to TransparentQueue, while clouds at 200 below that and
    // water at 100 below keep their places.
    ChooseShader(material, surface);

    // A shader that always blends does so whatever the material says.
    if (surface.IsBlended() && surface.Queue < CloudQueue)
        surface.Queue = Material::TransparentQueue;
    return surface;
}

} // namespace Quarro::Gl
