/*
 * Casts the same 160,000 rays into a field of mesh blocks, first one by one and then as a batch,
 * checks that both find the same distances and reports how many times faster the batch is.
 */
#include "benchmarks/support/Figure.h"
#include "engine/physics/Queries.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace Quarro::Testing {
namespace {

TEST(RayBenchmark, EightJobsAgainstOne)
{
    constexpr int Side = 400;
    Runtime runtime(8);
    const PhysicsWorld physics;
    AddMeshGround({}, 1000.0f, 200);
    // Fifty by fifty blocks, 20 apart, from -500 to 480 on both axes. The rays start from a grid
    // within that, between -460 and 457.7.
    for (int i = 0; i < 2500; ++i)
        AddMeshBlock(Vec3(i % 50 - 25, 0, i / 50 - 25) * 20.0f, {9.0f, 12.0f, 9.0f});

    std::vector<Physics::RayCommand> commands;
    commands.reserve(std::size_t{Side} * Side);
    for (int i = 0; i < Side * Side; ++i)
        commands.push_back({Vec3(i % Side - Side / 2, 8, i / Side - Side / 2) * 2.3f, {1.0f, -1.0f, 0.3f}, 40.0f});

    std::vector<RayHit> serial(commands.size());
    // The range has to equal the one in the commands, or the two results would differ. A miss
    // becomes a default RayHit, so that it too has a distance to compare.
    const auto castSerially = [&] {
        for (std::size_t i = 0; i < commands.size(); ++i)
            serial[i] = Physics::CastRay(commands[i].Origin, commands[i].Direction, 40.0f).value_or(RayHit());
    };
    std::vector<RayHit> batched(commands.size());
    const double serialSeconds = MeasureSeconds(castSerially, 3);
    const double batchSeconds = MeasureSeconds([&] { Physics::CastRays(commands, batched); }, 10);

    EXPECT_TRUE(std::ranges::equal(serial, batched, {}, &RayHit::Distance, &RayHit::Distance));
    ReportFigure("rays: 8 jobs against one", serialSeconds / batchSeconds, AtLeast(3.0), "x");
    runtime.Shutdown();
}

} // namespace
} // namespace Quarro::Testing
