/*
 * Lets a player watch another by command until they come back or the subject quits. m_Watches maps
 * each spectator to the subject and to the vehicle the camera was last aimed at. Toggle makes the
 * entry, OnTick carries the spectator's position along with the subject, and Stop drops the entry
 * and tells the client. OnTick counts on both players of an entry being in the realm, so OnQuit
 * clears the entries on either side.
 */
#include "sandbox/server/Realm.h"
#include "sandbox/server/features/Features.h"

#include <fmt/format.h>

#include <utility>

namespace Quarro::Sandbox::Server {
namespace {

/// Watching another player, on foot or in whatever they drive.
class Spectating final : public Feature {
public:
    explicit Spectating(Realm& realm) : Feature(realm)
    {
        realm.AddCommand(
            {"/spectate [PLAYER]", "watch someone, or come back", std::bind_front(&Spectating::Toggle, this)});
    }

    void OnTick() override
    {
        for (auto& [id, watch] : m_Watches) {
            Player& spectator = *m_Realm.FindPlayer(id);
            const Player& subject = *m_Realm.FindPlayer(watch.Subject);
            // What a client is sent depends on where it is, and it cannot say so before it has been sent its subject.
            spectator.State = PlayerState::Spectating;
            spectator.Position = subject.Position;
            // The exchange stores the new vehicle and yields the old one, so the camera is aimed
            // again only on a change. If the subject gets into vehicle 12, NoId differs from 12
            // once, and the next tick compares 12 with 12.
            if (std::exchange(watch.Vehicle, subject.Vehicle) != subject.Vehicle)
                Aim(spectator, subject);
        }
    }

    void OnQuit(Player& player) override
    {
        m_Watches.erase(player.Id);
        // Walks the players and not m_Watches, because Stop erases from that map.
        for (Player& spectator : m_Realm.Players()) {
            if (m_Watches.contains(spectator.Id) && m_Watches.at(spectator.Id).Subject == player.Id)
                Stop(spectator);
        }
    }

private:
    struct Watch {
        PlayerId Subject = NoId;
        std::uint16_t Vehicle = NoId;
    };

    void Toggle(Player& player, const Arguments& arguments)
    {
        // A name given while watching falls through to the code below and switches straight to the
        // new subject.
        if (arguments.IsEmpty() && m_Watches.contains(player.Id)) {
            Stop(player);
            return;
        }
        const Player* const subject =
            arguments.IsEmpty() ? SomeoneToWatch(player) : m_Realm.FindPlayer(arguments.Rest());
        if (!subject || subject == &player || !subject->HasBody())
            throw CommandRefused("There is nobody like that to watch.");
        if (player.State != PlayerState::OnFoot && player.State != PlayerState::Spectating)
            throw CommandRefused("You have to be on foot.");

        // Noting the vehicle now keeps the next tick from aiming a second time.
        m_Watches[player.Id] = {subject->Id, subject->Vehicle};
        m_Realm.Send(player, {Rpc::ToggleSpectating, Payload().U8(1)});
        Aim(player, *subject);
        m_Realm.Tell(player, fmt::format("You are watching {}. /spectate brings you back.", subject->Name));
    }

    /// A driver, if there is one.
    const Player* SomeoneToWatch(const Player& spectator)
    {
        const Player* choice = nullptr;
        for (const Player& other : m_Realm.Players()) {
            // The first player with a body is taken, and each driver found later replaces the
            // choice. With A on foot, B driving, C on foot and D driving, the result is D. It
            // stays null if there is nobody, which Toggle refuses.
            if (&other != &spectator && other.HasBody() && (!choice || other.State == PlayerState::Driving))
                choice = &other;
        }
        return choice;
    }

    void Aim(const Player& spectator, const Player& subject)
    {
        if (subject.Vehicle == NoId)
            m_Realm.Send(spectator, {Rpc::SetSpectatePlayer, Payload().U16(subject.Id)});
        else
            m_Realm.Send(spectator, {Rpc::SetSpectateVehicle, Payload().U16(subject.Vehicle)});
    }

    void Stop(const Player& spectator)
    {
        // Once the entry is gone, OnTick no longer forces the state to Spectating; the state
        // itself stays until something else, such as an on-foot report, sets it.
        m_Watches.erase(spectator.Id);
        m_Realm.Send(spectator, {Rpc::ToggleSpectating, Payload().U8(0)});
    }

    std::map<PlayerId, Watch> m_Watches;
};

} // namespace

void AddSpectating(Realm& realm)
{
    realm.Add<Spectating>();
}

} // namespace Quarro::Sandbox::Server
