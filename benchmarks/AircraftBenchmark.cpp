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
constexpr int StepsPerRun = 20;
constexpr int Runs = 10;

class AircraftBenchmark : public VehicleFixture {
protected:
    /// The seconds of a frame with one physics step, with so many in the air: two aeroplanes to three helicopters.
    double FrameSecondsWith(int count)
    {
        while (std::ssize(m_Aircraft) < count)
            Launch(static_cast<int>(m_Aircraft.size()));
        RunFrames(WarmUpSteps, StepSeconds);
        const double seconds = MeasureSeconds([this] { RunFrames(StepsPerRun, StepSeconds); }, Runs);
        for (const BaseVehicle* aircraft : m_Aircraft)
            EXPECT_GT(aircraft->Object().Position().y, 100.0f);
        return seconds / StepsPerRun;
    }

private:
    void Launch(int index)
    {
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

    std::vector<const BaseVehicle*> m_Aircraft;
};

TEST_F(AircraftBenchmark, AFrameWithFiftyAircraft)
{
    const double few = FrameSecondsWith(5);
    const double many = FrameSecondsWith(50);
    ReportFigure("aircraft: a frame with 50 against one with 5", many / few, AtMost(11.0), "x");
}

} // namespace
} // namespace Quarro::Testing
