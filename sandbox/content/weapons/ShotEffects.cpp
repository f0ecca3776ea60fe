/*
 * Draws the pictures, materials and particle prefabs for the muzzle and the point of impact, and
 * stores them in the content set. The pieces are joined by path alone: a material names its
 * picture, and a burst or the blood splash names its material, through the constants below. Burst
 * holds the settings that Cloud and Spray build on, Effect gathers bursts into one model, and
 * AddEffect stores that model as a prefab. AddShotEffects runs the whole sequence.
 */
#include "sandbox/content/kit/Components.h"
#include "sandbox/content/kit/ContentSet.h"
#include "sandbox/content/kit/Dice.h"
#include "sandbox/content/kit/Picture.h"
#include "sandbox/content/weapons/Weapons.h"

#include <fmt/format.h>

#include <cmath>

namespace Quarro::Sandbox {

namespace {

constexpr const char* FlareTexture = "Assets/Textures/Effects/Flare.png";
constexpr const char* FlareMaterial = "Assets/Materials/Effects/Flare.mat";
constexpr const char* PuffMaterial = "Assets/Materials/Effects/Puff.mat";
constexpr const char* BloodTexture = "Assets/Textures/Effects/Blood.png";
constexpr const char* BloodMaterial = "Assets/Materials/Effects/Blood.mat";
// Blood derives its angle, particle count, size and turn from the variant's number, so a higher
// count also brings wider and larger splashes, not just more of them.
constexpr int BloodVariants = 4;
/// The game plays the blood's picture as a sheet of this many frames, one above the other.
constexpr int BloodFrames = 8;
/// Pixels of one frame.
constexpr int BloodFrameSize = 64;
/// Metres across the picture.
constexpr float SplashSize = 0.4f;

/// A five-pointed star, white hot in the middle.
Picture Flare()
{
    return Picture(64, 64).Fill([](Vec2 uv) {
        const Vec2 offset = 2.0f * uv - 1.0f;
        // The rim lies between 0.46 and 0.98 of the half width, so the five points stop just short
        // of the picture's border.
        const float edge = 0.72f + 0.26f * std::cos(5.0f * std::atan2(offset.y, offset.x));
        // Heat is 1 in the middle, 0 on the rim and negative outside it. The alpha's ramp is three
        // times as steep, so it is already full at a heat of one third and only the rim is soft.
        const float heat = 1.0f - glm::length(offset) / edge;
        return Blend(Palette::Orange, Rgb(0xFFF6D0), 1.6f * heat).WithAlpha(Math::SmoothStep(0.0f, 1.0f, 3.0f * heat));
    });
}

/// A splash of blood that bursts out, flings its drops and fades, one frame in each row. Every frame keeps clear of its
/// edges, so that no frame shows at the border of another.
Picture BloodSplash()
{
    constexpr int Corners = 11;
    constexpr int Drops = 7;
    constexpr float Half = 0.5f * BloodFrameSize;
    // The furthest that a drop may extend from the middle: 29 of the 32 pixels, which leaves 3
    // clear at the frame's border. The body needs no such limit, as it grows to 18 * 1.25 = 22.5
    // pixels at most.
    constexpr float Reach = Half - 3.0f;
    Dice dice(0xB100D);
    std::array<float, Corners> bulges{};
    for (float& bulge : bulges)
        bulge = dice.Range(0.6f, 1.25f);
    struct Drop {
        float Angle, Speed, Radius;
    };
    std::array<Drop, Drops> drops{};
    for (int drop = 0; drop < Drops; ++drop) {
        // Each drop has its own seventh of the circle, about 51 degrees, and stays a tenth away
        // from both ends of it. Neighbours are thus at least 10 degrees apart and never merge into
        // one streak.
        const float angle = (static_cast<float>(drop) + dice.Range(0.1f, 0.9f)) * 360.0f / Drops;
        drops[static_cast<std::size_t>(drop)] = {glm::radians(angle), dice.Range(0.6f, 1.0f), dice.Range(2.0f, 3.6f)};
    }

    const Color dark = Shade(Palette::Red, 0.4f);
    const Color bright = Shade(Palette::Red, 0.6f);
    Picture sheet(BloodFrameSize, BloodFrameSize * BloodFrames);
    for (int frame = 0; frame < BloodFrames; ++frame) {
        // Runs from 0 in the first frame to 1 in the last, hence the division by one less than the
        // count.
        const float t = static_cast<float>(frame) / (BloodFrames - 1);
        const float alpha = 1.0f - 0.8f * Math::SmoothStep(0.4f, 1.0f, t);
        // The middle of this frame's row in the sheet: frame 3 is centred at 32 + 3 * 64 = 224
        // pixels down.
        const Vec2 center(Half, Half + static_cast<float>(frame * BloodFrameSize));
        const auto along = [&](float angle, float distance) {
            return center + distance * Vec2(std::cos(angle), std::sin(angle));
        };

        const float radius = 6.0f + 12.0f * std::sqrt(t);
        for (const Drop& drop : drops) {
            // The cap counts the drop's own radius. In the last frame a drop of speed 1 would be
            // at 18 + 26 = 44 pixels, far into the next row; with a radius of 3 it is held at 26.
            const float distance = std::min(radius + (4.0f + 22.0f * t) * drop.Speed, Reach - drop.Radius);
            // Streaks tie the drops to the body in the first five frames, up to t = 0.57, and get
            // thinner as they go.
            if (t < 0.6f)
                sheet.Line(along(drop.Angle, 0.6f * radius), along(drop.Angle, distance), 2.4f * (1.0f - t),
                           bright.WithAlpha(alpha));
            sheet.Circle(along(drop.Angle, distance), drop.Radius * (1.0f - 0.4f * t), bright.WithAlpha(alpha));
            // A smaller drop trails each one.
            sheet.Circle(along(drop.Angle + 0.15f, 0.7f * distance), 0.5f * drop.Radius, bright.WithAlpha(alpha));
        }
        std::vector<Vec2> outline;
        for (int corner = 0; corner < Corners; ++corner) {
            const float angle = glm::radians(360.0f * static_cast<float>(corner) / Corners);
            outline.push_back(along(angle, radius * bulges[static_cast<std::size_t>(corner)]));
        }
        // Comes after the streaks, to lie over their inner ends, and before the dark core, which
        // it would otherwise cover.
        sheet.Polygon(outline, bright.WithAlpha(alpha));
        sheet.Circle(center, 0.5f * radius, dark.WithAlpha(alpha));
    }
    return sheet;
}

/// One burst of particles along the effect's z, which fade away. `settings` holds the rest.
Json Burst(const char* material, int count, const Json& settings)
{
    Json burst = {{"type", "ParticleSystem"},
                  {"material", material},
                  {"burst", count},
                  {"maxParticles", count},
                  {"alphaOverLife", {{0, 1}, {0.5, 0.8}, {1, 0}}}};
    // A key in `settings` replaces the one of the same name above, so a caller can override the
    // fading as well.
    burst.update(settings);
    return burst;
}

// A soft puff that grows as it fades. `size` and `seconds` are upper bounds, and the lower ones
// are 60 percent of them: 0.8 seconds gives lifetimes from 0.48 to 0.8.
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

// Gives each burst a node of its own, so that one prefab can hold several particle systems.
Model Effect(const std::vector<Json>& bursts)
{
    Model effect("Effect");
    for (const Json& burst : bursts)
        effect.AddComponent(effect.AddNode("Particles"), burst);
    return effect;
}

void AddEffect(ContentSet& content, const std::string& name, const Model& effect)
{
    content.AddModel("Assets/Prefabs/Effects/" + name + ".prefab", effect);
}

/// The splash faces back along the hit, just off the surface, and each variant turns it another way.
Model Blood(int variant)
{
    const Color blood = Shade(Palette::Red, 0.75f);
    const float angle = 25.0f + 10.0f * static_cast<float>(variant);
    // From variant 0 to 3 the spray opens from 25 to 55 degrees and grows from 6 to 12 particles,
    // while half the splash's width goes from 0.2 to 0.26 metres.
    Model effect = Effect({Cloud(blood, 5, 0.4f, 0.4f), Spray(PuffMaterial, blood, 6 + 2 * variant, angle)});
    // The name must match the one that the splash passes to Use; the address leads to the material
    // that AddShotEffects stores.
    effect.AddMaterial({.Name = "Blood", .Extras = {{"address", BloodMaterial}}});
    MeshBuilder splash;
    splash.Use("Blood").Paint(Palette::Pure);
    const float half = 0.5f * SplashSize * (1.0f + 0.1f * static_cast<float>(variant));
    splash.Panel({0, 0, 0}, {half, 0, 0}, {0, half, 0});
    // The mesh is moved into the model here, so its panel has to be complete by now.
    const NodeId node = effect.AddMeshNode("Splash", Model::Root, std::move(splash), {0, 0, 0.02f});
    effect.Node(node).Rotation = Math::AngleAxis(97.0f * static_cast<float>(variant), Axis::Forward);
    effect.AddComponent(node, {{"type", "MeshRenderer"}, {"castShadows", false}});
    return effect;
}

} // namespace

void AddShotEffects(ContentSet& content)
{
    content.AddPicture(FlareTexture, Flare());
    content.AddJson(FlareMaterial,
                    {{"shader", "Quarro/Unlit"}, {"blend", "Alpha"}, {"values", {{"_MainTex", FlareTexture}}}});
    content.AddJson(PuffMaterial, {{"shader", "Quarro/Particle"}});

    content.AddPicture(BloodTexture, BloodSplash());
    content.AddJson(BloodMaterial,
                    {{"shader", "Quarro/Particle"}, {"values", {{"_MainTex", BloodTexture}, {"_Cull", 0}}}});

    // The fastest sparks cover 5 * 0.08 = 0.4 metres before they go out, which bounds the length
    // of the flame.
    AddEffect(content, "MuzzleFire/Pistol",
              Effect({Burst(FlareMaterial, 4,
                            {{"worldSpace", false},
                             {"lifetime", {0.06, 0.08}},
                             {"speed", {0.5, 5}},
                             {"size", {0.16, 0.3}},
                             {"angle", 4}})}));
    AddEffect(content, "MuzzleSmoke/Pistol", Effect({Cloud(Palette::White.WithAlpha(0.25f), 4, 0.2f, 0.7f)}));
    AddEffect(content, "ShotImpact/Common",
              Effect({Cloud(Palette::Stone.WithAlpha(0.6f), 6, 0.35f, 0.8f),
                      Spray(PuffMaterial, Palette::Charcoal, 6, 40), Spray(FlareMaterial, Palette::Pure, 4, 60)}));
    for (int variant = 0; variant < BloodVariants; ++variant)
        AddEffect(content, fmt::format("ShotImpact/Blood_{}", variant), Blood(variant));
}

} // namespace Quarro::Sandbox
