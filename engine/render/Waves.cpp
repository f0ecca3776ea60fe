/*
 * Computes the height and normal of a water plane at a world point, from its material's corner
 * values and the shared swells. `Of` reads the material into plain numbers, and `Sample` then
 * needs only those and a wave time, which `SetTime` and `Time` keep in the environment.
 */
#include "engine/render/Waves.h"

#include "engine/assets/Material.h"
#include "engine/render/Environment.h"

#include <string>

namespace Quarro {

namespace {

constexpr std::array CornerNames = {"RightTop", "LeftTop", "RightBottom", "LeftBottom"};

float BlendCorners(const Vec4& corners, const Vec2& share)
{
    // `share` runs from left bottom to right top: (0, 0) gives w and (1, 1) gives x, in the order
    // of `CornerNames`.
    return Math::Lerp(Math::Lerp(corners.w, corners.z, share.x), Math::Lerp(corners.y, corners.x, share.x), share.y);
}

} // namespace

void Waves::SetTime(float seconds)
{
    if (Environment* environment = Environment::Find())
        environment->WaveTime = seconds;
}

float Waves::Time()
{
    const Environment* environment = Environment::Find();
    return environment ? environment->WaveTime : 0.0f;
}

WaterShape WaterShape::Of(const Material& material)
{
    WaterShape shape;
    // `Size` starts at 1, so a width or height of 0 cannot lead to a division by zero in `Sample`.
    shape.Size = glm::max(shape.Size, Vec2(material.GetFloat("_PlaneWidth"), material.GetFloat("_PlaneHeight")));
    for (int corner = 0; const std::string name : CornerNames) {
        shape.CornerLevels[corner] = material.GetVector("_PlanePoint" + name).y;
        shape.CornerWaveHeights[corner] = material.GetFloat("_WaveHeight" + name);
        ++corner;
    }
    return shape;
}

WaterPoint WaterShape::Sample(const Vec3& center, const Vec3& point, float waveTime) const
{
    const Vec2 place(point.x, point.z);
    // For a plane 10 wide centred at x = 20, the left edge at 15 gives (15 - 20) / 10 + 0.5 = 0.
    const Vec2 share = (place - Vec2(center.x, center.z)) / Size + 0.5f;
    const float waveHeight = BlendCorners(CornerWaveHeights, share);

    float height = center.y + BlendCorners(CornerLevels, share);
    Vec2 slope;
    for (const Waves::Swell& swell : Waves::Swells) {
        const float phase = glm::dot(swell.WaveVector, place) + swell.AngularSpeed * waveTime;
        height += waveHeight * swell.Amplitude * std::sin(phase);
        slope += swell.WaveVector * (waveHeight * swell.Amplitude * std::cos(phase));
    }
    // A surface with height h(x, z) has the normal (-dh/dx, 1, -dh/dz) before scaling to length 1.
    return {height, glm::normalize(Vec3(-slope.x, 1.0f, -slope.y))};
}

} // namespace Quarro
