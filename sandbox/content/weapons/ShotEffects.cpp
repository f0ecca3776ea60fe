#include "sandbox/content/kit/Components.h"
#include "sandbox/content/kit/ContentSet.h"
#include "sandbox/content/kit/Picture.h"
#include "sandbox/content/weapons/Weapons.h"

#include <fmt/format.h>

#include <cmath>

namespace Quarro::Sandbox {

namespace {

constexpr const char* FlareTexture = "Assets/Textures/Effects/Flare.png";
constexpr const char* FlareMaterial = "Assets/Materials/Effects/Flare.mat";
constexpr const char* PuffMaterial = "Assets/Materials/Effects/Puff.mat";
constexpr int BloodVariants = 4;

/// A five-pointed star, white hot in the middle.
Picture Flare()
{
    return Picture(64, 64).Fill([](Vec2 uv) {
        const Vec2 offset = 2.0f * uv - 1.0f;
        const float edge = 0.72f + 0.26f * std::cos(5.0f * std::atan2(offset.y, offset.x));
        const float heat = 1.0f - glm::length(offset) / edge;
        return Blend(Palette::Orange, Rgb(0xFFF6D0), 1.6f * heat).WithAlpha(Math::SmoothStep(0.0f, 1.0f, 3.0f * heat));
    });
}

/// One burst of particles along the effect's z, which fade away. `settings` holds the rest.
Json Burst(const char* material, int count, const Json& settings)
{
    Json burst = {{"type", "ParticleSystem"},
                  {"material", material},
                  {"burst", count},
                  {"maxParticles", count},
                  {"alphaOverLife", {{0, 1}, {0.5, 0.8}, {1, 0}}}};
    burst.update(settings);
    return burst;
}

Json Cloud(Color color, int count, float size, float seconds)
{
    return Burst(PuffMaterial, count,
                 {{"color", JsonOf(color)},
                  {"lifetime", {seconds * 0.6f, seconds}},
                  {"speed", {0.4, 1.8}},
                  {"size", {size * 0.6f, size}},
                  {"drag", 4},
                  {"gravity", -0.03},
                  {"sizeOverLife", {{0, 0.4}, {0.3, 1}, {1, 1.6}}}});
}

/// Small things that fly off and fall.
Json Spray(const char* material, Color color, int count, float angle)
{
    return Burst(material, count,
                 {{"color", JsonOf(color)},
                  {"lifetime", {0.2, 0.45}},
                  {"speed", {1.5, 4}},
                  {"size", {0.05, 0.09}},
                  {"angle", angle},
                  {"gravity", 1}});
}

void AddEffect(ContentSet& content, const std::string& name, const std::vector<Json>& bursts)
{
    Model effect("Effect");
    for (const Json& burst : bursts)
        effect.AddComponent(effect.AddNode("Particles"), burst);
    content.AddModel("Assets/Prefabs/Effects/" + name + ".prefab", effect);
}

} // namespace

void AddShotEffects(ContentSet& content)
{
    content.AddPicture(FlareTexture, Flare());
    content.AddJson(FlareMaterial,
                    {{"shader", "Quarro/Unlit"}, {"blend", "Alpha"}, {"values", {{"_MainTex", FlareTexture}}}});
    content.AddJson(PuffMaterial, {{"shader", "Quarro/Particle"}});

    AddEffect(content, "MuzzleFire/Pistol",
              {Burst(FlareMaterial, 4,
                     {{"worldSpace", false},
                      {"lifetime", {0.06, 0.08}},
                      {"speed", {0.5, 5}},
                      {"size", {0.16, 0.3}},
                      {"angle", 4}})});
    AddEffect(content, "MuzzleSmoke/Pistol", {Cloud(Palette::White.WithAlpha(0.25f), 4, 0.2f, 0.7f)});
    AddEffect(content, "ShotImpact/Common",
              {Cloud(Palette::Stone.WithAlpha(0.6f), 6, 0.35f, 0.8f), Spray(PuffMaterial, Palette::Charcoal, 6, 40),
               Spray(FlareMaterial, Palette::Pure, 4, 60)});
    for (int variant = 0; variant < BloodVariants; ++variant) {
        const Color blood = Shade(Palette::Red, 0.75f);
        const float angle = 25.0f + 10.0f * static_cast<float>(variant);
        AddEffect(content, fmt::format("ShotImpact/Blood_{}", variant),
                  {Cloud(blood, 5, 0.4f, 0.4f), Spray(PuffMaterial, blood, 6 + 2 * variant, angle)});
    }
}

} // namespace Quarro::Sandbox
