/*
 * Carries the player's graphics choices over to the renderer and the main camera, with small
 * tables that turn quality levels into concrete values. Without a `GraphicsSettings` nothing is
 * set, not even the camera.
 */
#include "client/core/settings/AppliedGraphics.h"

#include "engine/render/Camera.h"
#include "engine/render/GraphicsSettings.h"

#include <algorithm>
#include <array>

namespace Quarro {
namespace {

constexpr float LodBias = 0.5f;
constexpr float ShadowMetres = 100.0f;
constexpr float FarClipMetres = 2000.0f;
constexpr float NoCullDistance = 0.0f;

struct TextureRow {
    bool AnisotropicFiltering;
    int BudgetMegabytes;
    int SkippedMipLevels;
};

/// Each by its own quality setting.
constexpr std::array<TextureRow, 3> TextureRows{{{false, 128, 1}, {false, 256, 0}, {true, 256, 0}}};
constexpr std::array RenderScales{0.8f, 0.85f, 0.9f, 0.95f, 1.0f};
constexpr std::array ShadowCascades{1, 1, 2, 3, 4};

/// Null for a quality that the table does not know.
template <class Row, std::size_t Count>
const Row* RowOf(const std::array<Row, Count>& table, int quality)
{
    return quality >= 0 && quality < std::ssize(table) ? &table[static_cast<std::size_t>(quality)] : nullptr;
}

void ApplyToRenderer(const SettingValues& values, GraphicsSettings& graphics)
{
    graphics.QualityLevel =
        std::clamp(values.QualityLevel, SettingValues::MinimalQuality, SettingValues::MaximumQuality);
    // The row is dereferenced untested because the level has just been clamped to 0 to 4, the five
    // rows of `RenderScales`. A resolution of 0.8 at level 2 gives 0.8 * 0.9 = 0.72.
    graphics.RenderScale = values.Resolution * *RowOf(RenderScales, graphics.QualityLevel);
    graphics.LodBias = LodBias;
    graphics.Hdr = values.PostProcessing;
    graphics.AntiAliasing = values.AntiAliasing;

    // This quality is not clamped: one outside the table leaves the renderer's texture values as
    // they were.
    if (const TextureRow* const textures = RowOf(TextureRows, values.TexturesQuality)) {
        graphics.AnisotropicFiltering = textures->AnisotropicFiltering;
        graphics.TextureBudgetMegabytes = textures->BudgetMegabytes;
        graphics.SkippedMipLevels = textures->SkippedMipLevels;
    }

    // Quality 0 turns shadows off through the distance alone, as its row still asks for one
    // cascade.
    graphics.ShadowDistance = values.ShadowsQuality > 0 ? ShadowMetres : 0.0f;
    if (const int* const cascades = RowOf(ShadowCascades, values.ShadowsQuality))
        graphics.ShadowCascades = *cascades;
}

void ApplyToCamera(const SettingValues& values, Camera& camera)
{
    camera.LayerCullDistances.fill(values.DrawDistance);
    // Must follow the `fill`, which gives the sky's layer the draw distance like the others.
    camera.LayerCullDistances[static_cast<std::size_t>(Layer::Sky)] = NoCullDistance;
    camera.FarClip = FarClipMetres;
    camera.PostProcessing = values.PostProcessing;
}

} // namespace

void ApplyGraphics(const SettingValues& values)
{
    if (GraphicsSettings* const graphics = GraphicsSettings::Find()) {
        ApplyToRenderer(values, *graphics);
        if (Camera* const camera = Camera::Main())
            ApplyToCamera(values, *camera);
    }
}

} // namespace Quarro
