#pragma once

#include "client/core/tasks/Intervals.h"
#include "client/network/protocol/PacketType.h"
#include "client/players/Player.h"
#include "client/players/weapons/HitTargetType.h"
#include "client/world/ILocalPlayer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quarro {
struct RayHit;
}

namespace Quarro::Players {

/// Where and as whom the server wants the player to appear.
struct SpawnInfo {
    std::uint8_t Team = 0;
    int Skin = 0;
    Vec3 Position;
    float Rotation = 0.0f;
};

/// The player that this client controls. It is inactive until the server spawns it, and again after a reset.
/// From each physics step it tells the server what has changed: that half of it is in LocalPlayerSync.cpp.
class LocalPlayer final : public Player, public ILocalPlayer {
public:
    /// The freeze reason under which the server takes the controls away.
    static constexpr std::string_view ServerFreeze = "RPC";

    bool IsLocal() const override { return true; }

    // These also show on the HUD.
    void SetID(std::uint16_t id) override;
    void SetHealth(float health) override;
    void SetArmour(float armour) override;
    void UpdateWeapon() override;

    void SetSpawnInfo(const SpawnInfo& spawnInfo) { m_SpawnInfo = spawnInfo; }
    /// Goes to the spawn point and, once the ground there has loaded, reports the spawn. Nothing happens before the
    /// server has said where.
    void RequestSpawn();

    bool IsSpectating() const { return m_IsSpectating; }
    /// The end of spectating is a spawn.
    void ToggleSpectating(bool toggle);
    /// Leaves the world when the connection is lost, with nothing left waiting for the next one.
    void Despawn();

    void SetInterior(std::uint8_t id);

    /// For the driving ability: the player has reached the door, or begins to get out.
    static void SendEnterVehicleNotification(std::uint16_t vehicleID, bool isPassenger);
    void SendExitVehicleNotification() const;

    /// A hit that this client has worked out for another player's weapon. Only the server lowers the health.
    void Damage(Player* fromPlayer, Collider* collider) override;

    /// Also sends a record at once, so that the server has the last word before a pause and the first after it.
    void SetNetworkUpdateStatus(bool status) override;
    /// Sends the records that are due and have changed; with `force`, whether or not.
    void SendSyncData(bool force);
    /// For each pellet of a shot. `hitInfo` is all zero for a miss.
    void SendBulletSyncData(HitTargetType targetType, Vec3 origin, const RayHit& hitInfo) const;

    bool AllowedRecentering() const override;

    // What the world asks of it.
    bool IsCharacterStarted() const override { return Actor::IsCharacterStarted(); }
    bool IsInWater() const override { return !ActiveWaterObjects().empty(); }
    Handle<Entities::PlayerAttachedObject>& EditedAttachedObject() override { return EditingAttachedObject; }
    void SetJumpIgnored(bool ignored) override;

    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    bool IsNeedLoadCollision(const Vec3& position, float& targetObservationDistance) override;
    void OnCharacterStarted() override;
    void OnHealthChanged() override;

    Routine SpawnAtSpawnPoint();
    /// Has the camera follow him, or the vehicle that he sits in.
    void FollowWithCamera();
    void OnReceiveKeyEvent(const std::string& keyName);
    void UpdateNearestVehicles();
    void SendDeathNotification() const;
    static void SendGiveTakeDamageEvent(bool isTakeDamage, std::uint16_t hitID, float damage, int weaponID,
                                        int bodyPart);

    void SendVehicleSyncData(bool force);
    void SendPassengerFullSyncData(bool force);
    void SendDriveFullSyncData(bool force);
    void SendOnFootFullSyncData(bool force);
    void SendAimSyncData();
    void SendSpectateSyncData(bool force);
    void SendWeaponsSyncData();
    void OnWeaponsChanged(std::uint8_t slot);
    double SecondsSinceLastRecord() const;
    template <class Record>
    void FillCondition(Record& record);
    template <class Record, class IsEqual, class Write>
    void SendIfNeeded(Network::PacketType type, const Record& record, Record& lastSent, bool force, IsEqual isEqual,
                      Write write);
    float AimSyncRate() const;
    Network::SpecialAction GetSpecialAction() const;
    int GetAnimationID() const;

    std::optional<SpawnInfo> m_SpawnInfo;
    bool m_IsSpectating = false;
    Network::SpectateSyncData m_LastSpectateSyncData;
    int m_Interior = 0;
    bool m_HasNearestVehicle = false;
    /// What a death notice names as the cause: nobody, with nothing.
    std::uint8_t m_LastDamageType = 255;
    std::uint16_t m_LastDamagePlayerID = 65535;

    /// Real seconds.
    double m_LastSendSyncTick = 0.0;
    double m_LastSendAimSyncTick = 0.0;
    std::vector<std::uint8_t> m_ChangedWeaponSlots;

    Subscriptions m_Subscriptions;
    Subscription m_CameraReturn;
    std::optional<ScopedInterval> m_NearestVehicleTimer;
    /// Counts the resets, by which a spawn that was waiting through one knows that it is void.
    unsigned m_Despawns = 0;
};

} // namespace Quarro::Players
