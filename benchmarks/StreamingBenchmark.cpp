/*
 * Measures what streaming costs the main thread, in that thread's own CPU time, so that work done
 * by job threads is left out. RunTimedFrame takes one reading per frame into a FrameCosts list,
 * and FlyLap and BestLap gather such lists over a flight through a city that GrowCity has laid
 * out. The tests reduce the lists to totals or worst frames and pass them to ReportFigure. A city
 * only grows within a test, so the small one has to be measured before the large one.
 */
#include "benchmarks/support/Figure.h"
#include "client/core/pools/ObjectPool.h"
#include "client/world/roads/RoadGraph.h"
#include "engine/async/Jobs.h"
#include "tests/client/world/WorldFixture.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <iterator>
#include <numeric>
#include <vector>

namespace Quarro::Testing {
namespace {

constexpr float StepSeconds = 0.03f;
constexpr int ModelCount = 200;

/// What this thread has computed so far, which other programs on the machine hardly change.
double ThreadMilliseconds()
{
    timespec time{};
    // This clock advances only while the calling thread computes, so a reading means something
    // only as a difference between two taken on the same thread.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Milliseconds, frame by frame.
using FrameCosts = std::vector<double>;

double Total(const FrameCosts& costs)
{
    return std::reduce(costs.begin(), costs.end());
}

class StreamingBenchmark : public WorldFixture {
protected:
    StreamingBenchmark()
    {
        WorldStream::SetDistance(350.0f);
        for (int id = 0; id < ModelCount; ++id) {
            Define(id, R"([{"mesh": 0, "children": [1]}, {"mesh": 0}])",
                   R"([{"extras": {"components": [{"type": "MeshCollider", "mesh": 0}, {"type": "BoxCollider"}]}}])")
                .DrawDistance = 300;
        }
    }

    /// Grows a square city about the origin to that many objects, about 2,800 to the square kilometre.
    void GrowCity(int objects)
    {
        constexpr float Spacing = 18.9f;
        // For 10,000 objects half is 50, a grid of 100 by 100. For 100,000 it is 158, which gives
        // 316 by 316, or 99,856 objects.
        const int half = Math::RoundToInt(std::sqrt(static_cast<float>(objects)) / 2.0f);
        const auto isBuilt = [this](int index) { return index >= -m_HalfBuilt && index < m_HalfBuilt; };
        for (int column = -half; column < half; ++column) {
            for (int row = -half; row < half; ++row) {
                // Only cells outside the earlier square are filled, so sizes must rise from call
                // to call or a later one would place objects twice. Column -50 and row 3 give
                // -1499, and without the absolute value the remainder would be a negative model
                // number.
                if (!isBuilt(column) || !isBuilt(row))
                    Place(std::abs(column * 31 + row * 17) % ModelCount, Vec3(column, 0, row) * Spacing);
            }
        }
        m_HalfBuilt = half;
    }

    /// A frame of one physics step, in which the workers have all the time they need.
    void RunTimedFrame(FrameCosts& costs)
    {
        // The wait comes before the clock is read, so it is not counted, and the frame finds the
        // earlier jobs finished however fast the workers are.
        JobSystem::Get().WaitForAll();
        const double start = ThreadMilliseconds();
        RunFrames(1, StepSeconds);
        costs.push_back(ThreadMilliseconds() - start);
    }

    /// At 60 m/s, round a circle that keeps the streamed area inside the smaller city.
    FrameCosts FlyLap(SceneObject& viewer)
    {
        constexpr float Radius = 450.0f;
        // 1.8 m a step on a radius of 450 m is 0.004 radians, so a lap takes about 1,571 frames.
        constexpr float AnglePerStep = 60.0f * StepSeconds / Radius;

        FrameCosts costs;
        for (float angle = 0.0f; angle < 2.0f * Math::Pi; angle += AnglePerStep) {
            viewer.SetPosition(Vec3(std::cos(angle), 0.0f, std::sin(angle)) * Radius);
            RunTimedFrame(costs);
        }
        return costs;
    }

    /// Each frame at its best over several laps, since noise only ever adds time.
    FrameCosts BestLap(SceneObject& viewer, int laps)
    {
        FrameCosts best = FlyLap(viewer);
        // Works frame by frame, which needs laps of equal length with the viewer at the same place
        // in each: costs of 2, 5 and then 3, 4 leave 2, 4.
        for (int lap = 1; lap < laps; ++lap)
            std::ranges::transform(best, FlyLap(viewer), best.begin(), std::ranges::min);
        return best;
    }

    int m_HalfBuilt = 0;
};

TEST_F(StreamingBenchmark, CrossingACity)
{
    SceneObject& viewer = AddViewer({});
    GrowCity(10'000);
    // This lap's costs are dropped, so that whatever is done only on a first visit stays out of
    // the figures.
    FlyLap(viewer);
    const FrameCosts small = BestLap(viewer, 9);

    // Adds a ring around the objects already there. The lap reaches 450 + 350 = 800 m from the
    // origin and the small city 945 m, so both flights stream the same surroundings and the ratio
    // shows what distant objects cost.
    GrowCity(100'000);
    FlyLap(viewer);
    const double memoryAfterOneLap = ResidentMegabytes();
    const FrameCosts large = BestLap(viewer, 9);

    ReportFigure("streaming: main thread with 100,000 objects against 10,000", Total(large) / Total(small),
                 AtMost(1.25), "x");
    ReportFigure("streaming: worst frame at 60 m/s", std::ranges::max(large), AtMost(4.0), "ms");
    ReportFigure("streaming: memory after ten laps against one", ResidentMegabytes() / memoryAfterOneLap, AtMost(1.02),
                 "x");
}

TEST_F(StreamingBenchmark, Teleporting)
{
    GrowCity(100'000);
    SceneObject& viewer = AddViewer({});
    LetStream(10.0f);

    double worst = Math::Infinity;
    // These places are at least 2,000 m apart, far beyond the streaming distance, so no two share
    // any surroundings. The least of the three maxima is kept.
    for (const float x : {2000.0f, -2000.0f, 0.0f}) {
        viewer.SetPosition({x, 0.0f, 0.0f});
        FrameCosts costs;
        for (int step = 0; step < 350; ++step)
            RunTimedFrame(costs);
        worst = std::min(worst, std::ranges::max(costs));
    }
    ReportFigure("streaming: worst frame after a teleport", worst, AtMost(4.0), "ms");
}

TEST_F(StreamingBenchmark, ABurstOfObjects)
{
    constexpr std::uint16_t Count = 1000;
    AddViewer({});
    LetStream();
    for (std::uint16_t id = 0; id < Count; ++id)
        Pools::Objects().Create({.ID = id, .Model = id % ModelCount, .Position = Vec3(id % 32, 0, id / 32) * 4.0f});

    const auto isThere = [](const auto& entry) { return entry.second->ModelsObject() != nullptr; };
    const double start = Time::Now();
    FrameCosts costs;
    while (!std::ranges::all_of(Pools::Objects().Items(), isThere))
        RunTimedFrame(costs);

    ReportFigure("streaming: 1,000 new objects are there after", Time::Now() - start, AtMost(7.0), "s");
    ReportFigure("streaming: worst frame of that burst", std::ranges::max(costs), AtMost(4.0), "ms");
}

/// A square grid of two-way streets, 25 m apart.
std::string GridOfRoads(int side)
{
    std::string roads;
    for (int id = 0; id < side * side; ++id) {
        const int column = id % side;
        const int row = id / side;
        // At the border a node names itself as its neighbour: node 0 of a side of 224 gets 0, 1, 0
        // and 224. The leading comma of the first entry is cut off at the end, so there must be at
        // least one node.
        fmt::format_to(std::back_inserter(roads), ",[{}, {}, {}, 0, 1, [{}, {}, {}, {}]]", id, column * 25, row * 25,
                       id - (column > 0), id + (column < side - 1), row > 0 ? id - side : id,
                       row < side - 1 ? id + side : id);
    }
    return "[" + roads.substr(1) + "]";
}

TEST_F(StreamingBenchmark, ARouteAcrossACity)
{
    constexpr int Side = 224;
    m_Content.Add("Assets/Data/Roads.json", GridOfRoads(Side));
    Global::Navigation::RoadGraph graph;
    Finish(graph.Load());

    const double start = ThreadMilliseconds();
    auto search = graph.GetPath({}, Vec3(Side, 0, Side) * 25.0f, Axis::Right);
    // The call that starts the search counts as the first frame, so work done inside it cannot go
    // unnoticed.
    FrameCosts costs{ThreadMilliseconds() - start};
    while (!search.IsDone())
        RunTimedFrame(costs);

    // From corner to corner there are 223 streets each way, 446 in all, and so 447 nodes.
    ASSERT_EQ(search.TakeResult()->Nodes.size(), 2u * Side - 1u);
    ReportFigure("roads: worst frame of a route over 50,000 nodes", std::ranges::max(costs), AtMost(1.0), "ms");
}

} // namespace
} // namespace Quarro::Testing
