#pragma once

#include "engine/assets/Material.h"
#include "engine/base/Color.h"
#include "engine/base/Service.h"

#include <memory>
#include <vector>

namespace Quarro {

/// Far things fade into the sky behind them, and the colour tints them on the way there. Distances are metres.
struct FogSettings {
    bool Enabled = false;
    Color Tint = Colors::White;
    float Start = 100.0f;
    float End = 300.0f;
    /// Murk instead of haze: everything, the sky too, fades into the tint as the daylight shows it.
    bool HidesSky = false;
};

/// The sky's colour from the horizon up, which the fog shares.
struct SkyGradient {
    /// Six stops each, towards the sun and away from it.
    std::vector<Color> FrontColor;
    std::vector<Color> BackColor;
    /// The heights of the four inner stops, as sines of the elevation.
    std::vector<float> FrontBackDistribution;
};

/// The names of the shaders that the renderer has. Any other name draws as `Lit`.
namespace Shaders {
inline constexpr std::string_view Lit = MaterialNames::DefaultShader;
inline constexpr std::string_view Unlit = "Quarro/Unlit";
inline constexpr std::string_view Particle = "Quarro/Particle";
inline constexpr std::string_view Clouds = "Quarro/Clouds";
inline constexpr std::string_view Water = "Quarro/Water";
inline constexpr std::string_view Skybox = "Quarro/Skybox";
inline constexpr std::string_view OverScene = "GUI/Text Shader";
} // namespace Shaders

/// What surrounds everything in the scene. The renderer owns it. Main thread.
struct Environment : Service<Environment> {
    Color AmbientColor{0.6f, 0.63f, 0.68f};
    FogSettings Fog;

    /// Of the shader "Quarro/Skybox". Without one the sky has no sun, moon or stars.
    std::shared_ptr<Material> Skybox;
    /// A plain day's while it is empty.
    SkyGradient Sky;
    /// Named values for every shader: "_SunDirection", "_MoonDirection", "_SunColor", "_Intensity",
    /// "_MieScatteringIntensity" and the cube "_SkyboxCubemap", which shiny things mirror.
    Material Globals;

    /// Metres a second; it carries particles.
    Vec3 Wind;
    /// The clock of the waves, in seconds.
    float WaveTime = 0.0f;
};

} // namespace Quarro
