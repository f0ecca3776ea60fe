#pragma once

#include "client/players/Player.h"
#include "engine/base/Color.h"

#include <cstdint>
#include <set>
#include <string>

namespace Quarro::Players {

enum class NetworkUpdateType { None, OnFoot, Driver, Passenger };

/// Another player, as this client shows it: its records are stored as they arrive and acted out by its rig.
/// It is in the pool for as long as it is on the server, and active only while it is near.
class RemotePlayer final : public Player {
public:
    /// The movement axes last received, -1 to 1.
    float HorizontalMovement = 0.0f;
    float VerticalMovement = 0.0f;
    /// While any reason is given, the received positions are not followed.
    std::set<std::string> BlockPositionUpdate;

    bool IsLocal() const override { return false; }

    Color NameColor() const { return m_NameColor; }
    /// Names are always opaque.
    void SetNameColor(const Color& color);

    /// The player has come near. `color` is 0xRRGGBBAA.
    void Spawn(std::uint8_t team, int skin, Vec3 position, float rotation, std::uint32_t color,
               std::uint8_t fightingStyle, bool visible);
    /// The player has gone out of sight, or left the server.
    void Remove(bool isQuitGame);

    void StoreOnFootFullSyncData(const Network::OnFootSyncData& record);
    /// These two also seat a player who is not in the vehicle that they name.
    void StoreDriveFullSyncData(const Network::DriveSyncData& record);
    void StorePassengerFullSyncData(const Network::PassengerSyncData& record);
    void UpdateAimFromSyncData(const Network::AimSyncData& record);
    void OnBulletSync(const Network::BulletSyncData& record);

    /// The player has reached a vehicle's door.
    void OnEnterVehicle(std::uint16_t vehicleID, bool isPassenger);

    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void OnActorSpawned() override;
    /// Named after the player, with the id.
    void OnTagsAdded(ActorTags& tags) override;

    void ApplySpecialAction(Network::SpecialAction action);
    void ApplyWeapon();
    void ApplyTargetPosition();
    void ApplyOnFootControls();
    bool IsIn(std::uint16_t vehicleID) const;
    void TakeSeat(std::uint16_t vehicleID, std::uint8_t seat);
    void ApplyDriverControls();
    void ApplyRotation();
    void CorrectPosition();
    bool FollowsPositions() const;

    Color m_NameColor = Colors::White;
    /// The kind of record that has arrived since the last frame.
    NetworkUpdateType m_NetworkUpdateType = NetworkUpdateType::None;
    bool m_IsPositionReceived = false;
};

} // namespace Quarro::Players
