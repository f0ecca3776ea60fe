/*
 * Works out where to stand to enter a seat, what to face from there, which seat is nearest and
 * which way out is clear. UseSide and the two side offsets must be set before an entering point is
 * asked for, and that includes GetNearestSeat, which measures to those points. The search for an
 * exit uses none of them and reports the side it found, which Drive then stores in UseSide.
 */
#include "client/players/abilities/drive/SeatAccess.h"

#include "client/players/movement/ICharacterMovement.h"
#include "client/vehicles/BaseVehicle.h"
#include "client/vehicles/parts/VehicleDoor.h"
#include "client/vehicles/parts/VehicleSeat.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {

namespace {

using Side = SeatAccess::Side;

/// One stands this far behind a seat, clear of its door's swing.
constexpr float BehindDoor = 0.8f;
/// The room needed beside a seat to get out.
constexpr float ExitClearance = 0.9f;

Vec3 Outwards(const SeatAccess::Vehicle& vehicle, Side side)
{
    // Any side but Left counts as right, None included.
    return side == Side::Left ? -vehicle.Object().Right() : vehicle.Object().Right();
}

bool Qualifies(const SeatAccess::Vehicle& vehicle, const SeatAccess::Seat& seat, bool isPassenger)
{
    if (isPassenger)
        return !seat.IsDriver() && !vehicle.GetPlayerOnSeat(seat);
    // Seat 1 counts only if it lies to one side. Nobody checks here whether these seats are taken;
    // Drive::GetIn does so later.
    return seat.IsDriver() || (seat.Index() == 1 && seat.Side != Side::None);
}

bool HasExitObstacle(const SeatAccess::Vehicle& vehicle, const SeatAccess::Exit& exit, const ICharacterMovement& mover)
{
    // The cast starts at the seat, where the vehicle's own parts would otherwise be in the way.
    const auto isOwnPart = [&vehicle](const Collider& collider) {
        return collider.Object().GetComponentInParents<SeatAccess::Vehicle>() == &vehicle;
    };
    return mover.CapsuleCast(exit.From->Object().Position(), Outwards(vehicle, exit.Towards), ExitClearance, isOwnPart);
}

} // namespace

SeatAccess::Seat* SeatAccess::FindSeat(const Vehicle& vehicle, int index)
{
    const auto seat = vehicle.Seats.find(index);
    return seat == vehicle.Seats.end() ? nullptr : seat->second.Get();
}

SeatAccess::Seat* SeatAccess::GetNearestSeat(const Vehicle& vehicle, Vec3 point, bool isPassenger,
                                             float maxDistance) const
{
    Seat* nearest = nullptr;
    for (const auto& [index, seat] : vehicle.Seats) {
        const float distance = glm::distance(point, GetEnteringPosition(vehicle, *seat));
        // The limit shrinks to the best distance so far: from 10, seats at 3 and then 2 metres
        // bring it to 3 and then 2. A seat exactly at the limit is left out, and the first of two
        // equals wins.
        if (distance < maxDistance && Qualifies(vehicle, *seat, isPassenger)) {
            nearest = &*seat;
            maxDistance = distance;
        }
    }
    return nearest;
}

Vec3 SeatAccess::GetEnteringPosition(const Vehicle& vehicle, const Seat& seat) const
{
    const Vec3 back = seat.Door ? -vehicle.Object().Forward() * BehindDoor : Vec3(0.0f);
    return seat.Object().Position() + back + SidewaysStep(vehicle, seat);
}

Vec3 SeatAccess::GetTargetLookPosition(const Vehicle& vehicle, const Seat& seat) const
{
    const SceneObject& part = seat.Door ? seat.Door->Object() : seat.Object();
    // The sideways step matches the one in GetEnteringPosition, so it cancels out and does not
    // turn the gaze inwards.
    return part.Position() + vehicle.Object().Forward() + SidewaysStep(vehicle, seat);
}

std::optional<SeatAccess::Exit> SeatAccess::TryGetExitSeatAndSide(const Vehicle& vehicle, Seat& seat,
                                                                  const ICharacterMovement& mover)
{
    Exit first{&seat, Side::Left};
    Exit second{&seat, Side::Right};
    if (vehicle.HasOppositeSeat()) {
        // Flipping the lowest bit pairs seats 0 and 1, 2 and 3, and so on. If the partner is
        // missing, From stays null and the loop passes over it.
        Seat* opposite = FindSeat(vehicle, seat.Index() ^ 1);
        first = {&seat, seat.Side};
        second = {opposite, opposite ? opposite->Side : Side::None};
    }
    for (const Exit& exit : {first, second}) {
        if (exit.From && !HasExitObstacle(vehicle, exit, mover))
            return exit;
    }
    return std::nullopt;
}

Vec3 SeatAccess::SidewaysStep(const Vehicle& vehicle, const Seat& seat) const
{
    if (seat.Door)
        return Outwards(vehicle, UseSide) * EnteringDoorSideOffset;
    // A boat's seat without a door is entered from the seat's own position.
    const bool isBoat = vehicle.Type() == Definitions::VehicleType::Boat;
    return isBoat ? Vec3(0.0f) : Outwards(vehicle, UseSide) * EnteringSeatSideOffset;
}

} // namespace Quarro
