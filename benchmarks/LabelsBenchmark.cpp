/*
 * Fills the view with name tags and 3D labels and measures what painting the whole interface
 * costs, in draw batches and in time. Players and labels are created through their pools, and the
 * painting waits until the interface shows them all. The document is then painted into a canvas of
 * the benchmark's own, so the figures leave out the rest of the frame.
 */
#include "benchmarks/support/Figure.h"
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/core/pools/Text3DLabelPool.h"
#include "client/interface/tags/ActorTags.h"
#include "client/interface/ui/UI.h"
#include "client/players/LocalPlayer.h"
#include "client/players/RemotePlayer.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiDocument.h"
#include "tests/scenes/support/SceneFixture.h"

namespace Quarro::Testing {
namespace {

constexpr int TagCount = 256;
constexpr int LabelCount = 1000;
constexpr int FirstID = 100;

class LabelsBenchmark : public SceneFixture {
protected:
    LabelsBenchmark() { m_ServerOptions.IsFurnished = false; }

    /// Rows of sixteen in front of the local player.
    static Vec3 Place(int index, float rowGap)
    {
        const int row = index / 16;
        // Columns run from -7.5 to 7.5, centred on the player. With a gap of 0.3, label 999 falls
        // in row 62 and column 7: half a unit to the left and 28.6 ahead, well within the labels'
        // distance of 50.
        const Vec3 offset(static_cast<float>(index % 16) - 7.5f, 0.0f, 10.0f + rowGap * static_cast<float>(row));
        return Pools::Players().LocalPlayer().Object().TransformPoint(offset);
    }

    static int ShownCount()
    {
        // Counts direct children of the interface's root, whatever they are, which is why the wait
        // below asks for at least the expected number and not for exactly that.
        return static_cast<int>(std::ranges::count_if(UI::Root().Children(), &UiElement::IsShown));
    }
};

TEST_F(LabelsBenchmark, Crowd)
{
    GameClient& game = Join();
    for (int index = 0; index < TagCount; ++index) {
        // Tags and labels both number from FirstID; they live in separate pools, so the shared ids
        // don't clash.
        const auto id = static_cast<std::uint16_t>(FirstID + index);
        Pools::Players().Create(id, fmt::format("Игрок_{}", index));
        Pools::Players().GetRemote(id)->Spawn(0, 1 + index % 8, Place(index, 1.0f), 0.0f, 0xFFB53DFF, 0, true);
    }
    for (int index = 0; index < LabelCount; ++index) {
        Pools::Text3DLables().Create({.ID = static_cast<std::uint16_t>(FirstID + index),
                                      .Color = 0xFFFFFFFF,
                                      .Position = Place(index, 0.3f) + Axis::Up * 3.0f,
                                      .Distance = 50.0f,
                                      .Text = fmt::format("Label {{5FD68B}}№{}", index)});
    }
    game.WaitFor([] { return ShownCount() >= TagCount + LabelCount; }, "every tag and label");

    Canvas canvas(Renderer::ScreenSize());
    const double seconds = MeasureSeconds(
        [&] {
            // Cleared in each run, so that the batches counted afterwards are those of the last
            // painting alone and not a sum over the runs.
            canvas.Clear(Renderer::ScreenSize());
            UI::Document().Paint(canvas);
        },
        10);
    ReportFigure("draws for 256 name tags and 1,000 labels", static_cast<double>(canvas.Batches().size()), AtMost(5),
                 "draws");
    ReportFigure("filling the canvas with them", seconds * 1000.0, AtMost(10), "ms");
}

} // namespace
} // namespace Quarro::Testing
