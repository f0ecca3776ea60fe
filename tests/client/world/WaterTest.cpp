/*
 * Builds water from placement files and from the open sea, and checks its shape, its streaming and
 * what it reports to things that enter it. AddSurface provides a prefab for one exact size and has
 * to come before water of that size loads. PlaceWater writes the areas as a placement file and
 * loads it, and the surfaces appear once a viewer is near and the stream has run. Listeners are
 * then told as colliders touch an area.
 */
#include "client/world/objects/Placements.h"
#include "client/world/water/IWaterListener.h"
#include "client/world/water/WaterArea.h"
#include "engine/assets/Material.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "tests/client/world/WorldFixture.h"
#include "tests/support/Matchers.h"

#include <fmt/ranges.h>

namespace Quarro::Testing {
namespace {

using testing::ElementsAre;

struct Swimmer final : Component, IWaterListener {
    void OnWaterEnter(WaterArea&) override { Reports.emplace_back("enter"); }
    void OnWaterExit(WaterArea&) override { Reports.emplace_back("exit"); }

    std::vector<std::string> Reports;
};

class WaterTest : public WorldFixture {
protected:
    void AddSurface(std::string_view size, float width, float depth)
    {
        // The size in the name picks the prefab, so it has to match the area, stretching included.
        // The box is 20 deep and centred 10 down, which puts its top at the surface.
        m_Content.AddTemplate(fmt::format("Assets/Prefabs/Water/WaterPlane_{}.prefab", size),
                              fmt::format(R"([{{"mesh": 0, "extras": {{"components": [
                                  {{"type": "BoxCollider", "center": [0, -10, 0], "size": [{}, 20, {}]}}]}}}}])",
                                          width, depth));
    }

    /// Each area is its corners' x and z, at height 5 and without waves.
    void PlaceWater(const std::vector<std::vector<Vec2>>& areas)
    {
        std::vector<std::string> entries;
        for (const std::vector<Vec2>& corners : areas) {
            std::vector<std::string> points;
            // A corner's y is written as the world's z, since the height is fixed at 5.
            for (const Vec2& corner : corners)
                points.push_back(
                    fmt::format(R"({{"x": {}, "y": 5, "z": {}, "directionX": 0, "directionY": 0, "wavesHeight": 0}})",
                                corner.x, corner.y));
            entries.push_back(fmt::format(R"({{"flags": 0, "points": [{}]}})", fmt::join(points, ",")));
        }
        m_Content.Add("Assets/Data/Placements/water.json",
                      fmt::format(R"({{"water": [{}]}})", fmt::join(entries, ",")));
        Finish(Placements::LoadFile("water"));
    }

    std::vector<WaterArea*> Areas() { return m_Map.GetComponentsInTree<WaterArea>(); }
};

TEST_F(WaterTest, WaterOnTheBorderIsStretchedToMeetTheOceanAndUselessAreasCostNothing)
{
    AddSurface("175x20.5", 175, 20.5f);
    // The right edge at 2999.95 is moved out to 3075, which makes the first area 175 wide with its
    // centre at 2987.5. The second is only half a unit wide and the third lacks a corner.
    PlaceWater({{{2999.95f, 20.5f}, {2900, 20.5f}, {5000, 0}, {2900, 0}},
                {{2800.5f, 9}, {2800, 9}, {2800.5f, 0}, {2800, 0}},
                {{2800, 0}, {2810, 0}, {2810, 9}}});
    WorldStream::SetDistance(100.0f);
    // The two useless areas are within 100 of this viewer as well, so distance is not the reason
    // they are missing.
    AddViewer({2895, 0, 0});
    LetStream();

    ASSERT_EQ(Areas().size(), 1u);
    SceneObject& surface = Areas()[0]->Object();
    const Material& material = *surface.GetComponent<MeshRenderer>()->SharedMaterial();
    EXPECT_EQ(surface.GetLayer(), Layer::Water);
    EXPECT_THAT(surface.Position(), IsNear(Vec3(2987.5f, 5, 10.25f)));
    EXPECT_EQ(material.GetFloat("_PlaneWidth"), 175.0f);
    EXPECT_EQ(material.GetVector("_PlanePointRightBottom"), Vec4(87.5f, 0, -10.25f, 0));
    // The stretched edge gets waves 2 high to meet the ocean, while the left edge keeps the 0 from
    // the file.
    EXPECT_EQ(material.GetFloat("_WaveHeightRightTop"), 2.0f);
    EXPECT_EQ(material.GetFloat("_WaveHeightLeftTop"), 0.0f);
    EXPECT_THAT(m_Log.Messages(LogType::Warning), ElementsAre(testing::HasSubstr("only 3 points")));
}

TEST_F(WaterTest, TheOpenSeaIsThereAroundWhoeverSailsItAndNowhereElse)
{
    AddSurface("150x150", 150, 150);
    SceneObject& ship = AddViewer({6010, 0, 0});
    LetStream();

    // No placement file is loaded here, so the water at these points has to come from the sea, as
    // far as 210 west of the ship.
    for (const Vec3& point : {Vec3(6000, -1, 0), Vec3(6075, -1, 75), Vec3(5800, 3, -100)})
        EXPECT_TRUE(std::ranges::any_of(Areas(), [&](const WaterArea* area) { return area->Contains(point); }));

    ship.SetPosition({});
    LetStream();
    EXPECT_TRUE(m_Map.Children().empty());
    // Sailing away has to free the stream's cells too, and not just the visible water.
    EXPECT_TRUE(WorldStream::Cells().empty());
}

TEST_F(WaterTest, AnAreaReportsTheFirstColliderToEnterAndTheLastToLeave)
{
    AddSurface("20x20", 20, 20);
    PlaceWater({{{10, 10}, {-10, 10}, {10, -10}, {-10, -10}}});
    AddViewer({});
    LetStream();
    const WaterArea& pond = *Areas().at(0);
    EXPECT_NEAR(pond.WaveHeight({3, 0, 3}), 5.0f, 1e-4f);
    // The pond reaches 10 to each side and from 5 down to -15, so one point lies beside it and the
    // other below.
    EXPECT_FALSE(pond.Contains({11, 4, 0}) || pond.Contains({0, -20, 0}));

    SceneObject& car = SceneObject::Create("Car");
    // Starts well above the water, so that entering happens in the loop.
    car.SetPosition({0, 20, 0});
    car.AddComponent<RigidBody>().SetKinematic(true);
    car.AddComponent<BoxCollider>();
    SceneObject& keel = SceneObject::Create("Keel", &car);
    // Hangs 3 below the car's own box and moves with it, which gives the car two colliders at
    // different heights.
    keel.AddComponent<BoxCollider>().SetCenter({0, -3, 0});
    const Swimmer& swimmer = car.AddComponent<Swimmer>();

    // At 7 only the keel, at 4, is in the water. At 4 the car's box joins it, and back at 7 the
    // box leaves while the keel stays, so nothing more than the first enter may be reported.
    for (const float height : {7.0f, 4.0f, 7.0f}) {
        car.SetPosition({0, height, 0});
        RunSeconds(0.1f);
        EXPECT_THAT(swimmer.Reports, ElementsAre("enter"));
    }
    // Destroying the last collider in the water has to count as leaving it.
    keel.Destroy();
    RunSeconds(0.1f);
    EXPECT_THAT(swimmer.Reports, ElementsAre("enter", "exit"));
    EXPECT_FALSE(pond.IsOccupied());
}

} // namespace
} // namespace Quarro::Testing
