#include "benchmarks/support/Figure.h"
#include "client/core/pools/Pools.h"
#include "client/core/pools/VehiclePool.h"
#include "client/vehicles/looks/VehicleLights.h"
#include "client/vehicles/looks/VehicleMods.h"
#include "client/vehicles/looks/VehiclePaint.h"
#include "client/vehicles/looks/VehicleWindows.h"
#include "client/vehicles/wheeled/Automobile.h"
#include "engine/render/Renderer.h"
#include "engine/sound/SoundSystem.h"
#include "sandbox/content/vehicles/Fleet.h"
#include "sandbox/content/vehicles/Tuning.h"
#include "tests/scenes/world/Sightseeing.h"

namespace Quarro::Testing {
namespace {

namespace Tuning = Sandbox::Tuning;
using Vehicles::Controllers::Automobile;

class DressingBenchmark : public Sightseeing {
protected:
    static constexpr int CarsAtOnce = 50;
    static constexpr int FirstId = 1000;

    /// Creates a square full of cars, dresses them, draws them and removes them.
    void ShowCars()
    {
        for (int index = 0; index < CarsAtOnce; ++index) {
            Pools::Vehicles().Create({.ID = static_cast<std::uint16_t>(FirstId + index),
                                      .Model = Sandbox::Fleet::Saloon.Id,
                                      .Position = Vec3(82 + index % 10 * 4, 11, 190 + index / 10 * 7)});
            Pools::Vehicles().WhenBuilt(FirstId + index, true, Dress);
        }
        Client().WaitFor([] {
            const auto* last = Pools::Vehicles().Get(FirstId + CarsAtOnce - 1);
            return last &&
                   std::ranges::all_of(Tuning::All, [&](const auto& part) { return last->Mods().IsFitted(part.Id); });
        });
        Client().FastForward(0.1f);
        Renderer::Get().CapturePicture();
        m_MostSounds = std::max(m_MostSounds, CountSounds());

        for (int index = 0; index < CarsAtOnce; ++index)
            Pools::Vehicles().Remove(FirstId + index);
        Client().FastForward(0.1f);
    }

    static void Dress(Vehicles::Controllers::BaseVehicle& vehicle)
    {
        auto& car = dynamic_cast<Automobile&>(vehicle);
        car.Paint().SetPaintJob(std::string(Tuning::PaintJobSection), std::string(Tuning::PaintJobs[car.ID % 2]));
        car.Windows().SetColor(Vehicles::WindowType::FrontSide, Colors::Black);
        car.LicensePlate().Set({Vehicles::LicensePlateType::RU, std::to_string(car.ID), "77"});
        car.Lights().SetEnabled(true);
        car.SetEngineState(true);
        for (const Sandbox::TuningPart& part : Tuning::All)
            car.Mods().AddComponent(part.Id);
    }

    static double CountGpuResources()
    {
        Renderer::Get().CapturePicture();
        const RenderStatistics held = Renderer::Get().Statistics();
        return static_cast<double>(held.Textures + held.Materials + held.Meshes);
    }

    static double CountSounds() { return static_cast<double>(SoundSystem::Get().PlayingSources()); }

    double m_MostSounds = 0.0;
};

TEST_F(DressingBenchmark, AThousandCarsLeaveNothingBehind)
{
    m_ServerOptions.IsFurnished = false;
    m_Launch.WindowWidth = 320;
    m_Launch.WindowHeight = 180;
    Arrive();
    FlyTo({100, 25, 165}, {100, 10, 200});
    // The first rounds compile shaders and grow the heap.
    ShowCars();
    ShowCars();
    const double resources = CountGpuResources();
    const double sounds = CountSounds();
    // Resident pages would not do here: drawing fifty dressed cars makes the graphics driver take some 15 MB of
    // working memory that it frees on the next frame without them, and the holes this leaves in the heap are kept by
    // the allocator, so that the process's resident size grows with the rounds while nothing is left alive.
    const double megabytes = AllocatedMegabytes();

    for (int cars = 0; cars < 1000; cars += CarsAtOnce)
        ShowCars();
    ReportFigure("textures, materials and meshes left by 1,000 dressed cars", CountGpuResources() - resources,
                 AtMost(0), "");
    EXPECT_GT(m_MostSounds, sounds) << "no engine was heard";
    ReportFigure("sound sources left by 1,000 dressed cars", CountSounds() - sounds, AtMost(0), "");
    ReportFigure("memory left by 1,000 dressed cars", AllocatedMegabytes() - megabytes, AtMost(10), "MB");
}

} // namespace
} // namespace Quarro::Testing
