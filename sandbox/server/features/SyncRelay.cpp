/*
 * Takes in the reports that clients send about themselves and passes them on to the players who
 * are shown the sender. On-foot, driver and passenger records go through Publish, which updates
 * the player before relaying; the strolling bots call it too, so they reach viewers by the same
 * path. Aim, bullet, unoccupied and trailer records are relayed without touching the sender's
 * state, while spectator records are noted and not relayed.
 */
#include "sandbox/server/features/SyncRelay.h"

#include "sandbox/server/features/Features.h"
#include "sandbox/server/wire/Axes.h"

namespace Quarro::Sandbox::Server {
namespace {

/// Only a spawn brings a player into the world or back to life, whatever they report before it.
void NoteWhereabouts(Player& player, PlayerState state, const Vec3& position, std::uint16_t vehicle)
{
    // The position is taken from the dead as well; their state and vehicle stay as they were.
    player.Position = position;
    if (player.IsAlive()) {
        player.State = state;
        player.Vehicle = vehicle;
    }
}

template <class Record>
void Relay(Realm& realm, const Player& sender, Packet id, const Record& record)
{
    // With no viewers the record is not even encoded. The id sent along is the server's own for
    // the sender, not one read from the report.
    if (!sender.Viewers.empty())
        realm.SendToViewers(sender, {id, record.Relayed(sender.Id)});
}

/// For the records that say where their sender is.
template <class Record>
void PublishAll(Realm& realm, Packet id)
{
    realm.On(id, [&realm](Player& sender, PayloadReader& reader) { Publish(realm, sender, Record::Read(reader)); });
}

template <class Record>
void RelayAll(Realm& realm, Packet id)
{
    // The handler is called long after this function returns, so the id is captured by value, and
    // the realm must outlive it.
    realm.On(id,
             [&realm, id](Player& sender, PayloadReader& reader) { Relay(realm, sender, id, Record::Read(reader)); });
}

void OnSpectatorSync(Player& player, PayloadReader& reader)
{
    // The position still matters for someone without a body, since what a client is shown depends
    // on where it is.
    player.Position = SpectatorRecord::Read(reader).Position;
    player.State = PlayerState::Spectating;
    player.Vehicle = NoId;
}

} // namespace

void Publish(Realm& realm, Player& player, const OnFootRecord& record)
{
    // Passing NoId clears the vehicle of someone who has got out.
    NoteWhereabouts(player, PlayerState::OnFoot, record.Position, NoId);
    player.Heading = HeadingOf(record.Rotation);
    Relay(realm, player, Packet::OnFootSync, record);
}

void Publish(Realm& realm, Player& player, const DriverRecord& record)
{
    NoteWhereabouts(player, PlayerState::Driving, record.Position, record.Vehicle);
    player.Heading = HeadingOf(record.Rotation);
    Relay(realm, player, Packet::DriverSync, record);
}

void Publish(Realm& realm, Player& player, const PassengerRecord& record)
{
    // No heading is taken from this record, so a passenger keeps the last one noted.
    NoteWhereabouts(player, PlayerState::Riding, record.Position, record.Vehicle);
    Relay(realm, player, Packet::PassengerSync, record);
}

void AddSyncRelay(Realm& realm)
{
    // Each record type has to fit its packet, as it alone decides how the payload is read.
    PublishAll<OnFootRecord>(realm, Packet::OnFootSync);
    PublishAll<DriverRecord>(realm, Packet::DriverSync);
    PublishAll<PassengerRecord>(realm, Packet::PassengerSync);
    RelayAll<AimRecord>(realm, Packet::AimSync);
    RelayAll<BulletRecord>(realm, Packet::BulletSync);
    RelayAll<UnoccupiedRecord>(realm, Packet::UnoccupiedSync);
    RelayAll<TrailerRecord>(realm, Packet::TrailerSync);
    realm.On(Packet::SpectatorSync, OnSpectatorSync);
}

} // namespace Quarro::Sandbox::Server
