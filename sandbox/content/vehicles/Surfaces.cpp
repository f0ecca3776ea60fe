/*
 * Describes how tyres mark and stir up the road and the grass. Each surface refers by address to a
 * material for its marks and to a particle prefab for its puffs, and the helpers that return those
 * addresses also add the assets behind them. Both kinds of marks share one tread texture and
 * differ in opacity.
 */
#include "sandbox/content/kit/Components.h"
#include "sandbox/content/kit/ContentSet.h"
#include "sandbox/content/kit/Picture.h"
#include "sandbox/content/vehicles/Tuning.h"

#include <fmt/format.h>

namespace Quarro::Sandbox {

namespace {

constexpr const char* TreadAddress = "Assets/Textures/Vehicles/Tread.png";

/// Across a mark: soft edges, and the grooves of the tread.
Picture Tread()
{
    return Picture(64, 4).Fill([](Vec2 uv) {
        // The mark fades in over the outer eighth of its width on either side.
        const float edge = Math::SmoothStep(0.0f, 1.0f, 8.0f * std::min(uv.x, 1.0f - uv.x));
        // The cosine makes four waves across the width, with alpha between 0.7 and 1. The colour
        // stays white, so the material alone decides the tint.
        return Colors::White.WithAlpha(edge * (0.85f + 0.15f * std::cos(8.0f * Math::Pi * uv.x)));
    });
}

/// Returns its address.
std::string AddMarks(ContentSet& content, std::string_view name, float opacity)
{
    std::string address = fmt::format("Assets/Materials/Vehicles/{}.mat", name);
    content.AddJson(address, {{"shader", "Quarro/Unlit"},
                              {"blend", "Alpha"},
                              // Marks lie under everything else that is blended, however large their mesh grows.
                              {"renderQueue", 2850},
                              {"values", {{"_MainTex", TreadAddress}, {"_Color", {1, 1, 1, opacity}}}}});
    return address;
}

/// The client gives each puff its place, speed and lifetime, and a size of at most a metre. Returns the address.
std::string AddPuffs(ContentSet& content, const std::string& name, Color color, float gravity)
{
    const std::string material = fmt::format("Assets/Materials/Vehicles/{}.mat", name);
    // Added under the address that the prefab's "material" names below.
    content.AddJson(material, {{"shader", "Quarro/Particle"}, {"values", {{"_Color", JsonOf(color)}}}});

    Model puffs(name);
    // In these lists a pair that starts with a string becomes a member of an object, while pairs
    // of numbers, as in "sizeOverLife", stay arrays. Puffs grow from 1.8 to 5 while their alpha
    // falls to 0.
    puffs.AddComponent(Model::Root, {{"type", "ParticleSystem"},
                                     {"material", material},
                                     {"maxParticles", 300},
                                     {"gravity", gravity},
                                     {"drag", 4},
                                     {"wind", 1},
                                     {"sizeOverLife", {{0, 1.8}, {0.3, 3.5}, {1, 5}}},
                                     {"alphaOverLife", {{0, 0.6}, {0.1, 1}, {1, 0}}}});
    std::string address = fmt::format("Assets/Prefabs/Effects/Tires/{}.prefab", name);
    content.AddModel(address, puffs);
    return address;
}

} // namespace

void AddSurfaces(ContentSet& content)
{
    content.AddPicture(TreadAddress, Tread());
    // AddFleet gives the same address its grip, drag and surface type. The two sets have no member
    // in common, so neither call contradicts the other.
    content.AddJson("Assets/Configs/Surfaces/Road.asset",
                    {{"particlesMode", "PressureAndSkid"},
                     {"tireMarksMaterial", AddMarks(content, "Rubber", 1.0f)},
                     {"particleSystem", AddPuffs(content, "Smoke", {0.95f, 0.95f, 0.97f, 0.9f}, -0.2f)}});
    content.AddJson("Assets/Configs/Surfaces/Grass.asset",
                    {{"surfaceType", "Soft"},
                     {"grip", 0.8},
                     {"particlesMode", "PressureAndVelocity"},
                     {"tireMarksMaterial", AddMarks(content, "Ruts", 0.6f)},
                     {"particleSystem", AddPuffs(content, "Dust", {0.78f, 0.7f, 0.54f, 0.16f}, -0.04f)}});
}

} // namespace Quarro::Sandbox
