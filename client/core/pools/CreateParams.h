#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <string>

/// What the server says when it creates something, in engine axes, metres and degrees.
namespace Quarro {

/// The 16-bit id that names nothing.
inline constexpr std::uint16_t NoID = 0xFFFF;

struct CreateVehicleParams {
    std::uint16_t ID = 0;
    int Model = 0;
    Vec3 Position;
    Quat Rotation;
    std::uint8_t FirstColor = 0;
    std::uint8_t SecondColor = 0;
    float Health = 0.0f;
    std::uint8_t Interior = 0;
    std::uint32_t DoorDamageStatus = 0;
    std::uint32_t PanelDamageStatus = 0;
    std::uint8_t LightDamageStatus = 0;
    std::uint8_t TireDamageStatus = 0;
    std::uint8_t AddSiren = 0;
};

struct CreateActorParams {
    int ID = 0;
    int Skin = 0;
    bool DrawTags = false;
    Vec3 Position;
    /// The yaw.
    float Rotation = 0.0f;
    float Health = 0.0f;
    float MaxHealth = 0.0f;
    float Armour = 0.0f;
    bool FindHeight = false;
    bool CustomMovement = false;
};

struct CreateObjectParams {
    std::uint16_t ID = 0;
    int Model = 0;
    Vec3 Position;
    /// Euler angles, like `AttachRotation`.
    Vec3 Rotation;
    float DrawDistance = 0.0f;
    bool NoCameraCollision = false;
    std::uint16_t AttachToVehicleID = NoID;
    std::uint16_t AttachToObjectID = NoID;
    Vec3 AttachOffset;
    Vec3 AttachRotation;
    bool SyncRotation = false;
};

struct CreatePickupParams {
    int ID = 0;
    int Model = 0;
    int Type = 0;
    Vec3 Position;
};

struct CreateText3DParams {
    std::uint16_t ID = 0;
    /// 0xRRGGBBAA.
    std::uint32_t Color = 0;
    Vec3 Position;
    float Distance = 0.0f;
    /// 1 hides the label behind obstacles.
    std::uint8_t TestLOS = 0;
    std::uint16_t PlayerID = NoID;
    std::uint16_t VehicleID = NoID;
    std::string Text;
};

} // namespace Quarro
