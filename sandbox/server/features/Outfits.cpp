/*
 * Keeps what each player wears and shows it to everyone who can see that player. Commands and
 * finished edits change the stored garment first and then announce its slot to the wearer and the
 * viewers. Ticks serve those who came into view since: the wearer's viewers are compared with
 * those already shown the outfit, and the new ones are sent every garment. An entry lasts until
 * its player quits.
 */
#include "sandbox/content/furnishings/Furnishings.h"
#include "sandbox/server/Realm.h"
#include "sandbox/server/features/EditResponse.h"
#include "sandbox/server/features/Features.h"

#include <algorithm>
#include <array>

namespace Quarro::Sandbox::Server {
namespace {

struct Garment {
    std::string_view Name;
    std::int32_t Model;
    std::int32_t Bone;
    /// In the bone's axes, whose x runs up the body.
    Vec3 Offset;
    Vec3 Angles{0.0f, 90.0f, 0.0f};
    Vec3 Scale{1.0f};
};

constexpr std::int32_t Spine = 1;
constexpr std::int32_t Head = 2;

/// A garment's place in this list is its slot on the client.
constexpr std::array Wardrobe{
    Garment{"hat", Furnishings::TopHat, Head, {0.175f, 0.012f, 0.0f}},
    Garment{"backpack", Furnishings::Backpack, Spine, {0.05f, -0.2f, 0.0f}},
};

/// Things that players wear, and adjust with the gizmo.
class Outfits final : public Feature {
public:
    explicit Outfits(Realm& realm) : Feature(realm)
    {
        realm.On(Rpc::EditAttachedObject, std::bind_front(&Outfits::OnAdjusted, this));
        realm.AddCommand({"/wear hat|backpack", "put it on, or take it off", std::bind_front(&Outfits::Toggle, this)});
        realm.AddCommand(
            {"/adjust hat|backpack", "move, turn or scale what you wear", std::bind_front(&Outfits::Adjust, this)});
    }

    /// A spawn builds the player anew on the other clients.
    void OnSpawn(Player& player) override
    {
        // An empty set makes every viewer look new, so the next tick sends them the whole outfit
        // again.
        if (const auto outfit = m_Outfits.find(player.Id); outfit != m_Outfits.end())
            outfit->second.ShownTo.clear();
    }

    void OnTick() override
    {
        for (auto& [id, outfit] : m_Outfits) {
            // Relies on OnQuit having removed the entries of players who left, as the player is
            // looked up by id and used at once.
            const Player& wearer = *m_Realm.FindPlayer(id);
            for (const PlayerId viewer : wearer.Viewers) {
                if (!outfit.ShownTo.contains(viewer))
                    Show(wearer, *m_Realm.FindPlayer(viewer));
            }
            // Copying the set also forgets those who lost sight of the wearer, so they are sent
            // the outfit again when they return.
            outfit.ShownTo = wearer.Viewers;
        }
    }

    void OnQuit(Player& player) override { m_Outfits.erase(player.Id); }

private:
    struct Outfit {
        std::map<std::int32_t, Garment> Worn;
        std::set<PlayerId> ShownTo;
    };

    static std::int32_t SlotNamed(std::string_view name)
    {
        const auto* const garment = std::ranges::find(Wardrobe, name, &Garment::Name);
        if (garment == Wardrobe.end())
            throw CommandRefused();
        // The distance from the start of the list is the slot: "hat" gives 0 and "backpack" 1.
        return static_cast<std::int32_t>(garment - Wardrobe.begin());
    }

    void Toggle(const Player& player, Arguments& arguments)
    {
        const std::int32_t slot = SlotNamed(arguments.Word());
        std::map<std::int32_t, Garment>& worn = m_Outfits[player.Id].Worn;
        // Erasing returns how many were removed, so 0 means that it was not worn and has to be put
        // on. It starts as a fresh copy from the wardrobe, so earlier adjustments are gone and
        // other wearers are unaffected.
        if (worn.erase(slot) == 0)
            worn.emplace(slot, Wardrobe[static_cast<std::size_t>(slot)]);
        // Has to follow the change, since Describe reads from the stored outfit whether the
        // garment is on or off.
        Announce(player, slot);
    }

    void Adjust(const Player& player, Arguments& arguments)
    {
        const std::int32_t slot = SlotNamed(arguments.Word());
        if (!m_Outfits[player.Id].Worn.contains(slot))
            throw CommandRefused("Put it on with /wear first.");
        // The cancel goes first; the other way round it could end the edit that was just begun.
        m_Realm.Send(player, {Rpc::CancelEdit});
        m_Realm.Send(player, {Rpc::EditAttachedObject, Payload().I32(slot)});
    }

    void OnAdjusted(const Player& player, PayloadReader& reader)
    {
        const EditResponse response{reader.I32()};
        const std::int32_t slot = reader.I32();
        reader.Raw(2 * sizeof(std::int32_t)); // The model and the bone, which cannot change.
        // Offset, angles and scale, in the order they arrive. Braces evaluate their items from
        // left to right, which the arguments of a function call do not promise.
        const std::array pose{reader.Vector(), reader.Vector(), reader.Vector()};

        std::map<std::int32_t, Garment>& worn = m_Outfits[player.Id].Worn;
        // The garment may have been taken off during the edit, and an answer for it must not bring
        // it back.
        if (!worn.contains(slot))
            return;
        if (response == EditResponse::Save) {
            Garment& garment = worn.at(slot);
            garment.Offset = pose[0];
            garment.Angles = pose[1];
            garment.Scale = pose[2];
        }
        // Sent whether or not the edit was saved: if it was not, the post carries the stored pose,
        // and the wearer's client is given that again.
        Announce(player, slot);
    }

    void Announce(const Player& wearer, std::int32_t slot)
    {
        const Post post = Describe(wearer, slot);
        m_Realm.Send(wearer, post);
        m_Realm.SendToViewers(wearer, post);
    }

    void Show(const Player& wearer, const Player& viewer)
    {
        for (const auto& [slot, garment] : m_Outfits.at(wearer.Id).Worn)
            m_Realm.Send(viewer, Describe(wearer, slot));
    }

    // Expects an entry for the wearer, since at() throws without one; Toggle and OnAdjusted create
    // it by indexing the map. For a slot that is not worn, the payload ends after the unset bit.
    Post Describe(const Player& wearer, std::int32_t slot) const
    {
        const std::map<std::int32_t, Garment>& worn = m_Outfits.at(wearer.Id).Worn;
        Payload payload;
        payload.U16(wearer.Id).I32(slot).Bit(worn.contains(slot));
        if (worn.contains(slot)) {
            const Garment& garment = worn.at(slot);
            payload.I32(garment.Model)
                .I32(garment.Bone)
                .Vector(garment.Offset)
                .Vector(garment.Angles)
                .Vector(garment.Scale);
        }
        return {Rpc::SetPlayerAttachedObject, payload};
    }

    std::map<PlayerId, Outfit> m_Outfits;
};

} // namespace

void AddOutfits(Realm& realm)
{
    realm.Add<Outfits>();
}

} // namespace Quarro::Sandbox::Server
