/*
 * Keeps the server's table of vehicles and decides which clients have each one in their world.
 * Poses come from drivers' own positions every tick, or from reports by nearby clients while
 * nobody drives. At intervals Refresh compares each player with each vehicle and sends an addition
 * or a removal where that changed. The Viewers set of a vehicle records the outcome, and all later
 * messages about the vehicle go to exactly those clients.
 */
#include "sandbox/server/features/Garage.h"

#include "sandbox/server/StreamRange.h"
#include "sandbox/server/features/Features.h"
#include "sandbox/server/wire/Axes.h"
#include "sandbox/server/wire/Records.h"

namespace Quarro::Sandbox::Server {
namespace {

constexpr float FullHealth = 1000.0f;
constexpr float ArmsReach = 8.0f;
/// The interior, the damage of doors, panels, lights and tyres, and the siren.
constexpr std::size_t UnusedCreationBits = 8 + 32 + 32 + 8 + 8 + 8;

// Describes the vehicle at full health and with its model's own colours; the fields that the
// server does not track follow as 96 zero bits. Engine, lights and locks are not included, which
// is why ParamsOf is sent right after it.
Post Addition(const Vehicle& vehicle)
{
    Payload payload;
    payload.U16(vehicle.Id).I32(vehicle.Model.Id).Vector(vehicle.Position).PackedRotation(RotationOf(vehicle.Heading));
    payload.U8(vehicle.Model.FirstColor).U8(vehicle.Model.SecondColor).Float(FullHealth);
    return {Rpc::WorldVehicleAdd, payload.Zeros(UnusedCreationBits)};
}

Post Removal(const Vehicle& vehicle)
{
    return {Rpc::WorldVehicleRemove, Payload().U16(vehicle.Id)};
}

Post ParamsOf(const Vehicle& vehicle)
{
    constexpr bool Alarm = false;
    const VehicleParams& params = vehicle.Params;
    Payload payload;
    payload.U16(vehicle.Id);
    // The flags carry no names in the message, only their order, so a new one cannot simply be
    // slipped in between.
    for (const bool isOn : {params.Engine, params.Lights, Alarm, params.Locked, params.BonnetOpen, params.BootOpen})
        payload.U8(isOn ? 1 : 0);
    return {Rpc::SetVehicleParamsEx, payload};
}

// Accepts a null player and answers no, so a driver who can no longer be found counts as having
// left the wheel.
bool Drives(const Player* player, const Vehicle& vehicle)
{
    return player && player->State == PlayerState::Driving && player->Vehicle == vehicle.Id;
}

} // namespace

Garage::Garage(Realm& realm) : Feature(realm)
{
    realm.On(Packet::UnoccupiedSync, [this](const Player& reporter, PayloadReader& reader) {
        const auto record = UnoccupiedRecord::Read(reader);
        Note(record.Vehicle, reporter, record.Position, HeadingAlong(record.Direction));
    });
    realm.On(Packet::TrailerSync, [this](const Player& reporter, PayloadReader& reader) {
        const auto record = TrailerRecord::Read(reader);
        Note(record.Trailer, reporter, record.Position, HeadingOf(record.Rotation));
    });
    // No records come while someone gets in or out: the other clients act it out from these two.
    realm.On(Rpc::EnterVehicle, [&realm](const Player& player, PayloadReader& reader) {
        // The client names only the vehicle and one more byte; the player's id is put in front by
        // the server, so clients learn who is getting in from the connection and not from the
        // message.
        const VehicleId id = reader.U16();
        realm.SendToViewers(player, {Rpc::EnterVehicle, Payload().U16(player.Id).U16(id).U8(reader.U8())});
    });
    realm.On(Rpc::ExitVehicle, [&realm](const Player& player, PayloadReader& reader) {
        realm.SendToViewers(player, {Rpc::ExitVehicle, Payload().U16(player.Id).U16(reader.U16())});
    });
}

Vehicle& Garage::Add(const FleetVehicle& model, const Vec3& ground, float heading)
{
    // 0 stands for "no trailer" in a driver's record.
    do {
        // The counter runs on instead of reusing the lowest free id, so a removed vehicle's id is
        // not given out again at once. After 65535 it wraps to 0, which is skipped along with NoId
        // and ids in use.
        ++m_LastId;
    } while (m_LastId == 0 || m_LastId == NoId || m_Vehicles.contains(m_LastId));

    const Vec3 position = ground + Vec3(0.0f, 0.0f, model.OriginHeight);
    return m_Vehicles[m_LastId] = {.Id = m_LastId, .Model = model, .Position = position, .Heading = heading};
}

Vehicle& Garage::Add(const FleetVehicle& model, const Layout::Spot& spot)
{
    return Add(model, FromLayout(spot.Position), HeadingFromYaw(spot.Yaw));
}

void Garage::Remove(VehicleId id)
{
    // Extracting takes the vehicle out of the table but keeps it alive until its viewers have been
    // told. An unknown id does nothing.
    if (const auto entry = m_Vehicles.extract(id))
        SendToViewers(entry.mapped(), Removal(entry.mapped()));
}

Vehicle* Garage::Find(VehicleId id)
{
    const auto found = m_Vehicles.find(id);
    return found == m_Vehicles.end() ? nullptr : &found->second;
}

Vehicle* Garage::Nearest(const Vec3& point, float reach, const std::function<bool(const Vehicle&)>& accept)
{
    Vehicle* nearest = nullptr;
    for (Vehicle& vehicle : Vehicles()) {
        const float distance = glm::distance(vehicle.Position, point);
        // `reach` shrinks to the best distance so far, so each later vehicle must be strictly
        // nearer. With a reach of 8 and vehicles at 6, 7 and 3 metres, the first and the third are
        // taken in turn, and `accept` is not asked about the second.
        if (distance < reach && (!accept || accept(vehicle))) {
            nearest = &vehicle;
            reach = distance;
        }
    }
    return nearest;
}

Vehicle& Garage::AtHand(const Player& player)
{
    Vehicle* vehicle = player.Vehicle == NoId ? Nearest(player.Position, ArmsReach) : Find(player.Vehicle);
    if (!vehicle)
        throw CommandRefused("You have to be in or beside a vehicle.");
    return *vehicle;
}

void Garage::SetParams(Vehicle& vehicle, const VehicleParams& params)
{
    vehicle.Params = params;
    SendToViewers(vehicle, ParamsOf(vehicle));
}

void Garage::SendToViewers(const Vehicle& vehicle, const Post& post)
{
    // The lookup is not checked for null: this relies on OnQuit taking leavers out of every
    // Viewers set.
    for (const PlayerId viewer : vehicle.Viewers)
        m_Realm.Send(*m_Realm.FindPlayer(viewer), post);
}

void Garage::Note(VehicleId id, const Player& reporter, const Vec3& position, float heading)
{
    Vehicle* vehicle = Find(id);
    // A driver's own position takes precedence over such reports, and a client can only report on
    // a vehicle that it has been given.
    if (vehicle && vehicle->Driver == NoId && vehicle->Viewers.contains(reporter.Id)) {
        vehicle->Position = position;
        vehicle->Heading = heading;
    }
}

void Garage::OnTick()
{
    // Poses are brought up to date first, so that Refresh measures distances from where the
    // vehicles are now.
    FollowDrivers();
    if (m_Realm.IsDue(StreamRange::CheckSeconds))
        Refresh();
}

void Garage::FollowDrivers()
{
    const auto changeDriver = [this](Vehicle& vehicle, PlayerId driver) {
        vehicle.Driver = driver;
        VehicleParams params = vehicle.Params;
        params.Engine = driver != NoId;
        SetParams(vehicle, params);
    };

    // Wheels are freed before they are taken, so when one player replaces another within a tick,
    // the newcomer becomes the driver in the same pass.
    for (Vehicle& vehicle : Vehicles()) {
        if (vehicle.Driver != NoId && !Drives(m_Realm.FindPlayer(vehicle.Driver), vehicle))
            changeDriver(vehicle, NoId);
    }
    for (const Player& player : m_Realm.Players()) {
        Vehicle* vehicle = Find(player.Vehicle);
        if (!vehicle || !Drives(&player, *vehicle))
            continue;
        if (vehicle->Driver == NoId)
            changeDriver(*vehicle, player.Id);
        vehicle->Position = player.Position;
        vehicle->Heading = player.Heading;
    }
}

void Garage::Refresh()
{
    for (const Player& viewer : m_Realm.Players()) {
        if (viewer.IsBot())
            continue;
        for (Vehicle& vehicle : Vehicles())
            Refresh(viewer, vehicle);
    }
}

void Garage::Refresh(const Player& viewer, Vehicle& vehicle)
{
    const bool isShown = vehicle.Viewers.contains(viewer.Id);
    const bool belongs = vehicle.Owner == viewer.Id || StreamRange::Covers(viewer, vehicle.Position, isShown);
    // The viewer is entered before OnShown is raised, so a handler that uses SendToViewers reaches
    // this client too, which by then has been sent the vehicle itself.
    if (belongs && !isShown) {
        vehicle.Viewers.insert(viewer.Id);
        m_Realm.Send(viewer, Addition(vehicle));
        m_Realm.Send(viewer, ParamsOf(vehicle));
        OnShown.Raise(viewer, vehicle);
    } else if (!belongs && isShown) {
        vehicle.Viewers.erase(viewer.Id);
        m_Realm.Send(viewer, Removal(vehicle));
    }
}

void Garage::OnQuit(Player& player)
{
    for (Vehicle& vehicle : Vehicles())
        vehicle.Viewers.erase(player.Id);
}

void AddGarage(Realm& realm)
{
    realm.Add<Garage>();
}

} // namespace Quarro::Sandbox::Server
