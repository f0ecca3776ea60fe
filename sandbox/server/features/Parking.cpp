/*
 * Keeps a fixed set of vehicles standing at set places in the town. When the realm opens
 * furnished, each stand gets its vehicle from the Garage. At each check after that, a vehicle that
 * is gone, or has been away from home with no one near for long enough, is replaced by a fresh
 * one. The id changes with each replacement, so a stand keeps only the id and asks the Garage for
 * the vehicle anew.
 */
#include "sandbox/server/features/Features.h"
#include "sandbox/server/features/Garage.h"

#include <algorithm>
#include <vector>

namespace Quarro::Sandbox::Server {
namespace {

constexpr float CheckSeconds = 5.0f;
/// A vehicle that is further than this from its place, in metres, has been taken.
constexpr float StrayDistance = 3.0f;
/// It is put back once nobody has been this near to it, or to its place, for so long.
constexpr float WitnessDistance = 40.0f;
constexpr float AbandonedSeconds = 60.0f;

FleetVehicle Painted(FleetVehicle model, std::uint8_t colour)
{
    model.FirstColor = colour;
    return model;
}

struct Stand {
    FleetVehicle Model;
    Layout::Spot Place;
    VehicleId Id = NoId;
    // Where the Garage put the vehicle, read back after adding it. Straying is measured from here
    // and not from Place.
    Vec3 Home{};
    float UnwatchedSeconds = 0.0f;
};

std::vector<Stand> Stands()
{
    using Layout::ParkingBay;
    return {
        {Fleet::Saloon, ParkingBay(6)},
        {Fleet::Sports, ParkingBay(7)},
        {Painted(Fleet::Saloon, 1), ParkingBay(9)},
        {Painted(Fleet::Sports, 6), ParkingBay(11)},
        {Fleet::Motorbike, ParkingBay(5)},
        {Fleet::Bicycle, ParkingBay(4)},
        {Fleet::Quad, ParkingBay(3)},
        {Painted(Fleet::Saloon, 3), ParkingBay(1)},
        {Fleet::Truck, Layout::TruckStand},
        {Fleet::Trailer, Layout::TrailerStand},
        {Fleet::Reefer, Layout::Moorings[0]},
        {Fleet::Dinghy, Layout::Moorings[1]},
        {Fleet::Jetmax, Layout::Moorings[2]},
        {Fleet::Helicopter, Layout::Helipad},
        {Fleet::Aeroplane, Layout::AeroplaneStand},
    };
}

/// The vehicles that wait in the town for anyone to take, and come back to their places when they are abandoned.
class Parking final : public Feature {
public:
    using Feature::Feature;

    void OnOpen() override
    {
        // Unfurnished, the list stays empty and the loops here and in OnTick do nothing.
        if (m_Realm.Options().IsFurnished)
            m_Stands = Stands();
        for (Stand& stand : m_Stands)
            Park(stand);
    }

    void OnTick() override
    {
        if (!m_Realm.IsDue(CheckSeconds))
            return;

        for (Stand& stand : m_Stands) {
            // One check that finds a witness, or the vehicle back home, starts the count again. At
            // 5 seconds a check, 60 seconds means twelve abandoned checks in a row.
            stand.UnwatchedSeconds = IsAbandoned(stand) ? stand.UnwatchedSeconds + CheckSeconds : 0.0f;
            if (stand.UnwatchedSeconds >= AbandonedSeconds)
                Park(stand);
        }
    }

private:
    void Park(Stand& stand)
    {
        Garage& garage = m_Realm.Get<Garage>();
        garage.Remove(stand.Id);
        const Vehicle& vehicle = garage.Add(stand.Model, stand.Place);
        stand.Id = vehicle.Id;
        stand.Home = vehicle.Position;
        stand.UnwatchedSeconds = 0.0f;
    }

    bool IsAbandoned(const Stand& stand)
    {
        const Vehicle* vehicle = m_Realm.Get<Garage>().Find(stand.Id);
        // A vehicle that no longer exists counts as abandoned wherever the players are, but still
        // waits out the full time.
        if (!vehicle)
            return true;

        // The nearer distance decides: someone by the vehicle would see it vanish, and someone by
        // its place would see the new one appear. Bots are no witnesses.
        const auto isWitness = [&](const Player& player) {
            const float distance =
                std::min(glm::distance(player.Position, vehicle->Position), glm::distance(player.Position, stand.Home));
            return !player.IsBot() && distance < WitnessDistance;
        };
        return glm::distance(vehicle->Position, stand.Home) > StrayDistance &&
               std::ranges::none_of(m_Realm.Players(), isWitness);
    }

    std::vector<Stand> m_Stands;
};

} // namespace

void AddParking(Realm& realm)
{
    realm.Add<Parking>();
}

} // namespace Quarro::Sandbox::Server
