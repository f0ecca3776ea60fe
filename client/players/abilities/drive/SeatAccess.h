#pragma once

#include "client/vehicles/parts/VehiclePartKinds.h"
#include "engine/base/Math.h"

#include <optional>

namespace Quarro::Vehicles::Controllers {
class BaseVehicle;
}

namespace Quarro::Vehicles {
class VehicleSeat;
}

namespace Quarro {

class ICharacterMovement;

/// The ways to a vehicle's seats and out of them, for someone on one side of it. Metres, in world space.
struct SeatAccess {
    using Vehicle = Vehicles::Controllers::BaseVehicle;
    using Seat = Vehicles::VehicleSeat;
    using Side = Vehicles::VehiclePartSide;

    struct Exit {
        Seat* From = nullptr;
        Side Towards = Side::Left;
    };

    /// The side by which the character enters or leaves.
    Side UseSide = Side::None;
    /// How far beside a seat one stands to enter it, when it has a door and when it has none.
    float EnteringDoorSideOffset = 0.0f;
    float EnteringSeatSideOffset = 0.0f;

    /// Null when the vehicle has no seat of that index.
    static Seat* FindSeat(const Vehicle& vehicle, int index);
    /// A passenger takes the nearest free seat but the driver's; anyone else the nearer of the front seats.
    /// Distances are measured to where each seat is entered from.
    Seat* GetNearestSeat(const Vehicle& vehicle, Vec3 point, bool isPassenger, float maxDistance) const;
    Vec3 GetEnteringPosition(const Vehicle& vehicle, const Seat& seat) const;
    /// The point to face from there.
    Vec3 GetTargetLookPosition(const Vehicle& vehicle, const Seat& seat) const;

    /// The seat's own side if that is clear, else the other side, by way of the seat opposite where there is one.
    static std::optional<Exit> TryGetExitSeatAndSide(const Vehicle& vehicle, Seat& seat,
                                                     const ICharacterMovement& mover);

private:
    Vec3 SidewaysStep(const Vehicle& vehicle, const Seat& seat) const;
};

} // namespace Quarro
