/*
 * Runs two independent pastimes for each player: a single marked spot and a timed race along a
 * fixed course. Commands create an entry in one of the two maps and show it on the client; every
 * tick then compares the players' positions with their entries and moves them on or ends them. An
 * entry in a map is what makes a mark or a race active, so erasing it is what stops it.
 */
#include "sandbox/content/town/Layout.h"
#include "sandbox/server/Realm.h"
#include "sandbox/server/features/Features.h"
#include "sandbox/server/features/Scenery.h"
#include "sandbox/server/wire/Axes.h"

#include <fmt/format.h>

#include <array>

namespace Quarro::Sandbox::Server {
namespace {

/// Metres across.
constexpr float SimpleSize = 3.0f;
constexpr float RaceSize = 10.0f;

/// The crossings of a lap round the square, the town hall and the park, as columns and rows.
constexpr std::array<Vec2i, 6> Course{{{0, 1}, {1, 1}, {1, 2}, {-1, 2}, {-1, 1}, {0, 1}}};

// Indices past the end give the last point. At the final checkpoint, index 5, the client is also
// told of index 6, which comes out as the same place.
Vec3 CoursePoint(std::size_t index)
{
    const Vec2i crossing = Course[std::min(index, Course.size() - 1)];
    return FromLayout(Layout::Crossing(crossing.x, crossing.y));
}

// The size is a diameter, hence the half: a race checkpoint of 10 metres is reached within 5. The
// centre lies on the ground, so the waist height is taken off the player's position first.
bool IsInside(const Player& player, const Vec3& center, float size)
{
    return glm::distance(player.Position - WaistHeight, center) <= size / 2.0f;
}

/// Somewhere to walk to, and a race against the clock. The client only shows checkpoints: arriving is noticed here.
class Checkpoints final : public Feature {
public:
    explicit Checkpoints(Realm& realm) : Feature(realm)
    {
        realm.AddCommand(
            {"/checkpoint", "mark a spot ahead of you", [this](Player& player, Arguments&) { Mark(player); }});
        realm.AddCommand({"/race", "race round the town hall and the park, or give up",
                          [this](Player& player, Arguments&) { ToggleRace(player); }});
    }

    /// A client keeps its checkpoints through a lost connection.
    void OnJoin(Player& player) override
    {
        m_Realm.Send(player, {Rpc::DisableCheckpoint});
        m_Realm.Send(player, {Rpc::DisableRaceCheckpoint});
    }

    void OnTick() override
    {
        for (Player& player : m_Realm.Players()) {
            if (m_Marks.contains(player.Id) && IsInside(player, m_Marks.at(player.Id), SimpleSize))
                OnReached(player);
            if (m_Races.contains(player.Id))
                Follow(player, m_Races.at(player.Id));
        }
    }

    void OnQuit(Player& player) override
    {
        m_Marks.erase(player.Id);
        m_Races.erase(player.Id);
    }

private:
    struct Race {
        std::size_t Next = 0;
        float Seconds = 0.0f;
    };

    void Mark(const Player& player)
    {
        constexpr float Distance = 12.0f;
        const Vec3 spot = GroundAhead(player, Distance);
        // The ground point is kept, as IsInside expects, while the client is sent the spot raised
        // to waist height. A second /checkpoint overwrites the first.
        m_Marks[player.Id] = spot;
        m_Realm.Send(player, {Rpc::SetCheckpoint, Payload().Vector(spot + WaistHeight).Float(SimpleSize)});
    }

    void OnReached(const Player& player)
    {
        m_Marks.erase(player.Id);
        m_Realm.Send(player, {Rpc::DisableCheckpoint});
        m_Realm.Tell(player, "You have reached the checkpoint.");
    }

    void ToggleRace(const Player& player)
    {
        if (m_Races.contains(player.Id)) {
            EndRace(player, "You have given up the race.");
            return;
        }
        ShowNext(player, m_Races[player.Id]);
        m_Realm.Tell(player, "The clock starts at the first checkpoint, north-west of the square.");
    }

    void Follow(Player& player, Race& race)
    {
        // Next stays 0 until the first checkpoint is reached, so the way there costs no time.
        // After that each tick counts in full, including the one of arrival.
        if (race.Next > 0)
            race.Seconds += Realm::TickSeconds;
        if (!IsInside(player, CoursePoint(race.Next), RaceSize))
            return;
        // Of the six points, reaching index 4 makes Next 5 and shows the last one; reaching index
        // 5 makes it 6 and finishes the race.
        if (++race.Next < Course.size()) {
            ShowNext(player, race);
            return;
        }
        ++player.Score;
        // The verdict is formatted before the call, because EndRace erases the entry that `race`
        // refers to. Nothing may use `race` afterwards.
        EndRace(player, fmt::format("You finished in {:.1f} seconds.", race.Seconds));
    }

    void ShowNext(const Player& player, const Race& race)
    {
        constexpr std::uint8_t Ordinary = 0;
        Payload payload;
        payload.U8(Ordinary).Vector(CoursePoint(race.Next)).Vector(CoursePoint(race.Next + 1)).Float(RaceSize);
        m_Realm.Send(player, {Rpc::SetRaceCheckpoint, payload});
    }

    void EndRace(const Player& player, const std::string& verdict)
    {
        m_Races.erase(player.Id);
        m_Realm.Send(player, {Rpc::DisableRaceCheckpoint});
        m_Realm.Tell(player, verdict);
    }

    std::map<PlayerId, Vec3> m_Marks;
    std::map<PlayerId, Race> m_Races;
};

} // namespace

void AddCheckpoints(Realm& realm)
{
    realm.Add<Checkpoints>();
}

} // namespace Quarro::Sandbox::Server
