#pragma once

#include "engine/base/Math.h"

#include <array>

namespace Quarro {

class Material;

/// The swell on all water: a few sine waves over the world's x and z, so that neighbouring planes meet.
namespace Waves {

struct Swell {
    Vec2 WaveVector; ///< Radians a metre.
    float AngularSpeed = 0.0f;
    float Amplitude = 0.0f; ///< For a wave height of 1.
};

/// Long enough for a vertex every few metres to follow them.
inline constexpr std::array<Swell, 3> Swells = {{
    {{0.110f, 0.052f}, 0.90f, 0.10f},
    {{-0.064f, 0.160f}, 1.13f, 0.06f},
    {{0.185f, -0.148f}, 1.37f, 0.04f},
}};

/// Sets `Environment::WaveTime`.
void SetTime(float seconds);
/// 0 while there is no renderer.
float Time();

} // namespace Waves

struct WaterPoint {
    float Height = 0.0f;
    Vec3 Normal = Axis::Up;
};

/// The surface of one water plane, as its shader draws it. Any thread may sample it.
struct WaterShape {
    /// From the "_Plane..." and "_WaveHeight..." values.
    static WaterShape Of(const Material& material);

    /// The surface above or below a world point, for a plane centred on `center`.
    WaterPoint Sample(const Vec3& center, const Vec3& point, float waveTime) const;

    Vec2 Size{1.0f};
    /// Both run right top, left top, right bottom, left bottom.
    Vec4 CornerLevels;
    Vec4 CornerWaveHeights;
};

} // namespace Quarro
