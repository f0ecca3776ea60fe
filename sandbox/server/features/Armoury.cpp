/*
 * Registers two chat commands with the realm and answers each by sending one RPC to the player's
 * client. `Weapons::Arsenal()` feeds the summary, the lookup and the refusal alike, so a change to
 * it reaches all three.
 */
#include "sandbox/content/weapons/Arsenal.h"
#include "sandbox/server/Realm.h"
#include "sandbox/server/features/Features.h"

#include <fmt/format.h>

namespace Quarro::Sandbox::Server {
namespace {

constexpr int ClipsGiven = 10;
constexpr int MostAmmunition = 9999;

/// Hands out weapons. What a player holds, and how much is left of it, only the client knows.
class Armoury final : public Feature {
public:
    explicit Armoury(Realm& realm) : Feature(realm)
    {
        // Both callbacks keep `this`, which stays put because the realm holds its features by
        // pointer.
        realm.AddCommand({"/weapon NAME|NUMBER [AMMO]", "take a weapon, one of " + WeaponNames(),
                          std::bind_front(&Armoury::Give, this)});
        realm.AddCommand({"/disarm", "hand in your weapons",
                          [this](Player& player, Arguments&) { m_Realm.Send(player, {Rpc::ResetPlayerWeapons}); }});
    }

private:
    void Give(Player& player, Arguments& arguments)
    {
        const Weapons::Design weapon = Find(arguments.Word());
        // Without a count, a weapon with a clip of 30 comes with 300 rounds. A count that is given
        // must be fit even for a weapon that uses no ammunition.
        const int rounds = arguments.IsEmpty() ? ClipsGiven * weapon.ClipSize : arguments.Number(1, MostAmmunition);
        m_Realm.Send(player,
                     {Rpc::GivePlayerWeapon, Payload().I32(weapon.Number).I32(weapon.UsesAmmunition() ? rounds : 1)});
    }

    static Weapons::Design Find(std::string_view wanted)
    {
        for (const Weapons::Design& weapon : Weapons::Arsenal()) {
            // Text that is not a number parses to nothing, which equals no weapon's number.
            if (Text::EqualIgnoringCase(weapon.Word, wanted) || Text::EqualIgnoringCase(weapon.Id, wanted) ||
                Text::Parse<int>(wanted) == weapon.Number)
                return weapon;
        }
        throw CommandRefused("The weapons are: " + WeaponNames() + ".");
    }

    static std::string WeaponNames()
    {
        std::string names;
        for (const Weapons::Design& weapon : Weapons::Arsenal())
            names += fmt::format("{}{}", names.empty() ? "" : ", ", weapon.Word);
        return names;
    }
};

} // namespace

void AddArmoury(Realm& realm)
{
    realm.Add<Armoury>();
}

} // namespace Quarro::Sandbox::Server
