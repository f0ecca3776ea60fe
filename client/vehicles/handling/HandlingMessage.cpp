/*
 * A handling is read field by field from a network message and given to a vehicle if its physics
 * can work with it. Read only records whether the floats were finite, and ApplyTo makes the
 * decision, because the checks depend on the kind of vehicle. A refused message changes nothing on
 * the vehicle.
 */
#include "client/vehicles/handling/HandlingMessage.h"

#include "client/network/CheckedReader.h"
#include "client/vehicles/wheeled/WheeledVehicle.h"

namespace Quarro::Vehicles {
namespace {

// The byte is a character code, so '4' means 52 and a byte of value 4 drives the front wheels.
// Case matters as well.
DriveType DriveTypeOf(std::uint8_t letter)
{
    if (letter == '4')
        return DriveType::AWD;
    return letter == 'R' ? DriveType::RWD : DriveType::FWD;
}

/// The wheels and the drivetrain divide by these.
bool SuitsWheels(const CommonVehicleHandling& handling, const Controllers::WheeledVehicle& vehicle)
{
    // Only exact zeros are refused here. A vehicle without an engine may have no acceleration,
    // since it has no drivetrain to divide by it.
    return handling.SuspensionUpperLimit != handling.SuspensionLowerLimit && handling.SuspensionForceLevel != 0.0f &&
           (handling.EngineAcceleration != 0.0f || !vehicle.Physics().Engine());
}

} // namespace

HandlingMessage HandlingMessage::Read(Network::CheckedReader& reader)
{
    HandlingMessage message;
    CommonVehicleHandling& handling = message.Handling;
    // The fold over the comma runs from left to right, so the order of the arguments is the order
    // in the message. A bad float clears IsFinite for good but does not stop the reading, so the
    // fields after it are still read from their own places.
    const auto readFloats = [&](auto&... fields) {
        ((fields = reader.Float()), ...);
        message.IsFinite = message.IsFinite && (Math::IsFinite(fields) && ...);
    };

    reader.SkipBytes(4);
    // The second and third coordinates are swapped to put y up: 1, 2, 3 in the message becomes x
    // 1, y 3, z 2.
    readFloats(handling.Mass, handling.TurnMass, handling.DragMultiplier, handling.CenterOfMass.x,
               handling.CenterOfMass.z, handling.CenterOfMass.y);
    handling.PercentSubmerged = reader.Byte();
    readFloats(handling.TractionMultiplier);
    handling.DriveType = DriveTypeOf(reader.Byte());
    handling.EngineType = reader.Byte();
    handling.NumberOfGears = reader.Byte();
    // These bytes are not used but must be consumed, or each later field would be read from the
    // wrong place.
    reader.SkipBytes(4);
    readFloats(handling.EngineAcceleration, handling.EngineInertia, handling.MaxSpeedForward,
               handling.BrakeDeceleration, handling.BrakeBias, handling.SteeringLock, handling.TractionLoss,
               handling.TractionBias);
    readFloats(handling.SuspensionForceLevel, handling.SuspensionDampingLevel, handling.SuspensionHighSpdComDamp,
               handling.SuspensionUpperLimit, handling.SuspensionLowerLimit, handling.SuspensionBiasBetweenFrontAndRear,
               handling.SuspensionAntiDiveMultiplier, handling.CollisionDamageMultiplier);
    handling.ModelFlags = reader.UInt32();
    handling.HandlingFlags = static_cast<HandlingFlags>(reader.UInt32());
    readFloats(handling.SeatOffsetDistance);
    handling.MonetaryValue = reader.UInt32();
    handling.FrontLights = reader.Byte();
    handling.RearLights = reader.Byte();
    handling.AnimGroup = reader.Byte();
    return message;
}

void HandlingMessage::ApplyTo(Controllers::BaseVehicle& vehicle) const
{
    // For other kinds of vehicle the cast gives null and the wheel checks are skipped. The mass
    // test alone would let NaN pass, as NaN <= 0 is false, so IsFinite is needed beside it.
    const auto* wheeled = dynamic_cast<const Controllers::WheeledVehicle*>(&vehicle);
    if (!IsFinite || Handling.Mass <= 0.0f || (wheeled && !SuitsWheels(Handling, *wheeled))) {
        Log::Warning("Dropped an unusable handling for vehicle {}", vehicle.ID);
        return;
    }

    CommonVehicleHandling handling = Handling;
    // Read leaves this field at zero, so it is filled from the vehicle's current handling before
    // the whole handling is replaced.
    handling.MaxGearVelocity = vehicle.Handling().MaxGearVelocity;
    vehicle.SetHandling(handling);
}

} // namespace Quarro::Vehicles
