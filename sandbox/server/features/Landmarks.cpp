/*
 * Puts a fixed set of town sights on each player's radar and answers waypoints with their
 * distance. Joining shows the icons, and /icons removes them or sends them again, through the same
 * loop. Whether a player has them shown is not stored, so each switch sends a post for every
 * sight.
 */
#include "sandbox/content/town/Layout.h"
#include "sandbox/server/Realm.h"
#include "sandbox/server/features/Features.h"
#include "sandbox/server/wire/Axes.h"

#include <fmt/format.h>

namespace Quarro::Sandbox::Server {
namespace {

/// A global icon stays at the radar's edge when it is out of range.
enum class IconStyle : std::uint8_t { Local = 0, Global = 1 };

struct Landmark {
    // Has to match the name of one of Layout::Places, where Show looks up the position.
    std::string_view Place;
    /// The sandbox's page has a picture for each of these.
    std::uint8_t Icon;
    std::uint32_t Colour;
    IconStyle Style;
};

constexpr std::array Sights{
    Landmark{"park", 22, 0x5FD68BFF, IconStyle::Local},
    Landmark{"harbour", 9, 0x6DB8FFFF, IconStyle::Global},
    Landmark{"hill", 31, 0xC9A2FFFF, IconStyle::Local},
    Landmark{"runway", 5, 0xFF9D7AFF, IconStyle::Global},
};

/// The town's sights on the radar, and the waypoints that players set on the map.
class Landmarks final : public Feature {
public:
    explicit Landmarks(Realm& realm) : Feature(realm)
    {
        realm.AddCommand(
            {"/icons on|off", "show or hide the sights on the map", std::bind_front(&Landmarks::Switch, this)});
        realm.On(Rpc::MapMarker,
                 [this](Player& player, PayloadReader& reader) { OnWaypoint(player, reader.Vector()); });
    }

    void OnJoin(Player& player) override { Show(player, true); }

private:
    void Switch(const Player& player, const Arguments& arguments)
    {
        // The comparison is exact, so "On" is refused as well.
        if (arguments.Rest() != "on" && arguments.Rest() != "off")
            throw CommandRefused("Say on or off.");
        Show(player, arguments.Rest() == "on");
    }

    void Show(const Player& player, bool shown)
    {
        for (std::uint8_t index = 0; const Landmark& sight : Sights) {
            Payload icon;
            // A sight's place in the list is its icon number on the client: "park" is 0 and
            // "runway" is 3. Showing and hiding must count alike, or the wrong icon would go.
            icon.U8(index++);
            // A removal carries the number alone; the position, picture, colour and style follow
            // only when the icon is shown.
            if (shown) {
                const auto* place = std::ranges::find(Layout::Places, sight.Place, &Layout::Place::Name);
                icon.Vector(FromLayout(place->Arrival.Position))
                    .U8(sight.Icon)
                    .U32(sight.Colour)
                    .U8(static_cast<std::uint8_t>(sight.Style));
            }
            m_Realm.Send(player, {shown ? Rpc::SetPlayerMapIcon : Rpc::RemovePlayerMapIcon, icon});
        }
    }

    void OnWaypoint(const Player& player, const Vec3& place)
    {
        // Height is left out: a waypoint 30 m east and 40 m north is 50 m away, however high it
        // lies. The waypoint itself is not kept.
        m_Realm.Tell(player,
                     fmt::format("Waypoint set, {:.0f} m away.", glm::distance(Vec2(place), Vec2(player.Position))),
                     Ink::Quiet);
    }
};

} // namespace

void AddLandmarks(Realm& realm)
{
    realm.Add<Landmarks>();
}

} // namespace Quarro::Sandbox::Server
