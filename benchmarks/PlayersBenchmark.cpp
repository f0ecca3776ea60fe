/*
 * Measures how the cost of a frame grows with the number of remote players, how fast the game runs
 * with a crowd, and how closely a runner keeps to its path on a bad connection. Each runner has a
 * lap, a pure function from time to sync record. Records computed from it are stored straight in
 * the remote player at physics steps, without a server sending them. A runner's place in the list
 * of laps also gives its id, so laps and players have to be added together and in the same order.
 */
#include "benchmarks/support/Figure.h"
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/core/pools/VehiclePool.h"
#include "client/network/sync/SyncData.h"
#include "client/players/RemotePlayer.h"
#include "client/players/rig/Character.h"
#include "engine/async/Time.h"
#include "engine/base/Random.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "sandbox/content/town/Layout.h"
#include "sandbox/content/vehicles/Fleet.h"
#include "tests/scenes/support/SceneFixture.h"

#include <map>

namespace Quarro::Testing {
namespace {

using Network::OnFootSyncData;

constexpr Vec3 SquareCenter{100.0f, 10.0f, 200.0f};
constexpr float RunSpeed = 5.0f;
constexpr int FirstID = 100;

/// A run round a square in the town's, with sharp corners.
struct Lap {
    float HalfSide;
    float HeadStart = 0.0f;
    Vec3 Center = SquareCenter;

    OnFootSyncData RecordAt(double seconds) const
    {
        // Sides run so far, the whole part telling which side and the fraction how far along it.
        // With a HalfSide of 4.5 a side is 9 long: after 2.7 seconds at speed 5 the runner has
        // covered 13.5, or 1.5 sides, and is halfway along the second, turned by 90 degrees.
        const float sides = (HeadStart + static_cast<float>(seconds) * RunSpeed) / (2.0f * HalfSide);
        const Quat facing = Math::FromEuler(0.0f, 90.0f * std::floor(sides), 0.0f);
        const Vec3 onSide(-HalfSide, 0.0f, Math::Lerp(-HalfSide, HalfSide, sides - std::floor(sides)));
        return {.UpDownAnalog = 128,
                .Position = Center + facing * onSide,
                .Rotation = facing,
                .Health = 100,
                .MoveSpeed = facing * Axis::Forward * RunSpeed / Network::SyncData::OnFootSpeedScale};
    }

    // Distance to the outline of the square, not to its area: a point in the middle of the lap is
    // off the path too. Height counts as well.
    float DistanceTo(const Vec3& point) const
    {
        const Vec3 offset = glm::abs(point - Center);
        const Vec2 beyond = Vec2(offset.x, offset.z) - HalfSide;
        // Outside the square the first term is the distance and the second is zero; inside it is
        // the other way round. With a HalfSide of 8, a point 9 to the side of the centre gives
        // beyond (1, -8) and a distance of 1; one 6 to the side gives (-2, -8) and a distance of
        // 2.
        const float level = glm::length(glm::max(beyond, 0.0f)) - std::min(std::max(beyond.x, beyond.y), 0.0f);
        return std::hypot(level, offset.y);
    }
};

class PlayersBenchmark : public SceneFixture {
protected:
    PlayersBenchmark() { m_ServerOptions.IsFurnished = false; }

    Players::RemotePlayer& AddRunner(const Lap& lap)
    {
        // Taken before the lap is stored, so that the lap at index 0 belongs to player 100, the
        // next to 101. The loops over m_Laps find their players by this rule.
        const auto id = static_cast<std::uint16_t>(FirstID + m_Laps.size());
        m_Laps.push_back(lap);
        Pools::Players().Create(id, "Runner");
        Players::RemotePlayer& runner = *Pools::Players().GetRemote(id);
        // Spawned where its lap has it at this moment, so that the first record doesn't make it
        // jump.
        runner.Spawn(0, 1 + id % 8, lap.RecordAt(Time::Now()).Position, 0.0f, 0, 0, true);
        return runner;
    }

    /// A crowd runs in groups, each round a lap of its own in a grid of them on the square, evenly spaced along it.
    static Lap LapOf(std::size_t runner)
    {
        constexpr std::size_t GroupSize = 25;
        constexpr int Columns = 7;
        constexpr int Rows = 6;
        constexpr float Pitch = 11.5f;
        constexpr float HalfSide = 4.5f;
        // The lap's length shared out among the group: 36 / 25 = 1.44 between neighbours. The
        // assertions keep the outermost laps on the open square, at 11.5 * 3 + 4.5 = 39 from its
        // centre, and the runners of a group from overlapping.
        constexpr float Spacing = 8.0f * HalfSide / GroupSize;
        static_assert(Pitch * (Columns - 1) / 2 + HalfSide < Sandbox::Layout::SquareOpenDistance);
        static_assert(Spacing > 2.0f * Character::DefaultRadius);

        // Runner 999 is number 24 of group 39, in column 4 and row 5: its lap is centred 11.5 and
        // 28.75 from the middle, with a head start of 34.56. The grid has 42 places, enough for
        // 1,050 runners; after that the rows wrap and laps would coincide.
        const auto group = static_cast<int>(runner / GroupSize);
        const Vec3 place(static_cast<float>(group % Columns) - (Columns - 1) / 2.0f, 0.0f,
                         static_cast<float>(group / Columns % Rows) - (Rows - 1) / 2.0f);
        return {.HalfSide = HalfSide,
                .HeadStart = Spacing * static_cast<float>(runner % GroupSize),
                .Center = SquareCenter + place * Pitch};
    }

    bool EveryRunnerHasStarted() const
    {
        for (std::size_t index = 0; index < m_Laps.size(); ++index) {
            if (!Pools::Players().GetRemote(FirstID + static_cast<int>(index))->IsCharacterStarted())
                return false;
        }
        return true;
    }

    /// The real seconds that ten seconds of game take with so many running.
    double SecondsWithRunners(std::size_t count)
    {
        // Tops the crowd up and never shrinks it, so a fixture has to measure its smaller crowd
        // first.
        while (m_Laps.size() < count)
            AddRunner(LapOf(m_Laps.size()));
        Client().WaitFor([this] { return EveryRunnerHasStarted(); });

        // Held until the method returns, so the timed stretch includes a new record for every
        // runner at every physics step.
        const Subscription records = FrameLoop::Get().OnPhysicsStep.Subscribe([this] {
            for (std::size_t index = 0; index < m_Laps.size(); ++index)
                Pools::Players()
                    .GetRemote(FirstID + static_cast<int>(index))
                    ->StoreOnFootFullSyncData(m_Laps[index].RecordAt(Time::Now()));
        });
        // Untimed, to get those who have just joined running.
        Client().Play(2.0f);
        return MeasureSeconds([this] { Client().FastForward(10.0f); }, 5);
    }

    struct Crowds {
        std::size_t Few;
        std::size_t Many;
        double SpeedGoal;
    };
    // The names under which the two results are reported.
    struct Figures {
        std::string_view Frame;
        std::string_view Speed;
    };

    /// A frame with many runners against one with few, and how much faster than real time the many run.
    void MeasureCrowd(const Crowds& crowds, const Figures& figures)
    {
        Join();
        const double few = SecondsWithRunners(crowds.Few);
        const double many = SecondsWithRunners(crowds.Many);
        ReportFigure(figures.Frame, many / few, AtMost(11), "x");
        // Ten seconds of game over the real seconds they took: 2 real seconds make a speed of 5.
        ReportFigure(figures.Speed, 10.0 / many, AtLeast(crowds.SpeedGoal), "x");
    }

    std::vector<Lap> m_Laps;
};

TEST_F(PlayersBenchmark, Crowd)
{
    MeasureCrowd({.Few = 25, .Many = 250, .SpeedGoal = 5.0},
                 {"frame with 250 moving players / with 25", "game speed with 250 moving players, not drawing"});
}

TEST_F(PlayersBenchmark, Crowd1000)
{
    MeasureCrowd({.Few = 100, .Many = 1000, .SpeedGoal = 1.5},
                 {"frame with 1,000 moving players / with 100", "game speed with 1,000 moving players, not drawing"});
}

TEST_F(PlayersBenchmark, CrowdAndParkedCars)
{
    constexpr int Cars = 200;
    Join();
    for (std::uint16_t id = 1; id <= Cars; ++id) {
        // In both lanes of the two streets that pass the square, nose to tail.
        const Vec3 street = Sandbox::Layout::Crossing(0, id % 2);
        // Four cars share each step along the streets, one for each lane of each street. Cars 4 to
        // 7 all get -17, or 119 back from the crossing: the parity picks the street, and the
        // remainder by 4 the side of the road.
        const int along = id / 4 - 18;
        const Vec3 place = street + Vec3(7.0f * static_cast<float>(along), 1.0f, id % 4 < 2 ? 2.0f : -2.0f);
        Pools::Vehicles().Create(
            {.ID = id, .Model = Sandbox::Fleet::Saloon.Id, .Position = place, .Rotation = Math::FromEuler(0, 90, 0)});
    }

    ReportFigure("game speed with 250 players and 200 vehicles, not drawing", 10.0 / SecondsWithRunners(250),
                 AtLeast(2), "x");
    // Read after the line above has brought the crowd in; the runners are still there.
    ReportFigure("memory with 250 players and 200 vehicles", ResidentMegabytes(), AtMost(500), "MB");
}

TEST_F(PlayersBenchmark, BadLine)
{
    GameClient& game = Join();
    const Lap lap{.HalfSide = 8.0f};
    Players::RemotePlayer& runner = AddRunner(lap);
    game.WaitFor([&] { return runner.IsCharacterStarted(); });

    // Each record is lost, or arrives 150 ms ± 50 late. One that was overtaken is dropped, as sequenced ones are.
    Random::Seed(1);
    // Keyed by arrival and holding the time of sending, so the next to arrive is at the front
    // whatever the order of sending. Two records may share an arrival time.
    std::multimap<double, double> sentByArrival;
    double newest = 0.0;
    const Subscription sending = FrameLoop::Get().OnPhysicsStep.Subscribe([&] {
        if (Random::Range(0.0f, 1.0f) >= 0.1f)
            sentByArrival.emplace(Time::Now() + Random::Range(0.1f, 0.2f), Time::Now());
    });
    const Subscription arriving = FrameLoop::Get().OnInput.Subscribe([&] {
        while (!sentByArrival.empty() && sentByArrival.begin()->first <= Time::Now()) {
            // Taken out of the queue whether it is used or not. If a record sent at 1.00 arrives
            // at 1.19 and one sent at 1.03 at 1.14, the later one is stored first and the earlier
            // then fails the comparison.
            if (const double sent = sentByArrival.extract(sentByArrival.begin()).mapped(); sent > newest)
                runner.StoreOnFootFullSyncData(lap.RecordAt(newest = sent));
        }
    });

    int frames = 0;
    int framesOnPath = 0;
    const Subscription watching = FrameLoop::Get().OnDraw.Subscribe([&] {
        ++frames;
        // Measured to the whole path, not to where the runner should be by now, so lagging behind
        // costs nothing while cutting a corner or overshooting does.
        framesOnPath += lap.DistanceTo(runner.Object().Position()) <= 1.5f;
    });
    game.FastForward(120.0f);
    ReportFigure("runner within 1.5 m of its path at 10% loss and 150 ms", 100.0 * framesOnPath / frames, AtLeast(99),
                 "%");
}

} // namespace
} // namespace Quarro::Testing
