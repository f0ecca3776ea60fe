/*
 * Checks which parts of placed objects the stream loads and drops as its targets move, appear and
 * go, and how positions map to cells. Tests place objects, add or move a target, let frames run,
 * then read the state of each item's collision and models. Collision follows whole cells around a
 * target, while models follow the definition's draw distance. Item 1 is defined for every fixture
 * test; others define a second one with its own distance, hours or broken collision.
 */
#include "client/world/streaming/WorldCell.h"
#include "client/world/time/WorldTime.h"
#include "engine/async/Jobs.h"
#include "tests/client/world/WorldFixture.h"

#include <gmock/gmock.h>

namespace Quarro::Testing {
namespace {

using enum WorldItemPart;
using enum WorldItemLoadingStatus;

class WorldStreamTest : public WorldFixture {
protected:
    WorldStreamTest() { Define(1); }

    static bool Has(const WorldItem& item, WorldItemPart part)
    {
        return static_cast<bool>(item.GetPartData(part).Object);
    }

    /// One physics step, after whatever the workers were doing.
    void Step()
    {
        // Waiting for the workers first makes their results ready for the coming step, so counts
        // per step don't depend on thread timing. A frame need not contain a step, hence the loop.
        JobSystem::Get().WaitForAll();
        const std::uint64_t step = Time::Step();
        while (Time::Step() == step)
            RunFrames();
    }
};

TEST_F(WorldStreamTest, EachPartComesAndGoesAtItsOwnDistanceAndLeavesNothingBehind)
{
    const MapObjectPlace& house = Place(1, {0, 0, 0});
    SceneObject& viewer = AddViewer({460, 0, 0});
    const std::size_t objectsAtRest = Scene::Get().ObjectCount();

    // The house is in cell 0 and cells are 150 m wide, so a stream distance of 300 m reaches two
    // cells: 440 is in cell 2 and has collision, 460 is in cell 3 and has none. Models come within
    // 100 m, but the step from 102 to 98 is too short to count, while 96 is 6 m from 102.
    const struct {
        float Distance;
        bool HasCollision;
        bool HasModels;
    } walk[] = {{460, false, false}, {440, true, false}, {102, true, false}, {98, true, false}, // Under 5 m is no move.
                {96, true, true},    {110, true, false}, {50, true, true},   {5000, false, false}};
    for (const auto& [distance, hasCollision, hasModels] : walk) {
        // The bool multiplies to 0 or 500, so only the row of 5000 also leaves the ground.
        viewer.SetPosition({distance, 500 * (distance > 1000), 0});
        LetStream();
        EXPECT_EQ(Has(house, Collision), hasCollision) << distance;
        EXPECT_EQ(Has(house, Models), hasModels) << distance;
    }

    viewer.SetPosition({1000, 0, 0});
    LetStream();
    // The count was taken with the viewer present but nothing streamed, so equality means that
    // every loaded object is gone. The cell stays, as the house is still placed in it.
    EXPECT_EQ(Scene::Get().ObjectCount(), objectsAtRest);
    EXPECT_EQ(m_Content.Store().LiveCount(), 0u);
    EXPECT_EQ(WorldStream::Cells().size(), 1u);
}

TEST_F(WorldStreamTest, TenLoadsStartInAStepWithCollisionAndTheNearestLayerFirst)
{
    std::vector<const WorldItem*> far;
    std::vector<const WorldItem*> near;
    for (int count = 0; count < 10; ++count) {
        // The far items are placed first, so placement order can't be what puts the near ones
        // ahead. At 200 m they are within reach for collision but not for models.
        far.push_back(&Place(1, {-200, 0, count}));
        near.push_back(&Place(1, {50, 0, count}));
    }
    const auto started = [](const std::vector<const WorldItem*>& items, WorldItemPart part) {
        // Relies on the order of the enum: an item that has already got beyond Loading counts as
        // started too.
        return std::ranges::count_if(
            items, [part](const WorldItem* item) { return item->GetPartData(part).LoadingStatus >= Loading; });
    };
    const auto progress = [&] {
        return std::tuple(started(near, Collision), started(far, Collision), started(near, Models));
    };

    AddViewer({});
    Step();
    Step();
    // The first ten loads show after two steps, and ten more after each further one.
    EXPECT_EQ(progress(), std::tuple(10, 0, 0));
    Step();
    EXPECT_EQ(progress(), std::tuple(10, 10, 0));
    Step();
    EXPECT_EQ(progress(), std::tuple(10, 10, 10));
}

TEST_F(WorldStreamTest, APartStaysWhileAnyTargetWantsIt)
{
    const MapObjectPlace& house = Place(1, {});
    SceneObject& first = AddViewer({10, 0, 0});
    SceneObject& collisionOnly = WorldStream::CreateTargetObject({-10, 0, 0}, 0.0f, false);
    LetStream();
    // Keeps hold of this very object, so a collision that was unloaded and loaded again would not
    // pass.
    const Handle<SceneObject> collision = house.GetPartData(Collision).Object;

    WorldStream::RemoveTargetObject(first);
    LetStream();
    EXPECT_TRUE(collision);
    EXPECT_FALSE(Has(house, Models));

    // Destroyed directly, without telling the stream, which has to notice by itself. With no
    // target left the house loses its root object as well.
    collisionOnly.Destroy();
    LetStream();
    EXPECT_EQ(house.Object(), nullptr);
}

TEST_F(WorldStreamTest, ANewCellOrDistanceIsNoticedEvenBehindAPendingFastRequest)
{
    // The tower is in cell 4 and out of reach at 50 m, although its own draw distance of 900 would
    // allow it.
    WorldStream::SetDistance(50.0f);
    Define(2, Square, "").DrawDistance = 900;
    const MapObjectPlace& tower = Place(2, {700, 0, 0});
    AddViewer({});
    LetStream();

    // The fast request is already waiting when the distance changes, so the complete one must not
    // be lost behind it.
    WorldStream::RequestUpdate(UpdateRequestType::Fast);
    WorldStream::SetDistance(800.0f);
    WorldStream::RequestUpdate(UpdateRequestType::Complete);
    LetStream();
    EXPECT_TRUE(Has(tower, Models));
    EXPECT_EQ(tower.GetPartData(Collision).LoadingStatus, None);

    WorldStream::RequestUpdate(UpdateRequestType::Fast);
    // This lies in cell (-1, 0, -1), where nothing was placed before.
    const MapObjectPlace& inNewCell = Place(1, {-20, 0, -20});
    LetStream();
    EXPECT_TRUE(Has(inNewCell, Models));
}

TEST_F(WorldStreamTest, ChangesGetThroughWhileOneJobFollowsAnother)
{
    SceneObject& viewer = AddViewer({});
    Step();
    const MapObjectPlace& late = Place(1, {});
    for (int step = 0; step < 6; ++step) {
        // Jumps of 20 m count as moves, so every step brings new work while the late item waits to
        // be noticed.
        viewer.SetPosition({step % 2 ? 0 : 20, 0, 0});
        Step();
    }
    EXPECT_TRUE(Has(late, Models));
}

TEST_F(WorldStreamTest, AModelAppearsOnlyWithinItsHoursButIsNotTakenAwayWhenTheyEnd)
{
    SceneObject::Create("World Time").AddComponent<WorldTime>();
    Definitions::ObjectDefinition& sign = Define(2);
    sign.StartTime = 22;
    sign.EndTime = 6;
    const MapObjectPlace& neon = Place(2, {});
    AddViewer({});

    // The hours run from 22 to 6 across midnight, so 5 is inside, and 12 and 21 are not. Noon
    // comes twice with different results: the model isn't loaded at first, but stays once 5
    // o'clock has brought it in.
    for (const auto& [hour, isThere] : {std::pair(12, false), {21, false}, {5, true}, {12, true}}) {
        WorldTime::Set(hour, 0);
        WorldStream::RequestUpdate(UpdateRequestType::Fast);
        LetStream();
        EXPECT_EQ(Has(neon, Models), isThere) << hour;
    }
}

TEST_F(WorldStreamTest, AWaitForCollisionEndsWhenItIsThereOrBrokenOrMovedAwayOrTheTargetGoes)
{
    m_Content.Add("Assets/Prefabs/Props/Collision/Solid/m2.prefab", "not a template");
    Define(2);
    const MapObjectPlace& ground = Place(1, {});
    for (int count = 0; count < 30; ++count)
        Place(2, {count, 0, 0});
    MapObjectPlace& last = Place(1, {400, 0, 0});
    Place(1, {401, 0, 0});

    auto wait = WorldStream::WaitForCollisionLoaded(&AddViewer({}));
    // Moves the item at the point where its collision is queued but not yet created. The wait must
    // not hang on it, nor may its object turn up later.
    ASSERT_TRUE(RunUntil([&] { return last.GetPartData(Collision).LoadingStatus == InCreateQueue; }));
    WorldStream::SetItemPosition(last, {2000, 0, 0});

    EXPECT_FALSE(Finish(std::move(wait)));
    EXPECT_TRUE(Has(ground, Collision));
    // Thirty items share the broken template, yet it is logged once.
    EXPECT_EQ(m_Log.Count("Solid/m2.prefab"), 1);
    LetStream();
    EXPECT_EQ(last.Object(), nullptr);

    SceneObject& fleeting = AddViewer({2000, 0, 0});
    auto cancelled = WorldStream::WaitForCollisionLoaded(&fleeting);
    WorldStream::RemoveTarget(fleeting);
    // True means that the target was removed during the wait. A wait begun after the removal ends
    // with false, as a completed one does.
    EXPECT_TRUE(Finish(std::move(cancelled)));
    EXPECT_FALSE(Finish(WorldStream::WaitForCollisionLoaded(&fleeting)));
}

TEST_F(WorldStreamTest, AnObserverLeansOnAFullTargetAndStreamsForItselfOnceThatIsGone)
{
    // Cell 4 is outside the two cells that the viewer in cell 0 reaches, so the observer's wait
    // ends without it.
    const MapObjectPlace& beyond = Place(1, {600, 0, 0});
    SceneObject& viewer = AddViewer({});
    SceneObject& observer = WorldStream::CreateTargetObject({250, 0, 0}, 300.0f, false);

    EXPECT_FALSE(Finish(WorldStream::WaitForCollisionLoaded(&observer)));
    EXPECT_FALSE(Has(beyond, Collision));

    WorldStream::RemoveTargetObject(viewer);
    LetStream();
    EXPECT_TRUE(Has(beyond, Collision));
}

TEST(CellIdTest, EveryPositionHasACellAndANeighbourhoodIsACubeOrABall)
{
    // Cells are 150 m and round down: -0.1 gives -1, 149.9 gives 0 and 150 gives 1. A position
    // that is not a number falls back to the zero cell.
    EXPECT_EQ(GetWorldCellID({-0.1f, 149.9f, 150.0f}), (CellId{-1, 0, 1}));
    EXPECT_EQ(GetWorldCellID(Vec3(std::nanf(""))), CellId{});

    const auto countNear = [](const Vec3& position, float distance) {
        int count = 0;
        ForEachNearestCell(GetWorldCellID(position), distance, [&](const CellId&) { ++count; });
        return count;
    };
    // 300 m is two cells each way, a full cube of 5 * 5 * 5 = 125. 450 m is three, where a cube
    // would have 343 and the ball has 123. Infinite and huge positions must still give cells that
    // can be counted around.
    EXPECT_EQ(countNear({}, 300.0f), 125);
    EXPECT_EQ(countNear({Math::Infinity, -1e30f, 0}, 450.0f), 123);

    EXPECT_TRUE(WorldCell::IsInfiniteOcean({21, 0, 5}));
    EXPECT_FALSE(WorldCell::IsInfiniteOcean({20, 0, -20}));
    EXPECT_FALSE(WorldCell::IsInfiniteOcean({21, 1, 0}));
}

} // namespace
} // namespace Quarro::Testing
