/*
 * Gathers what the shaders need to know about a view: camera, main light, sky and fog. `For` sets
 * plain values first, then the light, the sky and the fog, and that order matters: the sky falls
 * back on `ToLight` for its sun, and the fog takes its daylight from the ambient and light
 * colours. `FogRange` is filled in two halves, the distances by `DescribeFog` and the size of a
 * pixel by `For`.
 */
#include "engine/render/passes/FrameUniforms.h"

#include "engine/render/Environment.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/Light.h"
#include "engine/render/View.h"
#include "engine/render/gl/Surface.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {

namespace {

/// Light levels at which highlights begin to roll off. The second is as good as clipping.
constexpr float HdrKnee = 0.6f;
constexpr float ClippingKnee = 0.999f;

constexpr Color PlainHorizon{0.76f, 0.87f, 0.94f};
constexpr Color PlainZenith{0.33f, 0.56f, 0.88f};

/// The share of the daylight that reaches the eye through murk.
constexpr float MurkBrightness = 0.4f;

// A list shorter than the stops repeats its last colour. With no list the plain gradient is used,
// whose square root makes it change fastest near the horizon: at a height of 0.04 it is already a
// fifth of the way to the zenith.
Vec3 StopColor(const std::vector<Color>& colors, std::size_t stop, float height)
{
    const Color color = colors.empty() ? Math::Lerp(PlainHorizon, PlainZenith, std::sqrt(height))
                                       : colors[std::min(stop, colors.size() - 1)];
    return color.ToVector();
}

// The distribution moves the inner stops only, its first entry being for stop 1, so the ends stay
// at 0 and 1. Stops without an entry crowd towards the horizon: 0, 0.04, 0.16, 0.36, 0.64 and 1.
float StopHeight(const SkyGradient& sky, std::size_t stop)
{
    if (stop >= 1 && stop <= sky.FrontBackDistribution.size() && stop < FrameUniforms::SkyStops - 1)
        return Math::Clamp01(sky.FrontBackDistribution[stop - 1]);
    return Math::Square(static_cast<float>(stop) / (FrameUniforms::SkyStops - 1));
}

void DescribeSky(const Environment& environment, FrameUniforms& frame)
{
    const Material& globals = environment.Globals;
    frame.ToSun =
        Vec4(Vec3(globals.GetVector("_SunDirection", frame.ToLight)), globals.GetFloat("_MieScatteringIntensity"));
    frame.SunColor = globals.GetColor("_SunColor").ToVector();

    const float intensity = globals.GetFloat("_Intensity", 1.0f);
    float heightBelow = 0.0f;
    for (std::size_t stop = 0; stop < FrameUniforms::SkyStops; ++stop) {
        const float height = StopHeight(environment.Sky, stop);
        // The exchange yields the height of the stop before while storing this one. Stop 0 gains
        // nothing, and two stops may share a height, so the floor keeps the reciprocal below
        // finite.
        const float gained = std::max(height - std::exchange(heightBelow, height), Math::TinyLength);
        frame.SkyFront[stop] = Vec4(intensity * StopColor(environment.Sky.FrontColor, stop, height), height);
        frame.SkyBack[stop] = Vec4(intensity * StopColor(environment.Sky.BackColor, stop, height), 1.0f / gained);
    }
}

void DescribeFog(const FogSettings& fog, FrameUniforms& frame)
{
    if (!fog.Enabled)
        return;
    // Holds the reciprocal of the fog's depth: from 10 to 60 it is 0.02.
    frame.FogRange = Vec4(fog.Start, 1.0f / std::max(fog.End - fog.Start, Math::TinyLength), 0.0f, 0.0f);

    const Vec3 tint = fog.Tint.ToVector();
    const Vec3 daylight = Vec3(frame.AmbientColor) + 0.5f * Vec3(frame.LightColor);
    // Fog that hides the sky dims with the daylight: a daylight of 0.4 leaves the root of 0.16, so
    // 0.4 of the tint. Other fog keeps its tint as given.
    frame.FogColor = fog.HidesSky ? Vec4(tint * glm::sqrt(daylight * MurkBrightness), 1.0f) : Vec4(tint, 0.0f);
}

} // namespace

FrameUniforms FrameUniforms::For(const View& view, const Vec2i& pixels, const Light* mainLight)
{
    const Environment& environment = Environment::Get();
    FrameUniforms frame{
        .ViewProjection = view.ClipFromWorld(),
        .CameraPosition = Vec4(view.Position, environment.WaveTime),
        .CameraForward = Vec4(view.Forward(), GraphicsSettings::Get().Hdr ? HdrKnee : ClippingKnee),
        .ToLight = Vec4(Axis::Up, 0.0f),
        .AmbientColor = Vec4(Gl::ToLight(environment.AmbientColor), 0.0f),
    };
    if (mainLight) {
        // The strength is as the eye sees it, like every colour.
        const float shadow = 1.0f - Math::Square(1.0f - Math::Clamp01(mainLight->ShadowStrength));
        // Points back towards the light, against the way it shines. A shadow strength of 0.5
        // arrives here as 0.75.
        frame.ToLight = Vec4(-mainLight->Object().Forward(), shadow);
        frame.LightColor = Vec4(Gl::ToLight(mainLight->Tint) * std::max(mainLight->Intensity, 0.0f), 0.0f);
    }
    DescribeSky(environment, frame);
    DescribeFog(environment.Fog, frame);
    frame.FogRange = Vec4(Vec2(frame.FogRange), 1.0f / Vec2(pixels));
    return frame;
}

} // namespace Quarro
