/*
 * Flies a player's camera along a fixed list of shots, one leg at a time. The /tour command puts
 * the player in a map or takes them out, and each tick counts down the legs of those in it. When a
 * leg runs out the next is sent to the client, which does the moving itself. Spawning or quitting
 * drops the player from the map.
 */
#include "sandbox/content/town/Layout.h"
#include "sandbox/server/Realm.h"
#include "sandbox/server/features/Features.h"
#include "sandbox/server/wire/Axes.h"

#include <array>

namespace Quarro::Sandbox::Server {
namespace {

/// Where the camera is and what it looks at, from the square's centre in the layout's axes.
struct Shot {
    Vec3 From;
    Vec3 At;
};

/// In from the sea, over the square, past the park and the church, and down the length of the town.
constexpr std::array<Shot, 5> Flight{{
    {{-70, 12, -200}, {0, 0, -60}},
    {{-20, 22, -60}, {0, 12, 80}},
    {{-75, 38, 40}, {20, 10, 110}},
    {{60, 48, 60}, {220, 15, 200}},
    {{275, 14, 55}, {275, 12, 200}},
}};
// Five shots make four legs, so a whole flight takes about 28 seconds.
constexpr int LegMilliseconds = 7000;
constexpr std::uint8_t Eased = 2;

/// Flies a player's camera over the town and gives it back.
class Tour final : public Feature {
public:
    explicit Tour(Realm& realm) : Feature(realm)
    {
        realm.AddCommand({"/tour", "see the town from the air, or stop", [this](const Player& player, Arguments&) {
                              // The erase doubles as the test: if it removed something the player
                              // was flying and now stops, otherwise a new flight begins on the
                              // next tick.
                              if (m_Flying.erase(player.Id) > 0)
                                  m_Realm.Send(player, {Rpc::SetCameraBehindPlayer});
                              else
                                  m_Flying[player.Id] = {};
                          }});
    }

    void OnSpawn(Player& player) override { m_Flying.erase(player.Id); }
    void OnQuit(Player& player) override { m_Flying.erase(player.Id); }

    void OnTick() override
    {
        // The player is looked up without a null check, which holds because OnQuit takes out the
        // entry of whoever leaves. The iterator moves by what Advance answers, since erasing makes
        // the old one invalid.
        for (auto entry = m_Flying.begin(); entry != m_Flying.end();)
            entry =
                Advance(*m_Realm.FindPlayer(entry->first), entry->second) ? std::next(entry) : m_Flying.erase(entry);
    }

private:
    struct Progress {
        // Starts at 1 because a leg runs from the shot before this one. With no seconds left, the
        // first tick sends the leg from shot 0 to shot 1.
        std::size_t NextShot = 1;
        float SecondsLeft = 0.0f;
    };

    /// False once the flight is over.
    bool Advance(const Player& player, Progress& progress)
    {
        progress.SecondsLeft -= Realm::TickSeconds;
        if (progress.SecondsLeft > 0.0f)
            return true;
        // Reached when the last leg has had its full time, as NextShot becomes 5 when that leg is
        // sent.
        if (progress.NextShot == Flight.size()) {
            m_Realm.Send(player, {Rpc::SetCameraBehindPlayer});
            return false;
        }

        const Shot& last = Flight[progress.NextShot - 1];
        const Shot& next = Flight[progress.NextShot++];
        Glide(player, true, last.From, next.From);
        Glide(player, false, last.At, next.At);
        progress.SecondsLeft = LegMilliseconds / 1000.0f;
        return true;
    }

    void Glide(const Player& player, bool isPosition, const Vec3& from, const Vec3& to)
    {
        // The offset is added in the layout's axes and the sum converted, which swaps y and z: an
        // offset of {-70, 12, -200} ends up 12 above the square and 200 to its south.
        m_Realm.Send(player, {Rpc::InterpolateCamera, Payload()
                                                          .Bit(isPosition)
                                                          .Vector(FromLayout(Layout::SquareCenter + from))
                                                          .Vector(FromLayout(Layout::SquareCenter + to))
                                                          .I32(LegMilliseconds)
                                                          .U8(Eased)});
    }

    std::map<PlayerId, Progress> m_Flying;
};

} // namespace

void AddTour(Realm& realm)
{
    realm.Add<Tour>();
}

} // namespace Quarro::Sandbox::Server
