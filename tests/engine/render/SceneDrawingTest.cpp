/*
 * Draws small scenes and checks a few telling pixels, covering batching, culling, levels of
 * detail, shadows, lamps, fog, glow, blending, skins, water, particles and sheets. A test places
 * objects in the world, and ColorOf captures a new picture and reads it where the camera shows a
 * given point. Where many points belong to one picture, it is captured once and read through
 * PlaceOf. Unlit materials keep colours exact, and lit ones are used where light itself is tested.
 * Changes to the global settings and environment are made inside the tests.
 */
#include "engine/render/LineRenderer.h"
#include "engine/render/LodGroup.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TextureSheetAnimator.h"
#include "engine/render/Waves.h"
#include "engine/render/passes/FrameUniforms.h"
#include "tests/engine/render/Stage.h"
#include "tests/support/Matchers.h"

namespace Quarro::Testing {
namespace {

using testing::Not;
using SceneDrawing = Stage;

const auto IsRed = IsNear(Vec3(1, 0, 0), 0.05f);
const auto IsGreen = IsNear(Vec3(0, 1, 0), 0.05f);

TEST_F(SceneDrawing, CopiesOfAMeshAreOneDrawInTheirOwnColoursAndPlaces)
{
    AddBox({-3, 1, 10}, Vec3(1), MakeMaterial(Red, Shaders::Unlit));
    MeshRenderer& green = AddBox({3, -1, 10}, Vec3(1), MakeMaterial(Green, Shaders::Unlit));
    const MeshRenderer& behind = AddBox({0, 0, -10}, Vec3(1), MakeMaterial(Green, Shaders::Unlit));

    const Texture picture = m_Renderer.CapturePicture();
    EXPECT_THAT(ColorAt(picture, {0.3f, 0.38f}), IsRed);
    EXPECT_THAT(ColorAt(picture, {0.7f, 0.62f}), IsGreen);
    // The two visible boxes share the mesh and differ in material colour, yet make one batch. Two
    // cubes of 12 triangles give 24, so the box behind the camera adds none.
    EXPECT_EQ(m_Renderer.Statistics().Batches, 1u);
    EXPECT_EQ(m_Renderer.Statistics().Triangles, 24u);
    EXPECT_TRUE(green.IsVisible());
    EXPECT_FALSE(behind.IsVisible());

    // Moving a box and recolouring a material after a picture was drawn must show in the next one,
    // so nothing kept from the first may go stale.
    behind.Object().SetPosition({0, 0, 10});
    green.SharedMaterial()->SetMainColor(Red);
    EXPECT_THAT(ColorOf({0, 0, 10}), IsGreen);
    EXPECT_THAT(ColorOf({3, -1, 10}), IsRed);
}

TEST_F(SceneDrawing, BackFacesShowOnlyWhenAskedAndMirroringDoesNotTurnABoxInsideOut)
{
    const auto room = MakeMaterial(Red, Shaders::Unlit);
    // The camera stands inside the box and sees the back of its far wall at z = 4.
    MeshRenderer& box = AddBox({}, Vec3(8), room);
    EXPECT_THAT(ColorOf({0, 0, 4}), Not(IsRed));
    // A negative scale on one axis reverses the winding of the triangles. Unless the renderer
    // makes up for it, the inner sides would pass as front faces and show red.
    box.Object().SetLocalScale({-8, 8, 8});
    EXPECT_THAT(ColorOf({0, 0, 4}), Not(IsRed));
    // Zero turns culling off, so both sides are drawn.
    room->SetFloat("_Cull", 0.0f);
    EXPECT_THAT(ColorOf({0, 0, 4}), IsRed);
}

TEST_F(SceneDrawing, LayersAndLevelsOfDetailDropWhatIsFar)
{
    MeshRenderer& fine = AddBox({}, Vec3(10), MakeMaterial(Red, Shaders::Unlit));
    MeshRenderer& coarse = AddBox({}, Vec3(10), MakeMaterial(Green, Shaders::Unlit));
    LodGroup& group = SceneObject::Create("Group").AddComponent<LodGroup>();
    // The limits are shares of the picture's height and fall with distance. If the first level
    // ends at d, the second ends at 3d: red at 35 and green at 45 put d between them, and nothing
    // at 125 puts it below 41.7.
    group.SetLevels({{0.3f, {&fine}}, {0.1f, {&coarse}}});
    group.RecalculateBounds();
    const auto colorFrom = [&](float distance) {
        Look({0, 0, -distance}, {});
        return ColorOf({});
    };

    EXPECT_THAT(colorFrom(35), IsRed);
    EXPECT_THAT(colorFrom(45), IsGreen);
    EXPECT_THAT(colorFrom(125), Not(IsGreen));
    // A smaller bias makes the group change levels nearer to the camera, so 35 now shows the
    // coarse box.
    GraphicsSettings::Get().LodBias = 0.5f;
    EXPECT_THAT(colorFrom(35), IsGreen);

    // The distance counts to the box and not to its centre: seen from 29 the near face is 24 away
    // and stays, from 31 it is 26 away and goes. A sphere around the box, of radius 8.7, would
    // still reach within the limit at 31.
    m_Camera.LayerCullDistances[0] = 25.0f;
    EXPECT_THAT(colorFrom(29), IsGreen);
    EXPECT_THAT(colorFrom(31), Not(IsGreen));
    // The limit was set for layer 0 alone, so the same box in another layer is drawn again.
    coarse.Object().SetLayer(Layer::Sky);
    EXPECT_THAT(colorFrom(31), IsGreen);
}

TEST_F(SceneDrawing, ShadowsFallWhereTheyShouldInEveryCascadeAlsoFromCastersOutOfSight)
{
    AddBox({0, -0.5f, 0}, {400, 1, 400}, MakeMaterial(Grey));
    AddLight(LightKind::Directional, {}, {1, -1, 0}).CastsShadows = true;
    const std::array distances = {7.0f, 20.0f, 40.0f, 65.0f};
    // Light falling along (1, -1, 0) carries a caster from (-100, 100) to x = 0 on the floor. Its
    // shadow is about 3 wide, so x = 0 is dark and x = 4 lit. The casters are far outside the view
    // and would be lost if shadows were drawn from visible objects alone. Their depth grows with
    // distance, from 2.1 to 19.5, to keep far shadows large enough to read.
    for (const float distance : distances)
        AddBox({-100, 100, distance}, {3, 0.1f, 0.3f * distance}, MakeMaterial(Grey));
    Look({0, 5, 0}, {0, 0, 15});

    for (int cascades = 1; cascades <= 4; ++cascades) {
        GraphicsSettings::Get().ShadowCascades = cascades;
        GraphicsSettings::Get().QualityLevel = cascades;
        const Texture picture = m_Renderer.CapturePicture();
        for (const float distance : distances) {
            EXPECT_LT(Brightness(ColorAt(picture, PlaceOf({0, 0, distance}))), 0.5f) << cascades << " " << distance;
            EXPECT_GT(Brightness(ColorAt(picture, PlaceOf({4, 0, distance}))), 0.7f) << cascades << " " << distance;
        }
    }
    // No shadow distance means no shadows, so a place that was dark in every round is lit.
    GraphicsSettings::Get().ShadowDistance = 0.0f;
    EXPECT_GT(Brightness(ColorOf({0, 0, 20})), 0.7f);
}

TEST_F(SceneDrawing, EachOfManyLampsLightsItsOwnPatchOfOneFloor)
{
    Environment::Get().AmbientColor = Colors::Black;
    AddBox({0, -0.5f, 0}, {400, 1, 400}, MakeMaterial(Colors::White));
    std::vector<Vec3> patches;
    for (int index = 0; index < 30; ++index) {
        // Six columns and five rows, 8 apart: index 7 gives x = 8 - 20 = -12 and z = 8 + 20 = 28.
        patches.emplace_back(index % 6 * 8 - 20, 0, index / 6 * 8 + 20);
        Light& lamp =
            AddLight(index % 2 ? LightKind::Spot : LightKind::Point, patches.back() + Axis::Up * 2.0f, Axis::Down);
        lamp.Tint = index % 2 ? Red : Green;
        lamp.Intensity = 5.0f;
        // Between four patches, 4 along both axes, a point lamp 2 above the floor is 6 away and
        // its range of 4 falls short. A spot reaches that far, but its half angle of 50 degrees
        // lights a circle of just 2 * tan(50°) = 2.4. The floor there must be black.
        lamp.Range = index % 2 ? 20.0f : 4.0f;
        lamp.SpotAngle = 100.0f;
    }
    Look({0, 45, 0}, {0, 0, 35});

    const Texture picture = m_Renderer.CapturePicture();
    for (std::size_t index = 0; index < patches.size(); ++index) {
        EXPECT_THAT(ColorAt(picture, PlaceOf(patches[index])),
                    IsNear(index % 2 ? Vec3(1, 0, 0) : Vec3(0, 1, 0), 0.15f));
        EXPECT_THAT(ColorAt(picture, PlaceOf(patches[index] + Vec3(4, 0, 4))), IsNear(Vec3(0)));
    }
}

TEST_F(SceneDrawing, FogEndsInTheSkyThatIsBehindUnlessItHidesTheSky)
{
    Environment::Get().Fog = {.Enabled = true, .Tint = Green, .Start = 20.0f, .End = 60.0f};
    const Texture sky = m_Renderer.CapturePicture();
    // The front of the wall is at 60.5, past the end of the fog. It must match the sky exactly and
    // not turn into the green tint.
    MeshRenderer& wall = AddBox({0, 0, 61}, {200, 200, 1}, MakeMaterial(Red, Shaders::Unlit));
    EXPECT_EQ(ShareChanged(sky, m_Renderer.CapturePicture()), 0.0f);

    // The front is now at 18.5, before the fog starts, so the middle of the wall keeps its pure
    // colour.
    wall.Object().SetPosition({0, 0, 19});
    EXPECT_THAT(ColorOf({0, 0, 19}), IsRed);

    wall.SetEnabled(false);
    // With this set, the tint covers the sky too, so an empty view turns green with hardly any red
    // or blue.
    Environment::Get().Fog.HidesSky = true;
    const Vec3 murk = ColorOf({0, 5, 19});
    EXPECT_GT(murk.g, 0.2f);
    EXPECT_LT(murk.r + murk.b, 0.02f);
}

/// The picture of the air that fog fades into is kept while it would show the same, and must follow every change.
TEST_F(SceneDrawing, FogKeepsFadingIntoTheSkyBehindAsTheViewTurnsAndTheSkyChanges)
{
    Environment::Get().Fog = {.Enabled = true, .Tint = Colors::White, .Start = 20.0f, .End = 60.0f};
    MeshRenderer& wall = AddBox({0, 0, 61}, {300, 300, 1}, MakeMaterial(Red, Shaders::Unlit));
    // Takes the bare sky first and then the same view with the wall, which has to vanish without
    // one visibly different pixel.
    const auto expectWallHidden = [&] {
        wall.SetEnabled(false);
        const Texture sky = m_Renderer.CapturePicture();
        wall.SetEnabled(true);
        EXPECT_EQ(ShareChanged(sky, m_Renderer.CapturePicture()), 0.0f);
    };
    expectWallHidden();

    // Turning the view, and below it blackening the sky, come after pictures were drawn, so a fog
    // colour kept from the older view or sky would reveal the wall.
    Look({0, 0, 0}, {15, 12, 61});
    expectWallHidden();

    Environment::Get().Sky.FrontColor.assign(FrameUniforms::SkyStops, Colors::Black);
    Environment::Get().Sky.BackColor.assign(FrameUniforms::SkyStops, Colors::Black);
    expectWallHidden();
}

TEST_F(SceneDrawing, EmissionNeedsItsKeywordAndBloomsOnlyWithPostProcessing)
{
    // With no ambient light and no lamps, lit materials are black and any colour comes from
    // emission.
    Environment::Get().AmbientColor = Colors::Black;
    AddBox({0, 0, 20}, {100, 100, 1}, MakeMaterial(Grey));
    const auto bulb = MakeMaterial(Grey);
    bulb->SetColor("_EmissionColor", Red * 6.0f);
    AddBox({0, 0, 10}, {1, 1, 0.01f}, bulb);
    // The bulb ends at x = 0.5, so this point is just outside it and turns red only when the glow
    // spills over.
    const Vec3 beside(0.56f, 0, 10);

    EXPECT_THAT(ColorOf({0, 0, 10}), IsNear(Vec3(0)));
    bulb->SetKeyword("_EMISSION", true);
    EXPECT_THAT(ColorOf({0, 0, 10}), IsRed);
    EXPECT_LT(ColorOf(beside).r, 0.02f);
    m_Camera.PostProcessing = true;
    EXPECT_GT(ColorOf(beside).r, 0.2f);
}

TEST_F(SceneDrawing, BlendedThingsAreDrawnFarToNearAndLinesOverEverything)
{
    // The near pane is made first, so drawing in order of creation would be wrong. Far to near
    // over black, green gives 0.75 and red on top leaves 0.75 * 0.25 = 0.1875 of it. The other
    // order would swap the two numbers.
    for (const auto& [depth, color] : {std::pair(5.0f, Red), std::pair(7.0f, Green)}) {
        const auto glass = MakeMaterial(color.WithAlpha(0.75f), Shaders::Unlit);
        glass->SetBlend(BlendMode::Alpha);
        AddBox({0, 0, depth}, {2, 2, 0.1f}, glass);
    }
    AddBox({0, 0, 9}, {9, 9, 0.1f}, MakeMaterial(Colors::Black, Shaders::Unlit));
    EXPECT_THAT(ColorOf({0, 0, 5}), IsNear(Vec3(0.75f, 0.1875f, 0), 0.02f));

    LineRenderer& line = SceneObject::Create("Line").AddComponent<LineRenderer>();
    line.SetSharedMaterial(0, std::make_shared<Material>(Shaders::OverScene));
    // The line of sight to x = 5 at z = 20 crosses z = 9 at x = 2.25, inside the black box that
    // reaches to 4.5. It misses both panes, so green shows only if the line ignores depth.
    line.From = {5, -3, 20};
    line.To = {5, 3, 20};
    line.Tint = Green;
    EXPECT_THAT(ColorOf({5, 0, 20}), IsGreen);
}

TEST_F(SceneDrawing, SkinsFollowTheirOwnBones)
{
    // Every vertex follows the second joint with full weight, so the cube moves to the second bone
    // and leaves its body's place empty.
    m_Cube->Joints.assign(m_Cube->Positions.size(), {{1, 0, 0, 0}, {1, 0, 0, 0}});
    const auto skin = std::make_shared<Skin>(Skin{{0, 1}, {Mat4(1), Mat4(1)}});
    for (const auto& [side, color] : {std::pair(-1.0f, Red), std::pair(1.0f, Green)}) {
        SceneObject& body = SceneObject::Create("Body");
        body.SetPosition({2 * side, 0, 10});
        SceneObject& bone = SceneObject::Create("Bone", &body);
        bone.SetLocalPosition({0, side, 0});
        auto& renderer =
            body.AddComponent<SkinnedMeshRenderer>(m_Cube, Drawable::MaterialList{MakeMaterial(color, Shaders::Unlit)});
        // Mesh and skin are shared while the bones differ. Bones mixed up between the two bodies
        // would put a cube at the wrong height: red belongs at y = -1 and green at y = 1.
        renderer.SharedSkin = skin;
        renderer.Bones = {&body, &bone};
    }
    EXPECT_THAT(ColorOf({-2, -1, 10}), IsRed);
    EXPECT_THAT(ColorOf({2, 1, 10}), IsGreen);
    EXPECT_THAT(ColorOf({2, 0, 10}), Not(IsGreen));
}

TEST_F(SceneDrawing, WaterIsDrawnAtTheHeightThatFloatsThings)
{
    const auto water = MakeMaterial(Green, Shaders::Water);
    for (const char* corner : {"RightTop", "LeftTop", "RightBottom", "LeftBottom"})
        water->SetFloat(std::string("_WaveHeight") + corner, 4.0f);
    water->SetVector("_PlanePointRightTop", {0, 2, 0, 0});
    water->SetVector("_PlanePointLeftTop", {0, 2, 0, 0});
    const Vec3 center(37, 5, 12);
    // Off the centre, so that the waves must agree across the surface and not at its middle alone.
    const Vec3 spot = center + Vec3(0.2f, 0, 0.2f);
    AddBox(center, {1, 1e-3f, 1}, water);
    MeshRenderer& raft = AddBox({}, {0.04f, 0.002f, 0.04f}, MakeMaterial(Red, Shaders::Unlit));

    for (const float time : {0.0f, 1.7f, 3.1f}) {
        // The drawn water takes its time from here, and the sample below is given the same time,
        // or the two heights could not be compared.
        Waves::SetTime(time);
        const Vec3 surface(spot.x, WaterShape::Of(*water).Sample(center, spot, time).Height, spot.z);
        Look(surface + Axis::Up * 0.5f, surface);
        // The raft is seen from above at 0.07 over the computed height and must be hidden at 0.07
        // under it. This holds the drawn surface to within about 0.07 of the height that code
        // outside the shader gets.
        raft.Object().SetPosition(surface + Axis::Up * 0.07f);
        EXPECT_THAT(ColorOf(surface), IsRed) << time;
        raft.Object().SetPosition(surface + Axis::Down * 0.07f);
        EXPECT_THAT(ColorOf(surface), Not(IsRed)) << time;
    }
}

TEST_F(SceneDrawing, ParticlesComeByBurstRateOrHandAndGoWhenTheirTimeIsUp)
{
    const ParticleSettings settings{.Duration = 0.5f, .Rate = 21.0f, .Burst = 5, .MaxParticles = 16};
    auto& smoke =
        SceneObject::Create("Smoke").AddComponent<ParticleSystem>(std::make_shared<ParticleSettings>(settings));
    smoke.SetSharedMaterial(0, MakeMaterial(Colors::White, Shaders::Unlit));
    smoke.SharedMaterial()->SetBlend(BlendMode::Alpha);
    RunSeconds(0.7f);
    // The burst gives 5 and the rate 21 * 0.5 = 10.5, of which 10 are whole. After 0.7 seconds the
    // duration is over and no more are added.
    EXPECT_EQ(smoke.ParticleCount(), 15u);

    // One place is left below the maximum of 16, so one of the three is taken and the other two
    // are dropped.
    for (int extra = 0; extra < 3; ++extra)
        smoke.Emit({.Position = {0, 0, 10}, .Velocity = {2, 0, 0}, .Lifetime = 2.0f, .Size = 3.0f, .Tint = Red});
    EXPECT_EQ(smoke.ParticleCount(), 16u);
    RunSeconds(1.0f);
    // The emitted particle lives for 2 seconds and outlasts the rest. At a speed of 2 it has gone
    // from x = 0 to x = 2.
    EXPECT_EQ(smoke.ParticleCount(), 1u);
    EXPECT_THAT(ColorOf({2, 0, 10}), IsRed);
    // The point is 1.4 off the centre on both axes, within the square of half size 1.5 but 1.98
    // away, outside the circle.
    EXPECT_THAT(ColorOf({3.4f, 1.4f, 10}), Not(IsRed)) << "a particle without a picture is round";
}

TEST_F(SceneDrawing, ASheetPlaysItsTilesRowByRowOverAndOverOnEachRendererInOneDraw)
{
    // Two columns and three rows of one pixel each, from the top left.
    const std::array<Vec3, 6> tiles = {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1),
                                       Vec3(1, 1, 0), Vec3(0, 1, 1), Vec3(1, 0, 1)};
    auto sheet = std::make_shared<Texture>(2, 3);
    // Tiles are one pixel in size, so smoothing would mix neighbouring tiles.
    sheet->Filter = TextureFilter::Nearest;
    for (std::size_t tile = 0; tile < tiles.size(); ++tile) {
        for (int channel = 0; channel < 3; ++channel)
            sheet->Pixels[4 * tile + channel] = static_cast<std::uint8_t>(255 * tiles[tile][channel]);
        sheet->Pixels[4 * tile + 3] = 255;
    }
    const auto material = MakeMaterial(Colors::White, Shaders::Unlit);
    material->SetMainTexture(sheet);
    const TextureSheetAnimator::Sheet grid{.Columns = 2, .Rows = 3, .FramesPerSecond = 4.0f};

    const Vec3 first(-1, 0, 10);
    const Vec3 second(1, 0, 10);
    AddBox(first, Vec3(1), material).Object().AddComponent<TextureSheetAnimator>(grid);
    EXPECT_THAT(ColorOf(first), IsNear(tiles[0], 0.05f)) << "the first tile shows before any time passes";

    // Halfway through each frame, past the end of the sheet and round again.
    RunSeconds(0.125f);
    // Eight frames over six tiles: frames 6 and 7 must show tiles 0 and 1 again.
    for (std::size_t frame = 0; frame < 8; ++frame) {
        EXPECT_THAT(ColorOf(first), IsNear(tiles[frame % tiles.size()], 0.05f)) << frame;
        if (frame == 2) {
            AddBox(second, Vec3(1), material)
                .Object()
                .AddComponent<TextureSheetAnimator>(TextureSheetAnimator::Sheet{grid.Columns, grid.Rows, 5.0f});
        }
        RunSeconds(0.25f);
    }

    // Each plays from its own start at its own rate, 1.5 s at 5 frames a second for the second, and the material
    // that they share is left as it was.
    EXPECT_THAT(ColorOf(first), IsNear(tiles[2], 0.05f));
    // The first has played 0.125 + 8 * 0.25 = 2.125 seconds, 8.5 frames at 4 a second, and shows
    // tile 8 - 6 = 2. The second has played 7.5 frames and shows tile 7 - 6 = 1.
    EXPECT_THAT(ColorOf(second), IsNear(tiles[1], 0.05f));
    // Different tiles in one batch mean that the tile belongs to the renderer and not to the
    // material.
    EXPECT_EQ(m_Renderer.Statistics().Batches, 1u);
    EXPECT_FALSE(material->Values().contains(MaterialNames::MainTextureTile));
}

} // namespace
} // namespace Quarro::Testing
