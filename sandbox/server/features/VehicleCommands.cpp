/*
 * Gives players vehicles and works the switches, tow coupling and righting of the ones they use.
 * The garage owns the vehicles, while this feature remembers by player id which ride and trailer
 * it gave, so that a new one replaces the old and both go when the player quits. Whether a player
 * is towing comes from the driver records that clients send, and /tow reads it to choose between
 * coupling and uncoupling.
 */
#include "sandbox/server/features/Features.h"
#include "sandbox/server/features/Garage.h"
#include "sandbox/server/wire/Axes.h"
#include "sandbox/server/wire/Records.h"

namespace Quarro::Sandbox::Server {
namespace {

constexpr std::uint8_t DriverSeat = 0;
/// Metres behind the player, which leaves room for a truck to back up to it.
constexpr float TrailerDistance = 12.0f;
/// How far away a vehicle can be taken in tow, in metres.
constexpr float TowReach = 20.0f;
/// Open water off the jetties.
constexpr Layout::Spot BoatLaunch{{100.0f, Layout::SeaLevel, 35.0f}, 180};
/// Ahead of the aeroplane that is parked there.
constexpr Layout::Spot RunwayLine{Layout::RunwayStart + Vec3(50, 0, 0), 90};

std::string ModelNames()
{
    std::string names;
    for (const FleetVehicle& model : Fleet::All)
        names += (names.empty() ? "" : ", ") + std::string(model.Name);
    return names;
}

/// Getting a vehicle, and working its switches.
class VehicleCommands final : public Feature {
public:
    explicit VehicleCommands(Realm& realm) : Feature(realm), m_Garage(realm.Get<Garage>())
    {
        realm.AddCommand({"/vehicle NAME", "get a " + ModelNames(), std::bind_front(&VehicleCommands::Give, this)});
        realm.AddCommand({"/tow", "couple the nearest vehicle to yours, or uncouple it",
                          std::bind_front(&VehicleCommands::Tow, this)});
        realm.AddCommand(
            {"/flip", "set the vehicle back on its wheels", std::bind_front(&VehicleCommands::Flip, this)});
        AddSwitch("/engine", "start or stop the engine", &VehicleParams::Engine);
        AddSwitch("/lights", "switch the headlights", &VehicleParams::Lights);
        AddSwitch("/lock", "lock or unlock the doors", &VehicleParams::Locked);
        AddSwitch("/bonnet", "open or shut the bonnet", &VehicleParams::BonnetOpen);
        AddSwitch("/boot", "open or shut the boot", &VehicleParams::BootOpen);

        // This is the one place that sets IsTowing. The /tow command leaves it alone, so the flag
        // follows what the driver's client last reported and not what was asked of it.
        realm.On(Packet::DriverSync, [this](const Player& driver, PayloadReader& reader) {
            m_Belongings[driver.Id].IsTowing = DriverRecord::Read(reader).Trailer != 0;
        });
    }

    void OnQuit(Player& player) override
    {
        // Extracting takes the entry out of the map and hands it over in one step, and gives
        // nothing if the player never had one. Either id may still be NoId, so Remove has to
        // accept that.
        if (const auto entry = m_Belongings.extract(player.Id)) {
            m_Garage.Remove(entry.mapped().Ride);
            m_Garage.Remove(entry.mapped().Trailer);
        }
    }

private:
    /// A new vehicle takes the place of the player's last.
    struct Belongings {
        VehicleId Ride = NoId;
        VehicleId Trailer = NoId;
        bool IsTowing = false;
    };

    void AddSwitch(std::string name, std::string summary, bool VehicleParams::* setting)
    {
        // The pointer to member says which flag to turn over, so one body serves all five
        // switches. It changes a copy and hands that to SetParams, leaving the garage to compare
        // or store it.
        m_Realm.AddCommand(
            {std::move(name), std::move(summary), [this, setting](const Player& player, const Arguments&) {
                 Vehicle& vehicle = m_Garage.AtHand(player);
                 VehicleParams params = vehicle.Params;
                 params.*setting = !(params.*setting);
                 m_Garage.SetParams(vehicle, params);
             }});
    }

    void Give(Player& player, const Arguments& arguments)
    {
        if (arguments.IsEmpty())
            throw CommandRefused();
        // Names are compared exactly with the typed text in lower case, so a fleet name must be in
        // lower case to be found.
        const auto* model = std::ranges::find(Fleet::All, Text::ToLower(arguments.Rest()), &FleetVehicle::Name);
        if (model == Fleet::All.end())
            throw CommandRefused("Name one of: " + ModelNames() + ".");
        if (!player.IsAlive())
            throw CommandRefused("You have to be alive and in the town.");

        // Trailer and ride have separate slots, so asking for a trailer leaves the player's truck
        // where it is.
        const bool isTrailer = model->Id == Fleet::Trailer.Id;
        VehicleId& owned = isTrailer ? m_Belongings[player.Id].Trailer : m_Belongings[player.Id].Ride;
        // Sitting in one's own last ride is allowed, since that is the one about to be replaced. A
        // trailer can be had from any seat, as the player stays put.
        if (!isTrailer && player.Vehicle != NoId && player.Vehicle != owned)
            throw CommandRefused("Get out of this one first.");

        // The new vehicle is placed before the old is removed, because Place may measure from the
        // one the player sits in. The exchange then stores the new id and passes the old one to
        // Remove.
        Vehicle& vehicle = Place(*model, player);
        m_Garage.Remove(std::exchange(owned, vehicle.Id));
        vehicle.Owner = player.Id;
        m_Garage.Refresh();
        if (!isTrailer)
            m_Realm.Send(player, {Rpc::PutPlayerInVehicle, Payload().U16(vehicle.Id).U8(DriverSeat)});
    }

    /// Where the player is, but for what needs water or a runway.
    Vehicle& Place(const FleetVehicle& model, const Player& player)
    {
        if (model.Id == Fleet::Reefer.Id || model.Id == Fleet::Dinghy.Id || model.Id == Fleet::Jetmax.Id)
            return m_Garage.Add(model, BoatLaunch);
        if (model.Id == Fleet::Aeroplane.Id)
            return m_Garage.Add(model, RunwayLine);

        // Add is given a point on the ground. A vehicle's position is above it by the model's
        // OriginHeight and a person's by one metre, so a player on foot at height 11 gets a
        // vehicle at ground height 10.
        const Vehicle* ride = m_Garage.Find(player.Vehicle);
        Vec3 ground =
            ride ? ride->Position - Vec3(0.0f, 0.0f, ride->Model.OriginHeight) : player.Position - WaistHeight;
        // At heading 90 the player faces west, direction {-1, 0, 0}, so the trailer goes 12 metres
        // to the east.
        if (model.Id == Fleet::Trailer.Id)
            ground -= DirectionOf(player.Heading) * TrailerDistance;
        return m_Garage.Add(model, ground, player.Heading);
    }

    void Tow(const Player& player, const Arguments& /*arguments*/)
    {
        const Vehicle* tractor = m_Garage.Find(player.Vehicle);
        // A passenger also has this vehicle as their own, so the driver's id is compared as well.
        if (!tractor || tractor->Driver != player.Id)
            throw CommandRefused("You have to be at the wheel.");
        if (m_Belongings[player.Id].IsTowing) {
            m_Garage.SendToViewers(*tractor, {Rpc::DetachTrailerFromVehicle, Payload().U16(tractor->Id)});
            return;
        }

        // Asking for a vehicle without a driver also keeps the search from finding the tractor
        // itself, since the player is driving it. The truck takes the trailer model and anything
        // else takes a saloon or a sports car.
        const Vehicle* load = m_Garage.Nearest(tractor->Position, TowReach, [&](const Vehicle& other) {
            const bool isCar = other.Model.Id == Fleet::Saloon.Id || other.Model.Id == Fleet::Sports.Id;
            return other.Driver == NoId &&
                   (tractor->Model.Id == Fleet::Truck.Id ? other.Model.Id == Fleet::Trailer.Id : isCar);
        });
        if (!load)
            throw CommandRefused("A truck tows a trailer and a car tows a car, and there is none near.");
        // The load's id comes first and the tractor's second.
        m_Garage.SendToViewers(*tractor, {Rpc::AttachTrailerToVehicle, Payload().U16(load->Id).U16(tractor->Id)});
    }

    void Flip(const Player& player, const Arguments& /*arguments*/)
    {
        const Vehicle& vehicle = m_Garage.AtHand(player);
        // Raised by its own OriginHeight, so that it has room to come down on its wheels. The
        // server's copy of the position is not changed here.
        const Vec3 lifted = vehicle.Position + Vec3(0.0f, 0.0f, vehicle.Model.OriginHeight);
        m_Garage.SendToViewers(vehicle, {Rpc::SetVehicleZAngle, Payload().U16(vehicle.Id).Float(vehicle.Heading)});
        m_Garage.SendToViewers(vehicle, {Rpc::SetVehiclePos, Payload().U16(vehicle.Id).Vector(lifted)});
    }

    Garage& m_Garage;
    // Looking up by index makes an entry with default values, so a player who has merely driven or
    // used /tow may have one with no vehicles in it.
    std::map<PlayerId, Belongings> m_Belongings;
};

} // namespace

void AddVehicleCommands(Realm& realm)
{
    realm.Add<VehicleCommands>();
}

} // namespace Quarro::Sandbox::Server
