/*
 * Times the same 200 frames with 5 boats under way and then with 50, and reports the ratio. Both
 * loads share one world, and the second adds its boats to those already sailing.
 */
#include "benchmarks/support/Figure.h"
#include "engine/async/Time.h"
#include "tests/client/water/WaterFixture.h"

namespace Quarro::Testing {
namespace {

class BoatBenchmark : public WaterFixture {
protected:
    /// Brings the number of boats up to `count`, each far enough from the next to sail its own circle.
    double SecondsToSail(int count)
    {
        constexpr std::array Models{Fleet::Reefer, Fleet::Dinghy, Fleet::Jetmax};
        for (auto index = static_cast<int>(m_Boats.size()); index < count; ++index) {
            // Eight to a row, 150 apart: boat 0 lies at (-600, 0, -600) from OpenSea and boat 49
            // at (-450, 0, 300).
            const Vec3 place = OpenSea + Vec3(index % 8 - 4, 0, index / 8 - 4) * 150.0f;
            Boat& boat = Launch(Models.at(m_Boats.size() % Models.size()), place);
            boat.input.SetThrottle(1.0f);
            boat.input.SetSteering(0.7f);
            m_Boats.push_back(&boat);
        }

        const auto sail = [&] { RunFrames(200, Time::FixedDelta()); };
        // An untimed round first, so that boats just launched are up to speed before the timing.
        sail();
        const double seconds = MeasureSeconds(sail, 7);
        for (const Boat* boat : m_Boats)
            EXPECT_GT(glm::length(boat->Velocity()), 5.0f);
        return seconds;
    }

    std::vector<Boat*> m_Boats;
};

TEST_F(BoatBenchmark, FiftyBoatsAgainstFive)
{
    // The smaller number has to come first, since boats are added and none is taken away.
    const double few = SecondsToSail(5);
    const double many = SecondsToSail(50);
    ReportFigure("boats: a frame and a step with 50 boats against one with 5", many / few, AtMost(11.0), "x");
}

} // namespace
} // namespace Quarro::Testing
