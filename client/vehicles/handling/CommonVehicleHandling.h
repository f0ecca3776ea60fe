#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <string>

namespace Quarro::Vehicles {

enum class DriveType : std::int32_t { FWD = 0, RWD = 1, AWD = 2 };
enum class HandlingFlags : std::uint32_t { Boost1G = 1, Boost2G = 2 };

/// How a model drives, from the handling file or from the server. Each kind of vehicle turns it into its own physics.
/// Kilograms, metres, degrees and km/h; a bias is the front's share.
struct CommonVehicleHandling {
    float Mass = 0.0f;
    float TurnMass = 0.0f;
    float DragMultiplier = 0.0f;
    Vec3 CenterOfMass;
    std::uint8_t PercentSubmerged = 0;
    float TractionMultiplier = 0.0f;
    float TractionLoss = 0.0f;
    float TractionBias = 0.0f;
    std::int32_t NumberOfGears = 0;
    float MaxGearVelocity = 0.0f;
    float EngineAcceleration = 0.0f;
    float EngineInertia = 0.0f;
    Vehicles::DriveType DriveType = Vehicles::DriveType::FWD;
    char16_t EngineType = 0;
    float BrakeDeceleration = 0.0f;
    float BrakeBias = 0.0f;
    bool ABS = false;
    float SteeringLock = 0.0f;
    float SuspensionForceLevel = 0.0f;
    float SuspensionDampingLevel = 0.0f;
    float SuspensionHighSpdComDamp = 0.0f;
    float SuspensionUpperLimit = 0.0f;
    float SuspensionLowerLimit = 0.0f;
    float SuspensionBiasBetweenFrontAndRear = 0.0f;
    float SuspensionAntiDiveMultiplier = 0.0f;
    float SeatOffsetDistance = 0.0f;
    float CollisionDamageMultiplier = 0.0f;
    std::uint32_t ModelFlags = 0;
    Vehicles::HandlingFlags HandlingFlags{};
    std::uint32_t MonetaryValue = 0;
    char16_t FrontLights = 0;
    char16_t RearLights = 0;
    char16_t AnimGroup = 0;
    float MaxSpeedForward = 0.0f;

    /// The same, but with every number that the physics uses finite, and none that it divides by zero.
    CommonVehicleHandling Usable() const;
    std::string ToString() const;

    bool operator==(const CommonVehicleHandling&) const = default;
};

} // namespace Quarro::Vehicles
