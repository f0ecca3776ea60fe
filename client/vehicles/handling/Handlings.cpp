/*
 * The handling table is filled from the rows of the data file, keyed by the name in column 1. Load
 * is a coroutine that awaits the load balancer before each row, so code running in between may see
 * a table that is only partly filled. Parse turns one row into a handling, and an error in any
 * column it reads ends the whole load.
 */
#include "client/vehicles/handling/Handlings.h"

#include "client/core/tasks/MainThreadLoadBalance.h"
#include "client/vehicles/handling/HandlingsFile.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Quarro::Vehicles {
namespace {

constexpr float AccelerationScale = 0.4f;
/// Twice as many wheels share the work.
constexpr float AllWheelAccelerationScale = 0.5f;

// Column numbers start at 1, as in the file's own keys. Columns 17, 24 and 28 to 31 are not read,
// and fields without a column here keep their defaults.
CommonVehicleHandling Parse(const HandlingsFile::VehicleData& row)
{
    CommonVehicleHandling handling;
    handling.Mass = row.Number(2);
    handling.TurnMass = row.Number(3);
    handling.DragMultiplier = row.Number(4);
    // The file has z up.
    handling.CenterOfMass = {row.Number(5), row.Number(7), row.Number(6)};
    handling.PercentSubmerged = row.Byte(8);
    handling.TractionMultiplier = row.Number(9);
    handling.TractionLoss = row.Number(10);
    handling.TractionBias = row.Number(11);
    handling.NumberOfGears = row.Integer(12);
    // One column gives both speeds. They can part later, when a server's handling replaces
    // MaxSpeedForward but not MaxGearVelocity.
    handling.MaxGearVelocity = handling.MaxSpeedForward = row.Number(13);
    handling.EngineAcceleration = row.Number(14) * AccelerationScale;
    handling.EngineInertia = row.Number(15);
    handling.DriveType = Handlings::GetDriveType(row.Text(16));
    // The drive type must be known by now. A figure of 25 becomes 10 with two driven wheels and 5
    // with four.
    if (handling.DriveType == DriveType::AWD)
        handling.EngineAcceleration *= AllWheelAccelerationScale;
    handling.BrakeDeceleration = row.Number(18);
    handling.BrakeBias = row.Number(19);
    // Only the exact text 1 turns it on.
    handling.ABS = row.Text(20) == "1";
    handling.SteeringLock = row.Number(21);
    handling.SuspensionForceLevel = row.Number(22);
    handling.SuspensionDampingLevel = row.Number(23);
    handling.SuspensionUpperLimit = row.Number(25);
    handling.SuspensionLowerLimit = row.Number(26);
    handling.SuspensionBiasBetweenFrontAndRear = row.Number(27);
    // The column is hexadecimal without a prefix, so 10 sets bit 4, not bits 1 and 3.
    handling.HandlingFlags = static_cast<HandlingFlags>(row.Hexadecimal(32));
    return handling;
}

} // namespace

Task<void> Handlings::Load()
{
    const HandlingsFile::Data file = co_await HandlingsFile::Load();
    for (const HandlingsFile::VehicleData& row : file.vehicleData) {
        co_await MainThreadLoadBalance::Update(MainThreadLoadBalance::LoadingFrameTime);
        // emplace never overwrites, so on a repeated name the first row stays in the table. For
        // the same reason a second Load into a filled table throws at the first name it already
        // holds.
        if (!CommonData().emplace(row.Text(1), Parse(row)).second)
            throw std::runtime_error(fmt::format("The handling {} is listed twice", row.Text(1)));
    }
}

DriveType Handlings::GetDriveType(char16_t code)
{
    if (code == u'4')
        return DriveType::AWD;
    return code == u'R' ? DriveType::RWD : DriveType::FWD;
}

// Nothing is trimmed here, so a leading space counts as the first character and selects the front
// wheels.
DriveType Handlings::GetDriveType(std::string_view text)
{
    if (text.empty())
        throw std::runtime_error("A handling has no drive type");
    return GetDriveType(static_cast<char16_t>(text.front()));
}

} // namespace Quarro::Vehicles
