/*
 * Tells players where they are and moves them to coordinates, to a named place or to another
 * player. Both commands end in Teleport, which refuses anyone not on foot, notes the new position
 * on the server and then sends the client its position, heading and camera.
 */
#include "sandbox/content/town/Layout.h"
#include "sandbox/server/Realm.h"
#include "sandbox/server/features/Features.h"
#include "sandbox/server/wire/Axes.h"

#include <fmt/format.h>

namespace Quarro::Sandbox::Server {
namespace {

constexpr float FarthestCoordinate = 10'000.0f;
constexpr float PoliteDistance = 2.0f;

std::string PlaceNames()
{
    std::string names;
    for (const Layout::Place& place : Layout::Places)
        names += (names.empty() ? "" : ", ") + std::string(place.Name);
    return names;
}

/// Knowing where one is, and being somewhere else.
class Travel final : public Feature {
public:
    explicit Travel(Realm& realm) : Feature(realm)
    {
        realm.AddCommand({"/pos [X Y Z]", "show where you are, or go there", std::bind_front(&Travel::Position, this)});
        realm.AddCommand(
            {"/goto PLACE|PLAYER", "go to a player or to the " + PlaceNames(), std::bind_front(&Travel::GoTo, this)});
    }

private:
    void Position(Player& player, Arguments& arguments)
    {
        if (arguments.IsEmpty()) {
            const Vec3 at = player.Position;
            m_Realm.Tell(player, fmt::format("You are at {:.1f} {:.1f} {:.1f}, heading {:.0f}.", at.x, at.y, at.z,
                                             player.Heading));
            return;
        }
        // The braces below fix the order of the three calls, so the numbers are taken as x, y and
        // z in the order typed.
        const auto coordinate = [&arguments] { return arguments.Number(-FarthestCoordinate, FarthestCoordinate); };
        Teleport(player, {coordinate(), coordinate(), coordinate()}, player.Heading);
    }

    void GoTo(Player& player, const Arguments& arguments)
    {
        const std::string name = Text::ToLower(arguments.Rest());
        // The typed name is put in lower case and compared exactly, so the names in the layout
        // have to be in lower case to be found. A place wins over a player of the same name.
        const auto* place = std::ranges::find(Layout::Places, name, &Layout::Place::Name);
        const Player* other = m_Realm.FindPlayer(name);
        if (place != Layout::Places.end())
            Teleport(player, FromLayout(place->Arrival.Position) + WaistHeight, HeadingFromYaw(place->Arrival.Yaw));
        else if (other && other->HasBody())
            Teleport(player, other->Position - DirectionOf(other->Heading) * PoliteDistance, other->Heading);
        else
            throw CommandRefused("Name a player, or one of: " + PlaceNames() + ".");
    }

    void Teleport(Player& player, const Vec3& position, float heading)
    {
        // Tested here so that both commands share the rule, and before anything is changed or
        // sent.
        if (player.State != PlayerState::OnFoot)
            throw CommandRefused("You have to be on foot.");

        // Set at once, so that server code which reads the position next sees the new place
        // without waiting for the client to report it.
        player.Position = position;
        m_Realm.Send(player, {Rpc::SetPlayerPos, Payload().Vector(position)});
        m_Realm.Send(player, {Rpc::SetPlayerFacingAngle, Payload().Float(heading)});
        m_Realm.Send(player, {Rpc::SetCameraBehindPlayer});
    }
};

} // namespace

void AddTravel(Realm& realm)
{
    realm.Add<Travel>();
}

} // namespace Quarro::Sandbox::Server
