#include "benchmarks/support/BareLoop.h"
#include "benchmarks/support/Figure.h"
#include "client/core/settings/Settings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FrameLoop.h"
#include "tests/scenes/world/Sightseeing.h"

#include <GLES3/gl3.h>

namespace Quarro::Testing {
namespace {

constexpr int Runs = 15;
constexpr int Turns = 7;
constexpr int FramesPerTurn = 5;

class DrawingBenchmark : public Sightseeing {
protected:
    DrawingBenchmark()
    {
        m_Launch.WindowWidth = 1280;
        m_Launch.WindowHeight = 720;
    }

    void LookDownAStreet() { FlyTo({266, 12, 150}, {265, 13, 300}); }

    /// Until the GPU has finished it.
    static double SecondsOf(const std::function<void()>& frame)
    {
        Renderer::Get().CapturePicture();
        Renderer::Get().DrawsEveryFrame = true;
        const double seconds = MeasureSeconds([&] { frame(), glFinish(); }, Runs);
        Renderer::Get().DrawsEveryFrame = false;
        return seconds;
    }

    /// One frame against another. Each turn draws a few of the one and then a few of the other, each until the GPU has
    /// finished it, and gives the ratio of their best: the machine runs fast for a while and slow for a while, and both
    /// halves of a turn find it alike, while a few in a row find their own data in the cache again. The middle turn's
    /// ratio is the figure.
    static double RatioOf(const std::function<void()>& frame, const std::function<void()>& against)
    {
        Renderer::Get().CapturePicture();
        Renderer::Get().DrawsEveryFrame = true;
        std::vector<double> ratios;
        for (int turn = 0; turn < Turns; ++turn) {
            const double seconds = MeasureSeconds([&] { frame(), glFinish(); }, FramesPerTurn);
            ratios.push_back(seconds / MeasureSeconds([&] { against(), glFinish(); }, FramesPerTurn));
        }
        Renderer::Get().DrawsEveryFrame = false;
        return Median(ratios);
    }

    static void ReportFrameRate(std::string_view view)
    {
        const double seconds = SecondsOf([] { FrameLoop::Get().Tick(1.0f / 30.0f); });
        ReportFigure(fmt::format("whole frames at 1280x720, default settings: {}", view), 1.0 / seconds, AtLeast(20),
                     "fps");
    }
};

TEST_F(DrawingBenchmark, TheDefaultSettingsArePlayable)
{
    m_ServerOptions.SpawnsPlayers = true;
    m_ServerOptions.Bots = 12;
    Join().Play(3.0f);
    ReportFrameRate("the square");

    LookDownAStreet();
    ReportFrameRate("a street");
    SetTime(23);
    Client().Play(0.2f);
    ReportFrameRate("a street at night");
    SetTime(10);
    FlyTo({30, 8, 40}, {160, 4, 100});
    ReportFrameRate("the harbour");
}

TEST_F(DrawingBenchmark, TheLowestPresetCostsLittleMoreThanItsTriangles)
{
    Arrive();
    Settings::Edit() = {.QualityLevel = 0,
                        .TexturesQuality = 0,
                        .ShadowsQuality = 0,
                        .Resolution = 0.6f,
                        .DrawDistance = 100.0f,
                        .PostProcessing = false};
    Settings::Apply();
    LookDownAStreet();

    // The bare loop draws what the last frame showed.
    Renderer::Get().CapturePicture();
    const BareLoop bare;
    ReportFigure("a street at the lowest preset, against a bare loop",
                 RatioOf([] { FrameLoop::Get().OnDraw.Raise(); }, [&] { bare.Draw(); }), AtMost(1.5), "x");
}

} // namespace
} // namespace Quarro::Testing
