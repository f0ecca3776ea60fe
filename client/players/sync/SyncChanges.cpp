/*
 * Compares two sync records of one kind, field by field. Small templates cover the groups of
 * fields that several kinds share by name, and each public function joins the groups its record
 * has with the fields of its own. Positions, speeds and the rotation get a tolerance; everything
 * else must match exactly.
 */
#include "client/players/sync/SyncChanges.h"

namespace Quarro::Players {
namespace {

constexpr float PositionTolerance = 0.01f;
constexpr float SpeedTolerance = 0.001f;
constexpr float AngleToleranceDegrees = 1.0f;

bool SamePlace(const Vec3& a, const Vec3& b)
{
    // The bound itself already counts as a change: 0.009 apart is the same place, 0.02 is not. A
    // NaN coordinate makes the comparison false, so such records differ.
    return glm::distance(a, b) < PositionTolerance;
}

bool SameMotion(const auto& a, const auto& b)
{
    // All three must hold, so a turn of two degrees on the spot is a change even when place and
    // speed are equal.
    return SamePlace(a.Position, b.Position) && glm::distance(a.MoveSpeed, b.MoveSpeed) < SpeedTolerance &&
           Math::Angle(a.Rotation, b.Rotation) < AngleToleranceDegrees;
}

bool SameControls(const auto& a, const auto& b)
{
    return a.LeftRightAnalog == b.LeftRightAnalog && a.UpDownAnalog == b.UpDownAnalog && a.Keys == b.Keys;
}

bool SameCondition(const auto& a, const auto& b)
{
    return a.Health == b.Health && a.Armour == b.Armour && a.CurrentWeapon == b.CurrentWeapon;
}

} // namespace

bool IsSpectateSyncDataEquals(const Network::SpectateSyncData& a, const Network::SpectateSyncData& b)
{
    return SamePlace(a.Position, b.Position) && SameControls(a, b);
}

bool IsPassengerSyncDataEquals(const Network::PassengerSyncData& a, const Network::PassengerSyncData& b)
{
    return a.VehicleID == b.VehicleID && SamePlace(a.Position, b.Position) && SameControls(a, b) &&
           SameCondition(a, b) && a.SeatFlags == b.SeatFlags && a.DriveBy == b.DriveBy;
}

bool IsDriveSyncDataEquals(const Network::DriveSyncData& a, const Network::DriveSyncData& b)
{
    return a.VehicleID == b.VehicleID && SameMotion(a, b) && SameControls(a, b) && a.VehicleHealth == b.VehicleHealth &&
           SameCondition(a, b) && a.SirenOn == b.SirenOn && std::abs(a.TrainSpeed - b.TrainSpeed) < SpeedTolerance &&
           a.LandingGearState == b.LandingGearState && a.TrailerID == b.TrailerID;
}

bool IsOnFootSyncDataEquals(const Network::OnFootSyncData& a, const Network::OnFootSyncData& b)
{
    return SameMotion(a, b) && SameControls(a, b) && SameCondition(a, b) && a.SpecialAction == b.SpecialAction &&
           SamePlace(a.SurfingOffsets, b.SurfingOffsets) && a.SurfingInfo == b.SurfingInfo &&
           a.Animation == b.Animation;
}

} // namespace Quarro::Players
