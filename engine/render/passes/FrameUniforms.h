#pragma once

#include "engine/base/Math.h"

#include <array>

namespace Quarro {

class Light;
struct View;

/// The block "Frame" of Frame.glsl, which says what the spare components hold.
struct FrameUniforms {
    static constexpr int SkyStops = 6;
    static constexpr int MaxCascades = 4;

    /// Everything but the shadows and the lamp grid, which their passes fill in.
    static FrameUniforms For(const View& view, const Vec2i& pixels, const Light* mainLight);

    Mat4 ViewProjection;
    Mat4 ShadowFromWorld;
    Vec4 CameraPosition;
    Vec4 CameraForward;
    Vec4 ToLight;
    Vec4 LightColor;
    Vec4 AmbientColor;
    Vec4 FogColor;
    Vec4 FogRange;
    Vec4 ToSun;
    Vec4 SunColor;
    std::array<Vec4, SkyStops> SkyFront;
    std::array<Vec4, SkyStops> SkyBack;
    std::array<Vec4, MaxCascades> Cascades;
    Vec4 CascadeEnds;
    Vec4 ShadowShape;
    Vec4 LightGrid;
};

} // namespace Quarro
