#include "sandbox/content/town/Layout.h"
#include "sandbox/server/Realm.h"
#include "sandbox/server/features/Features.h"
#include "sandbox/server/wire/Axes.h"

namespace Quarro::Sandbox::Server {
namespace {

constexpr std::uint8_t NoTeam = 255;
constexpr float SpawnSpacing = 2.0f;
constexpr int SpawnRowLength = 9;
/// Clear of the ground, so that rounding never starts a player inside it.
constexpr Vec3 Clearance{0.0f, 0.0f, 0.05f};

/// Puts players on the square when they join, and again after each death.
class Spawning final : public Feature {
public:
    explicit Spawning(Realm& realm) : Feature(realm)
    {
        realm.On(Rpc::Spawn, [this](Player& player, PayloadReader&) { OnArrived(player); });
    }

    void OnJoin(Player& player) override
    {
        if (player.IsBot())
            return;
        player.Position = SpawnPoint(player) + WaistHeight;
        if (!m_Realm.Options().SpawnsPlayers)
            return;

        // Alone among positions of people, this one is taken at the feet.
        const Payload info = Payload().U8(NoTeam).I32(player.Skin).U8(0).Vector(SpawnPoint(player)).Float(0.0f);
        m_Realm.Send(player, {Rpc::SetSpawnInfo, info});
        m_Realm.Send(player, {Rpc::RequestSpawn});
    }

    void OnQuit(Player& player) override { m_Places.erase(player.Id); }

private:
    /// A client reports a spawn once the ground under it has loaded. Until told otherwise its camera follows nobody.
    void OnArrived(Player& player)
    {
        if (m_Realm.Options().SpawnsPlayers) {
            player.Position = SpawnPoint(player) + WaistHeight;
            m_Realm.Send(player, {Rpc::SetCameraBehindPlayer});
        }
        m_Realm.Spawned(player);
    }

    /// The first player gets the very centre; the next stand beside it, right and left in turn, and then behind.
    Vec3 SpawnPoint(const Player& player)
    {
        const int place = PlaceOf(player);
        const int inRow = place % SpawnRowLength;
        const int row = place / SpawnRowLength;
        const int column = inRow % 2 == 1 ? (inRow + 1) / 2 : -inRow / 2;
        return FromLayout(Layout::SquareCenter) + Vec3(column, -row, 0) * SpawnSpacing + Clearance;
    }

    int PlaceOf(const Player& player)
    {
        if (!m_Places.contains(player.Id)) {
            const auto taken = std::views::values(m_Places);
            int place = 0;
            while (std::ranges::find(taken, place) != taken.end())
                ++place;
            m_Places.emplace(player.Id, place);
        }
        return m_Places.at(player.Id);
    }

    std::map<PlayerId, int> m_Places;
};

} // namespace

void AddSpawning(Realm& realm)
{
    realm.Add<Spawning>();
}

} // namespace Quarro::Sandbox::Server
