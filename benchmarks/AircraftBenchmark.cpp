#include "benchmarks/support/Figure.h"
#include "client/vehicles/aircraft/airplane/Airplane.h"
#include "client/vehicles/aircraft/helicopter/Helicopter.h"
#include "tests/client/vehicles/VehicleFixture.h"

namespace Quarro::Testing {
namespace {

using Vehicles::Controllers::Airplane;
using Vehicles::Controllers::Helicopter;

constexpr float StepSeconds = 0.03f;
constexpr int WarmUpSteps = 300;
/// Untimed, after aircraft come back into the world: their first frames build their shapes again.
constexpr int SettlingSteps = 30;
/// 200 steps with 5 aircraft and 20 with 50, so that a run lasts about 6 ms either way.
constexpr int AircraftStepsPerRun = 1000;
constexpr int Runs = 10;

class AircraftBenchmark : public VehicleFixture {
protected:
    /// So many in the air, two aeroplanes to three helicopters; each flies for a while first.
    void Launch(int count)
    {
        while (std::ssize(m_Aircraft) < count)
            LaunchNext();
        RunFrames(WarmUpSteps, StepSeconds);
    }

    /// The seconds of a frame with one physics step with only the first so many in the world, once the others have
    /// left it and the world has settled.
    double FrameSecondsWith(int count)
    {
        for (int index = 0; index < std::ssize(m_Aircraft); ++index)
            m_Aircraft[index]->Object().SetActive(index < count);
        RunFrames(SettlingSteps, StepSeconds);
        const int steps = AircraftStepsPerRun / count;
        return MeasureSeconds([&] { RunFrames(steps, StepSeconds); }) / steps;
    }

    void ExpectAllInTheAir() const
    {
        for (const BaseVehicle* aircraft : m_Aircraft)
            EXPECT_GT(aircraft->Object().Position().y, 100.0f);
    }

private:
    void LaunchNext()
    {
        const auto index = static_cast<int>(m_Aircraft.size());
        const Vec3 start(static_cast<float>(index) * 40.0f, 1000.0f, 0.0f);
        if (index % 5 < 2) {
            Airplane& plane = Spawn<Airplane>(Fleet::Aeroplane, start);
            plane.SetEngineState(true);
            plane.input.stickyThrottle = 0.7f;
            m_Aircraft.push_back(&plane);
        } else {
            Helicopter& helicopter = Spawn<Helicopter>(Fleet::Helicopter, start);
            helicopter.SetEngineState(true);
            m_Aircraft.push_back(&helicopter);
        }
    }

    std::vector<BaseVehicle*> m_Aircraft;
};

TEST_F(AircraftBenchmark, AFrameWithFiftyAircraft)
{
    Launch(50);
    // The two are timed in turn, and each turn gives a ratio of its own: the machine runs fast for a while and slow for
    // a while, and both runs of one turn find it alike. The middle of those ratios is the figure.
    std::vector<double> ratios;
    for (int run = 0; run < Runs; ++run) {
        const double few = FrameSecondsWith(5);
        ratios.push_back(FrameSecondsWith(50) / few);
    }
    ExpectAllInTheAir();
    ReportFigure("aircraft: a frame with 50 against one with 5", Median(ratios), AtMost(11.0), "x");
}

} // namespace
} // namespace Quarro::Testing
