/*
 * Puts out pickups and signs through Scenery and rewards whoever touches a pickup. The two fixed
 * stands on the square refill themselves a while after they are emptied. The star and the sign
 * that a player puts up by command are kept per player, replaced by the next one and removed when
 * that player quits. A touch arrives as a bare scenery id, which is looked up among both sets,
 * checked against the player's position and then paid out according to the stand's model.
 */
#include "sandbox/content/furnishings/Furnishings.h"
#include "sandbox/content/town/Layout.h"
#include "sandbox/server/Realm.h"
#include "sandbox/server/features/Features.h"
#include "sandbox/server/features/Scenery.h"
#include "sandbox/server/wire/Axes.h"

#include <fmt/format.h>

#include <utility>

namespace Quarro::Sandbox::Server {
namespace {

constexpr float FullPoints = 100.0f;
constexpr float RestockSeconds = 10.0f;
/// Metres. Generous, since the player's last known position is a moment old.
constexpr float Reach = 4.0f;
constexpr float LabelDistance = 30.0f;
constexpr Vec3 AboveHead{0.0f, 0.0f, 2.1f};

/// First aid and armour on the square, and a star or a sign wherever a player asks for one.
class Pickups final : public Feature {
public:
    explicit Pickups(Realm& realm) : Feature(realm), m_Scenery(realm.Get<Scenery>())
    {
        realm.On(Rpc::PickedUpPickup, std::bind_front(&Pickups::OnTouched, this));
        realm.AddCommand(
            {"/pickup", "put a star in front of you", [this](Player& player, Arguments&) { PutStar(player); }});
        realm.AddCommand(
            {"/label [TEXT]", "put up a sign, or take it down", std::bind_front(&Pickups::PutLabel, this)});
    }

    void OnOpen() override
    {
        if (!m_Realm.Options().IsFurnished)
            return;
        AddStand(Furnishings::Heart, "{FF8A7A}First aid", {-9.0f, 21.0f, 0.0f});
        AddStand(Furnishings::Shield, "{9FD8FF}Armour", {9.0f, 21.0f, 0.0f});
    }

    void OnTick() override
    {
        // Only the fixed stands are walked, so a player's star does not come back once it is
        // taken.
        for (Stand& stand : m_Stands) {
            // NoId marks an empty stand. Its time adds up tick by tick to RestockSeconds, and
            // Stock then gives it an id, which sets the time back to zero on the next tick.
            stand.SecondsEmpty = stand.Pickup == NoId ? stand.SecondsEmpty + Realm::TickSeconds : 0.0f;
            if (stand.SecondsEmpty >= RestockSeconds)
                Stock(stand);
        }
    }

    void OnQuit(Player& player) override
    {
        // A player who used neither command has no entry. With only one of them used, the other id
        // is still NoId, which Remove ignores.
        if (const auto own = m_Owned.extract(player.Id)) {
            m_Scenery.Remove(own.mapped().Star.Pickup);
            m_Scenery.Remove(own.mapped().Label);
        }
    }

private:
    struct Stand {
        std::int32_t Model = Furnishings::Star;
        Vec3 Position;
        SceneryId Pickup = NoId;
        float SecondsEmpty = 0.0f;
    };

    struct Owned {
        Stand Star;
        SceneryId Label = NoId;
    };

    void AddStand(std::int32_t model, std::string_view sign, const Vec3& fromCenter)
    {
        const Vec3 ground = FromLayout(Layout::SquareCenter) + fromCenter;
        // Stock writes the new id into the stand, so it has to work on the element in the vector
        // and not on a copy.
        Stock(m_Stands.emplace_back(model, ground + WaistHeight));
        m_Scenery.AddLabel(sign, ground + AboveHead, LabelDistance);
    }

    void Stock(Stand& stand)
    {
        // Taking the old pickup away first lets PutStar use this to move a star that is still
        // standing.
        m_Scenery.Remove(stand.Pickup);
        stand.Pickup = m_Scenery.AddPickup(stand.Model, stand.Position);
    }

    void PutStar(const Player& player)
    {
        // More than Reach, so a star cannot be taken from the spot where it was asked for.
        constexpr float Distance = 5.0f;
        // GroundAhead throws for anyone not on foot, so it comes before the old star is touched.
        const Vec3 position = GroundAhead(player, Distance) + WaistHeight;
        Stand& star = m_Owned[player.Id].Star;
        star.Position = position;
        Stock(star);
    }

    void PutLabel(const Player& player, const Arguments& arguments)
    {
        constexpr float Distance = 4.0f;
        const Vec3 position = GroundAhead(player, Distance) + AboveHead;
        SceneryId& label = m_Owned[player.Id].Label;
        m_Scenery.Remove(label);
        // Without text the command only takes the old sign down. The id must then go back to NoId:
        // Scenery reuses ids, and a stale one could later remove something else.
        label = arguments.IsEmpty() ? NoId : m_Scenery.AddLabel(arguments.Rest(), position, LabelDistance);
    }

    void OnTouched(Player& player, PayloadReader& reader)
    {
        Stand* const stand = FindStand(reader.I32());
        // Reports about a pickup that is already gone, from the dead or from too far away are
        // dropped without an answer.
        if (!stand || !player.IsAlive() || glm::distance(player.Position, stand->Position) > Reach)
            return;
        // Clearing the id makes a second report of the same pickup find nothing, and starts the
        // refill time of a fixed stand.
        m_Scenery.Remove(std::exchange(stand->Pickup, NoId));
        Reward(player, stand->Model);
    }

    // The reported id is compared at its full 32 bits, so 65539 does not pass for 3. Every owner's
    // star is searched, so anyone may take it.
    Stand* FindStand(std::int32_t pickup)
    {
        // Emptied stands hold NoId and would otherwise match here, paying out again.
        if (pickup == NoId)
            return nullptr;
        for (auto& [owner, owned] : m_Owned) {
            if (owned.Star.Pickup == pickup)
                return &owned.Star;
        }
        const auto stand = std::ranges::find(m_Stands, pickup, &Stand::Pickup);
        return stand == m_Stands.end() ? nullptr : &*stand;
    }

    void Reward(Player& player, std::int32_t model)
    {
        if (model == Furnishings::Heart) {
            player.Health = FullPoints;
            m_Realm.Send(player, {Rpc::SetPlayerHealth, Payload().Float(player.Health)});
            m_Realm.Tell(player, "You are patched up.");
        } else if (model == Furnishings::Shield) {
            player.Armour = FullPoints;
            m_Realm.Send(player, {Rpc::SetPlayerArmour, Payload().Float(player.Armour)});
            m_Realm.Tell(player, "You put on armour.");
        } else {
            // Any model but the heart and the shield counts as a star. The score is raised before
            // it is printed, so a player with 4 reads 5.
            m_Realm.Tell(player, fmt::format("A star! Your score is {}.", ++player.Score));
        }
    }

    Scenery& m_Scenery;
    std::vector<Stand> m_Stands;
    std::map<PlayerId, Owned> m_Owned;
};

} // namespace

void AddPickups(Realm& realm)
{
    realm.Add<Pickups>();
}

} // namespace Quarro::Sandbox::Server
