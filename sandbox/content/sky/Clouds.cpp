/*
 * Paints one strip of cloud pictures and builds the particle model that scatters them around the
 * sky. CloudPictures picks a heap of balls by row and lets CloudAt colour each point of it.
 * AddClouds then links the results by address: the material names the picture, and the model's
 * particle component names the material. The number of heaps sets both the rows of the strip and
 * the count given to the particles.
 */
#include "sandbox/content/kit/ContentSet.h"
#include "sandbox/content/kit/Picture.h"
#include "sandbox/content/sky/Ambience.h"

#include <array>

namespace Quarro::Sandbox {

namespace {

constexpr const char* PictureAddress = "Assets/Textures/Sky/Clouds.png";
constexpr const char* MaterialAddress = "Assets/Materials/Sky/Clouds.mat";
constexpr int SkyLayer = 11;

// Shared by the strip's width, the heaps' coordinates and the particles' shape, so that clouds are
// not stretched. With four rows of 128 pixels the strip is 384 by 512.
constexpr float Aspect = 3.0f;
constexpr int RowHeight = 128;
// The height of the flat base within a row. The balls' centres all lie above it.
constexpr float BaseHeight = 0.16f;

/// Each cloud is a heap of balls on a flat base: across (0 to 3), up (0 to 1) and radius.
using Heap = std::array<Vec3, 7>;
// clang-format off
constexpr Heap Heaps[] = {
    {{{0.42f, 0.24f, 0.17f}, {0.78f, 0.33f, 0.27f}, {1.22f, 0.50f, 0.40f}, {1.72f, 0.43f, 0.32f}, {2.10f, 0.31f, 0.26f}, {2.44f, 0.24f, 0.17f}, {1.50f, 0.25f, 0.30f}}},
    {{{0.28f, 0.20f, 0.12f}, {0.60f, 0.25f, 0.20f}, {1.00f, 0.28f, 0.24f}, {1.42f, 0.36f, 0.29f}, {1.90f, 0.40f, 0.34f}, {2.36f, 0.27f, 0.23f}, {2.70f, 0.20f, 0.13f}}},
    {{{0.55f, 0.21f, 0.14f}, {0.90f, 0.32f, 0.28f}, {1.30f, 0.27f, 0.22f}, {1.60f, 0.25f, 0.18f}, {1.88f, 0.28f, 0.20f}, {2.18f, 0.22f, 0.15f}, {2.42f, 0.19f, 0.09f}}},
    {{{0.70f, 0.22f, 0.16f}, {1.02f, 0.33f, 0.25f}, {1.36f, 0.58f, 0.28f}, {1.68f, 0.52f, 0.30f}, {2.02f, 0.30f, 0.27f}, {2.34f, 0.21f, 0.15f}, {1.48f, 0.25f, 0.32f}}},
};
// clang-format on

/// White where a ball faces up, shading to blue underneath.
Color CloudAt(const Heap& heap, const Vec2& point)
{
    constexpr float Softness = 0.035f;
    constexpr Color Shade = Color::FromRgb(0xC4D0E6);

    // Blending the balls by their nearness melts them into one shape.
    float weights = 0.0f;
    float upness = 0.0f;
    for (const Vec3& ball : heap) {
        const Vec2 fromCenter = point - Vec2(ball);
        // The weight is 1 on a ball's rim, grows inside and fades outside: 0.035 beyond the rim it
        // is 1/e, about 0.37.
        const float weight = std::exp((ball.z - glm::length(fromCenter)) / Softness);
        weights += weight;
        upness += weight * fromCenter.y / ball.z;
    }
    // The logarithm turns the summed weights back into a smooth maximum of the depths inside the
    // balls. The second term cuts the heap off below; it reaches zero at a height of 0.14,
    // slightly under the base.
    const float depth = std::min(Softness * std::log(weights), 0.5f * (point.y - BaseHeight) + 0.01f);
    // The quotient is the blended upward slope, near 1 on top of a ball and -1 beneath it. Height
    // above the base brightens the cloud further.
    const float light = 0.25f * upness / weights + 2.2f * (point.y - BaseHeight) + 0.15f;
    // The edge fades over 0.04 of depth: the step's input is 0 at -0.012 and 1 at 0.028.
    return Math::Lerp(Shade, Colors::White, light).WithAlpha(Math::SmoothStep(0.0f, 1.0f, depth / 0.04f + 0.3f));
}

Picture CloudPictures()
{
    constexpr int Count = std::size(Heaps);
    Picture picture(static_cast<int>(Aspect * RowHeight), Count * RowHeight);
    return picture.Fill([](Vec2 uv) {
        // uv.y has to stay below 1, or the row would lie past the last heap.
        const int row = static_cast<int>(uv.y * Count);
        // Heaps measure height upwards while rows run down: uv.y of 0.3 gives row 1 and a height
        // of 2 - 1.2 = 0.8.
        return CloudAt(Heaps[row], {uv.x * Aspect, static_cast<float>(row + 1) - uv.y * Count});
    });
}

} // namespace

void AddClouds(ContentSet& content)
{
    content.AddPicture(PictureAddress, CloudPictures());
    content.AddJson(MaterialAddress, {{"shader", "Quarro/Clouds"}, {"values", {{"_MainTex", PictureAddress}}}});

    // The game scales the layer so that 1 is nearly as far as the camera sees.
    Model layer("ParticleClouds");
    layer.SetLayer(Model::Root, SkyLayer);
    // One burst with a huge lifetime gives a lasting set of clouds. The inner radius leaves the
    // middle of the disc empty, and zero rotation keeps the flat bases level.
    layer.AddComponent(Model::Root, {{"type", "ParticleSystem"},
                                     {"material", MaterialAddress},
                                     {"pictures", std::size(Heaps)},
                                     {"worldSpace", false},
                                     {"burst", 44},
                                     {"shape", "disc"},
                                     {"innerRadius", 0.2},
                                     {"radius", 1},
                                     {"lifetime", {1e9, 1e9}},
                                     {"size", {0.035, 0.085}},
                                     {"rotation", {0, 0}},
                                     {"aspect", Aspect},
                                     {"seed", 11}});
    content.AddModel("Assets/Prefabs/Effects/Clouds/ParticleClouds.prefab", layer);
}

} // namespace Quarro::Sandbox
