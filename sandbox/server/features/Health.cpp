/*
 * Keeps each player's health and armour on the server and sends every change to that player's
 * client. A reported hit goes through armour first and then health, and may earn the attacker a
 * point. Running out of health does not by itself make a player dead: that state is set when the
 * client reports its death, which is then passed on to the viewers.
 */
#include "sandbox/server/Realm.h"
#include "sandbox/server/features/Features.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quarro::Sandbox::Server {
namespace {

constexpr float FullPoints = 100.0f;

/// Health, armour and death. A client reports the hits it takes; what they cost is decided here.
class Health final : public Feature {
public:
    explicit Health(Realm& realm) : Feature(realm)
    {
        realm.On(Rpc::PlayerGiveTakeDamage, std::bind_front(&Health::OnDamage, this));
        realm.On(Rpc::Death, [this](Player& player, PayloadReader&) { OnDeath(player); });

        // The check for life comes before the number is read, so a dead player is told that reason
        // even if the number is bad too.
        realm.AddCommand({"/health POINTS", "set your health, 0 to 100", [this](Player& player, Arguments& arguments) {
                              RequireAlive(player);
                              SetHealth(player, arguments.Number(0.0f, FullPoints));
                          }});
        realm.AddCommand({"/armour POINTS", "set your armour, 0 to 100", [this](Player& player, Arguments& arguments) {
                              RequireAlive(player);
                              SetArmour(player, arguments.Number(0.0f, FullPoints));
                          }});
    }

    // Armour does not outlast a spawn. The client is sent a post only if there was some to take
    // away.
    void OnSpawn(Player& player) override
    {
        if (player.Armour > 0.0f)
            SetArmour(player, 0.0f);
    }

private:
    static void RequireAlive(const Player& player)
    {
        if (!player.IsAlive())
            throw CommandRefused("You have to be alive.");
    }

    // Works on the victim's own report; one whose first bit is unset is dropped, so a hit is not
    // counted from both sides. The three reads follow the order of the payload and must stay in
    // that order.
    void OnDamage(Player& victim, PayloadReader& reader)
    {
        const bool isTaken = reader.Bit();
        Player* attacker = m_Realm.FindPlayer(reader.U16());
        // A negative amount counts as 0, or a hit would add health.
        const float damage = std::max(0.0f, reader.Float());
        // A client repeats its death for every health below 1 that it is sent, so the dying take no more.
        if (!isTaken || !victim.IsAlive() || victim.Health < 1.0f)
            return;

        // With 60 health and 30 armour, a hit of 50 has 30 absorbed: armour falls to 0 and the
        // other 20 leave 40 health.
        const float absorbed = std::min(damage, victim.Armour);
        if (absorbed > 0.0f)
            SetArmour(victim, victim.Armour - absorbed);
        SetHealth(victim, std::max(0.0f, victim.Health - (damage - absorbed)));

        // Reached once per knock-out, since later hits are turned away above while health is below
        // 1. An unknown attacker, or the victim, scores nothing.
        if (victim.Health < 1.0f && attacker && attacker != &victim) {
            ++attacker->Score;
            m_Realm.TellAll(fmt::format("{} knocked out {}.", attacker->Name, victim.Name), Ink::Quiet);
        }
    }

    /// The client asks to spawn again by itself.
    void OnDeath(Player& player)
    {
        // A death reported twice is passed on once.
        if (!player.IsAlive())
            return;
        player.State = PlayerState::Dead;
        player.Vehicle = NoId;
        m_Realm.SendToViewers(player, {Rpc::WorldPlayerDeath, Payload().U16(player.Id)});
    }

    // Health changes go through here, so that the stored value and the client's stay in step; the
    // range is up to the caller.
    void SetHealth(Player& player, float points)
    {
        player.Health = points;
        m_Realm.Send(player, {Rpc::SetPlayerHealth, Payload().Float(points)});
    }

    void SetArmour(Player& player, float points)
    {
        player.Armour = points;
        m_Realm.Send(player, {Rpc::SetPlayerArmour, Payload().Float(points)});
    }
};

} // namespace

void AddHealth(Realm& realm)
{
    realm.Add<Health>();
}

} // namespace Quarro::Sandbox::Server
