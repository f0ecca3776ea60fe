#pragma once

#include "engine/base/Event.h"
#include "sandbox/content/town/Layout.h"
#include "sandbox/content/vehicles/Fleet.h"
#include "sandbox/server/Realm.h"

#include <map>
#include <set>

namespace Quarro::Sandbox::Server {

using VehicleId = std::uint16_t;

struct VehicleParams {
    bool Engine = false;
    bool Lights = false;
    bool Locked = false;
    bool BonnetOpen = false;
    bool BootOpen = false;
};

/// What the server knows of a vehicle. A reference lasts until it is removed; keep the id for longer.
struct Vehicle {
    VehicleId Id = NoId;
    FleetVehicle Model;
    /// Change them through `Garage::SetParams`.
    VehicleParams Params;

    // As last reported
    Vec3 Position;
    float Heading = 0.0f;
    PlayerId Driver = NoId;

    /// A player who has it in their world however far away they are.
    PlayerId Owner = NoId;
    /// The clients that have it in their world.
    std::set<PlayerId> Viewers;
};

/// Every vehicle on the server. It follows where the clients say they are, gives each client those that are near it,
/// and runs an engine for as long as somebody is at the wheel.
class Garage final : public Feature {
public:
    explicit Garage(Realm& realm);

    /// A client has just been given the vehicle, and can be told how it is dressed.
    Event<const Player&, const Vehicle&> OnShown;

    /// `ground` is the point of the road or the water under it. Clients get it at the next check, or at `Refresh`.
    Vehicle& Add(const FleetVehicle& model, const Vec3& ground, float heading);
    Vehicle& Add(const FleetVehicle& model, const Layout::Spot& spot);
    void Remove(VehicleId id);

    auto Vehicles() { return std::views::values(m_Vehicles); }
    Vehicle* Find(VehicleId id);
    Vehicle* Nearest(const Vec3& point, float reach, const std::function<bool(const Vehicle&)>& accept = nullptr);
    /// For commands: the one that the player sits in or stands beside. Refuses the command when there is none.
    Vehicle& AtHand(const Player& player);

    void SetParams(Vehicle& vehicle, const VehicleParams& params);
    void SendToViewers(const Vehicle& vehicle, const Post& post);
    void Refresh();

    void OnTick() override;
    void OnQuit(Player& player) override;

private:
    void Note(VehicleId id, const Player& reporter, const Vec3& position, float heading);
    void FollowDrivers();
    void Refresh(const Player& viewer, Vehicle& vehicle);

    std::map<VehicleId, Vehicle> m_Vehicles;
    VehicleId m_LastId = 0;
};

} // namespace Quarro::Sandbox::Server
