/*
 * Adds the /object and /edit commands, which put scenery down and hand it to the client's gizmo.
 * An object goes into the shared Scenery first, its id is kept in the builder's own list, and the
 * client is then asked to edit that id. The outcome comes back later as an EditObject message,
 * which is checked against the list before the object is placed.
 */
#include "sandbox/content/furnishings/Furnishings.h"
#include "sandbox/server/Realm.h"
#include "sandbox/server/features/EditResponse.h"
#include "sandbox/server/features/Features.h"
#include "sandbox/server/features/Scenery.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <limits>

namespace Quarro::Sandbox::Server {
namespace {

/// Metres away, and far enough to the right for the builder not to stand in their own view.
constexpr float BuildDistance = 4.0f;
constexpr float BuildBearing = 25.0f;
/// A player's oldest object makes room for one more.
constexpr std::size_t MaxObjectsEach = 20;

/// Lets players put down objects and place them with the gizmo. They stay until their builder leaves.
class Building final : public Feature {
public:
    explicit Building(Realm& realm) : Feature(realm), m_Scenery(realm.Get<Scenery>())
    {
        realm.On(Rpc::EditObject, std::bind_front(&Building::OnEdited, this));
        realm.AddCommand({"/object [MODEL]", "put down a crate or another object, and place it",
                          std::bind_front(&Building::Build, this)});
        realm.AddCommand(
            {"/edit", "place your nearest object anew", [this](Player& player, Arguments&) { EditNearest(player); }});
    }

    void OnQuit(Player& player) override
    {
        for (const SceneryId id : m_Built[player.Id])
            m_Scenery.Remove(id);
        m_Built.erase(player.Id);
    }

private:
    void Build(const Player& player, Arguments& arguments)
    {
        const std::int32_t model =
            arguments.IsEmpty() ? Furnishings::Crate : arguments.Number(0, std::numeric_limits<int>::max());
        const SceneryObject object{
            model, GroundAhead(player, BuildDistance, BuildBearing), {0.0f, 0.0f, player.Heading}};

        std::deque<SceneryId>& built = m_Built[player.Id];
        // The list runs from oldest to newest, so the front makes room: with 20 objects standing,
        // the next /object removes the first of them and the count stays at 20.
        if (built.size() == MaxObjectsEach) {
            m_Scenery.Remove(built.front());
            built.pop_front();
        }
        built.push_back(m_Scenery.AddObject(object));
        StartEdit(player, built.back());
    }

    void EditNearest(const Player& player)
    {
        const std::deque<SceneryId>& built = m_Built[player.Id];
        if (built.empty())
            throw CommandRefused("Put something down with /object first.");
        // Between two objects at the same distance the older one wins, since min keeps the first
        // of equals.
        StartEdit(player, std::ranges::min(built, {}, [&](SceneryId id) {
                      return glm::distance(m_Scenery.ObjectAt(id).Position, player.Position);
                  }));
    }

    void StartEdit(const Player& player, SceneryId id)
    {
        m_Realm.Send(player, {Rpc::CancelEdit});
        m_Realm.Send(player, {Rpc::EditObject, Payload().Bit(false).U16(id)});
    }

    void OnEdited(const Player& player, PayloadReader& reader)
    {
        reader.Bit();
        const SceneryId id = reader.U16();
        const EditResponse response{reader.I32()};
        const Vec3 position = reader.Vector();
        const Vec3 angles = reader.Vector();
        // The id is the client's word, and the object may have been removed as the oldest while
        // the report was on its way, so an id outside the player's own list is dropped.
        if (std::ranges::count(m_Built[player.Id], id) == 0)
            return;

        if (response == EditResponse::Save) {
            m_Scenery.Place(id, position, angles);
            m_Realm.Tell(player, fmt::format("Placed at {:.1f} {:.1f} {:.1f}.", position.x, position.y, position.z));
        } else if (response == EditResponse::Cancel) {
            // The client leaves it where it was dragged.
            const SceneryObject before = m_Scenery.ObjectAt(id);
            // Reports with Update match neither branch and are not stored, so the server still
            // holds the pose from before the drag, and placing the object there again undoes it.
            m_Scenery.Place(id, before.Position, before.Angles);
        }
    }

    Scenery& m_Scenery;
    std::map<PlayerId, std::deque<SceneryId>> m_Built;
};

} // namespace

void AddBuilding(Realm& realm)
{
    realm.Add<Building>();
}

} // namespace Quarro::Sandbox::Server
