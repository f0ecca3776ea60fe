/*
 * Draws the sky as one quad whose pixels get their directions from the view's axes. `DrawSky`
 * chooses between a variant with sun, moon and stars, set up from the skybox material, and the air
 * alone; `DrawAir` uses the latter on a picture of its own. Both end in `DrawRays`, which needs
 * the program already in use.
 */
#include "engine/render/passes/SkyPass.h"

#include "engine/render/Environment.h"
#include "engine/render/View.h"
#include "engine/render/gl/Device.h"

namespace Quarro {

namespace {

/// Radians from the centre to the rim at a scale of 1: several times nature's, as people remember them.
constexpr float DiscRadius = 0.025f;

struct SkyTexture {
    std::string_view Name;
    Gl::Unit Unit;
    Gl::Features Feature;
};

constexpr SkyTexture SkyTextures[] = {
    {"_SunTexture", Gl::Unit::Main, Gl::Feature::SunTexture},
    {"_MoonTexture", Gl::Unit::Second, Gl::Feature::MoonTexture},
    {"_StarsTexture", Gl::Unit::Third, Gl::Feature::StarsTexture},
};

const Gl::Program& UseSkybox(Gl::Device& device, const Material& skybox, const Material& globals)
{
    // "_MoonDirection" is the way that the moon's light travels.
    const Vec3 toMoon = -Vec3(globals.GetVector("_MoonDirection"));
    const float stars = skybox.GetFloat("_StarsIntensity");
    const Vec2 radii = DiscRadius * Vec2(skybox.GetFloat("_SunScale"), skybox.GetFloat("_MoonScale"));

    // The night part is used while stars shine or the moon's upper rim is above the horizon. At a
    // moon scale of 1 the radius is 0.025, so a height of -0.02 still counts.
    Gl::Features features = stars > 0.0f || toMoon.y > -radii.y ? Gl::Feature::NightSky : Gl::Features();
    for (const SkyTexture& slot : SkyTextures) {
        // A slot without a texture keeps its feature off, so the shader variant does not expect
        // one.
        if (const std::shared_ptr<Texture> texture = skybox.GetTexture(slot.Name)) {
            device.Bind(slot.Unit, *texture, Gl::Sampling::Full);
            features |= slot.Feature;
        }
    }

    const Gl::Program& program = device.Use(Gl::Shader::Sky, features);
    program.Set("uToMoon", Vec4(toMoon, skybox.GetFloat("_MoonPhase")));
    // The alpha channel carries the strength of the stars.
    program.Set("uMoonColor", skybox.GetColor("_MoonColor").WithAlpha(stars).ToVector());
    program.Set("uDiscRadii", radii);
    return program;
}

const Gl::Program& UseAirAlone(Gl::Device& device)
{
    return device.Use(Gl::Shader::Sky, Gl::Feature::CubemapRendering);
}

void DrawRays(const Gl::Program& program, const View& view)
{
    // Orthographic rays are parallel, so with no spread every pixel looks straight ahead.
    const Vec2 spread = view.IsOrthographic() ? Vec2(0.0f) : view.HalfTangents();
    program.Set("uRays",
                Mat3(view.Rotation * Axis::Right * spread.x, view.Rotation * Axis::Up * spread.y, view.Forward()));

    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // Testing without writing lets solid things hide the sky and leaves their depth intact for
    // what is blended later.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    Gl::DrawQuad();
}

} // namespace

void DrawAir(Gl::Device& device, const View& view, const Gl::ColorBuffer& picture)
{
    picture.AsDestination().Bind();
    DrawRays(UseAirAlone(device), view);
}

void DrawSky(Gl::Device& device, const View& view)
{
    const Environment& environment = Environment::Get();
    const Material* skybox = environment.Skybox.get();
    const bool hasBodies = skybox && !skybox->HasKeyword("CUBEMAP_RENDERING");
    DrawRays(hasBodies ? UseSkybox(device, *skybox, environment.Globals) : UseAirAlone(device), view);
}

} // namespace Quarro
