/*
 * Puts the town's collision into a physics world and probes it with rays, balls and boxes to see
 * that the layout's numbers match what stands there. `SetUp` generates the content in memory,
 * loads the collision prefab of each model that has one and instantiates it at each placement. The
 * tests then check landmarks, walking and driving routes, road nodes and how densely objects are
 * placed. The positions of all placements are kept for that last check.
 */
#include "sandbox/content/town/Town.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/physics/Queries.h"
#include "sandbox/content/kit/ContentSet.h"
#include "sandbox/content/town/Layout.h"
#include "tests/engine/assets/TestContent.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <fmt/format.h>

namespace Quarro::Sandbox {
namespace {

using namespace Layout;

/// The collision of the whole town, standing where its placements say.
class TownTest : public Testing::PhysicsFixture {
protected:
    void SetUp() override
    {
        ContentSet content;
        AddTown(content);
        AddRoadGraph(content);
        // `Document` reads from this map, so it has to be filled before the definitions and
        // placements are parsed.
        m_Files = content.Assets();

        std::map<int, std::shared_ptr<Template>> collisions;
        const Json definitions = Document("Definitions/Sandbox");
        for (const Json& object : definitions.at("objs")) {
            const std::string address =
                fmt::format("Assets/Prefabs/Town/Collision/Solid/{}.prefab", object.at("model").get<std::string>());
            // Models without a solid collision prefab are passed over; their placements still
            // count towards density.
            if (m_Files.contains(address)) {
                m_Content.Add(address, m_Files.at(address));
                collisions[object.at("id")] = Assets::Load<Template>(address).GetBlocking();
            }
        }
        const Json placements = Document("Placements/Town");
        for (const Json& placed : placements.at("inst")) {
            const auto at = [&](const char* member) { return placed.at(member).get<float>(); };
            m_Positions.emplace_back(at("x"), at("y"), at("z"));
            // Looking up an id with no collision adds a null entry, which skips the placement. The
            // quaternion takes its real part first.
            if (const std::shared_ptr<Template>& collision = collisions[placed.at("id")])
                collision->Instantiate(m_Positions.back(), Quat(at("rw"), at("rx"), at("ry"), at("rz")));
        }
    }

    Json Document(std::string_view name) const
    {
        return ParseJson(m_Files.at(fmt::format("Assets/Data/{}.json", name)));
    }

    static std::string Describe(const Vec3& at) { return fmt::format("at {} {} {}", at.x, at.y, at.z); }

    static void ExpectGroundAt(const Vec3& point, float tolerance = 0.02f)
    {
        // The ray starts 2 above the point, so anything lying over the expected ground is hit
        // first and fails the height check.
        const std::optional<RayHit> hit = Physics::CastRay(point + Axis::Up * 2.0f, Axis::Down);
        ASSERT_TRUE(hit) << Describe(point);
        EXPECT_NEAR(hit->Point.y, point.y, tolerance) << Describe(point);
    }

    /// A ball of that radius rolls along the closed route just above the ground without touching anything.
    static void ExpectPassable(const std::vector<Vec3>& route, float radius)
    {
        // Starting from the last point makes the first sweep close the loop. The route must have
        // at least one point.
        Vec3 from = route.back();
        for (const Vec3& to : route) {
            ExpectGroundAt(to);
            // The ball hangs 0.05 above the line between the points: one of radius 0.35 has its
            // centre at 0.4. This keeps the ground itself from counting as an obstacle.
            const Physics::Sphere ball{from + Axis::Up * (radius + 0.05f), radius};
            const std::optional<RayHit> hit = Physics::Cast(ball, to - from, glm::distance(from, to));
            // The message is evaluated only when the check fails, which is when there is a hit to
            // read.
            EXPECT_FALSE(hit) << Describe(hit->Point);
            from = to;
        }
    }

    Testing::TestContent m_Content;
    std::map<std::string, FileBytes> m_Files;
    std::vector<Vec3> m_Positions;
};

TEST_F(TownTest, StandsWhereTheLayoutSays)
{
    const Vec3 open(SquareOpenDistance - 0.5f, 1, SquareOpenDistance - 0.5f);
    EXPECT_TRUE(Physics::Overlap(Physics::Box{SquareCenter + Axis::Up * 1.05f, open}).empty());

    for (const Place& place : Places)
        ExpectGroundAt(place.Arrival.Position, 0.05f);
    for (const Spot& spot :
         {ParkingBay(0), ParkingBay(ParkingBayCount - 1), TruckStand, TrailerStand, Helipad, AeroplaneStand}) {
        ExpectGroundAt(spot.Position);
        // A ball of radius 2 centred 2.1 up leaves 0.1 below it, so the ground doesn't count as an
        // overlap.
        EXPECT_TRUE(Physics::Overlap(Physics::Sphere{spot.Position + Axis::Up * 2.1f, 2}).empty())
            << Describe(spot.Position);
    }
    for (const Spot& mooring : Moorings) {
        // In open water, but within a step of the jetty.
        EXPECT_TRUE(Physics::Overlap(Physics::Sphere{mooring.Position, 1}).empty()) << Describe(mooring.Position);
        EXPECT_FALSE(Physics::Overlap(Physics::Sphere{mooring.Position, 2}).empty()) << Describe(mooring.Position);
    }
    // Probes the top of the ledge, halfway across its depth.
    for (const Ledge& ledge : ParkLedges)
        ExpectGroundAt(ledge.Foot + Vec3(0, ledge.Height, ledge.Depth / 2));

    const float x = SquareCenter.x;
    // Climbs from the pavement over the first step to the landing, each probe set 0.1 in from an
    // edge so that it doesn't fall on the boundary.
    ExpectGroundAt({x, PavementHeight, HallKerbZ + 0.1f});
    ExpectGroundAt({x, PavementHeight + StepRise, HallStairsZ + 0.1f});
    ExpectGroundAt({x, HallLandingHeight, HallWallZ - 0.1f});
    // The nearest hit has to be the wall, so nothing may stand between the stairs and the wall at
    // this height.
    const std::optional<RayHit> wall = Physics::CastRay({x, HallLandingHeight + 1, HallStairsZ}, Axis::Forward);
    ASSERT_TRUE(wall);
    EXPECT_NEAR(wall->Point.z, HallWallZ, 0.01f);
}

TEST_F(TownTest, EveryRouteIsClearAndEveryRoadNodeIsOnTheGround)
{
    for (int row = 0; row <= LastRow; ++row) {
        for (int column = FirstColumn; column <= LastColumn; ++column) {
            if (BlockAt(column, row) != BlockKind::None) {
                // The narrower ball stands for someone on foot and the wider one for a vehicle,
                // which here circles a single block.
                ExpectPassable(WalkRoute(column, row), 0.35f);
                ExpectPassable(DriveRoute(column, row, column, row), 1.0f);
            }
        }
    }
    // A node keeps its height last, after both ground coordinates, so the members are reordered
    // here.
    for (const Json& node : Document("Roads"))
        ExpectGroundAt({node[1].get<float>(), node[3].get<float>(), node[2].get<float>()}, 0.1f);
}

TEST_F(TownTest, IsWideButNowhereTooDenseToStream)
{
    constexpr float SampleSide = 330.0f;
    std::map<std::pair<int, int>, float> perSquareKilometre;
    for (const Vec3& position : m_Positions) {
        // Numbers the square cell that holds the position, counted from one fixed crossing; cells
        // before it get negative numbers.
        const Vec3 sample = glm::floor((position - Crossing(-1, -1)) / SampleSide);
        // One object in a cell of side 330 counts as about 9.18 per square kilometre, so the limit
        // of 3000 allows 326 objects in a cell.
        perSquareKilometre[{sample.x, sample.z}] += Math::Square(1000 / SampleSide);
    }
    for (const auto& [sample, density] : perSquareKilometre)
        EXPECT_LT(density, 3000) << sample.first << ", " << sample.second;
    // The crossing after the last column is its far side, so the width includes that column.
    EXPECT_GT(Crossing(LastColumn + 1, 0).x - Crossing(FirstColumn, 0).x, 1500);
}

} // namespace
} // namespace Quarro::Sandbox
