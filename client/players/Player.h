#pragma once

#include "client/network/sync/SyncRecords.h"
#include "client/players/Actor.h"
#include "client/players/AttachedObjects.h"
#include "client/players/items/EntityItems.h"
#include "client/vehicles/IVehicleOccupant.h"
#include "client/world/water/IWaterListener.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Quarro {
class Weapon;
}

namespace Quarro::Vehicles {
class VehicleSeat;
}

namespace Quarro::Vehicles::Controllers {
class BaseVehicle;
}

namespace Quarro::Players {

/// Someone playing on the server: the local player or a remote one. It outlasts its model, which comes with each spawn
/// and goes when the object is deactivated. Main thread only.
class Player : public Entities::Actor, public IWaterListener, public Vehicles::IVehicleOccupant {
public:
    /// As the server last reported them.
    int Score = 0;
    std::uint32_t Ping = 0;

    /// The one that the gizmo is on. Only the local player has one.
    Handle<Entities::PlayerAttachedObject> EditingAttachedObject;

    bool IsLocal() const override = 0;
    bool IsRemote() const { return !IsLocal(); }

    EntityItems& Items() { return m_Items; }
    const EntityItems& Items() const { return m_Items; }
    /// The protocol's number for the weapon in hand; 0 for one that has none.
    std::uint8_t WeaponID() const;
    /// Makes the model in the right hand match the active weapon.
    virtual void UpdateWeapon();
    /// Null with empty hands.
    Quarro::Weapon* Weapon() const;
    bool UseInstantHitWeapon() const;
    bool UseCamera() const;

    /// Whether the player takes part in sync: not while getting into or out of a vehicle.
    bool NetworkUpdate() const { return m_NetworkUpdate; }
    virtual void SetNetworkUpdateStatus(bool status);

    /// The vehicle that the player has taken a seat in, or null. The driving ability sets it.
    Vehicles::Controllers::BaseVehicle* Vehicle() const override;
    void SetVehicle(Vehicles::Controllers::BaseVehicle* vehicle);
    bool InVehicle() const { return static_cast<bool>(m_Vehicle); }
    /// The seat that the player is making for, sits on or is leaving; null otherwise.
    Vehicles::VehicleSeat* DriveSeat() const;
    /// 0 is the driver's, and also what a player without a seat gives.
    std::uint8_t DriveSeatIndex() const override;
    bool IsDriver() const { return InVehicle() && DriveSeatIndex() == 0; }
    bool IsPassenger() const override { return InVehicle() && DriveSeatIndex() != 0; }

    /// These two do nothing without a character.
    void PutInVehicle(std::uint16_t vehicleID, std::uint8_t seat);
    void RemoveFromVehicle(bool immediate) override;

    Entity& AsEntity() override { return *this; }
    Subscription SubscribeCharacterDestroyed(std::function<void()> handler) override;

    /// While a put-in waits for its vehicle to be built, the player reports nothing from on foot.
    bool IsWaitingForVehicle() const { return m_WaitingVehicle.has_value(); }
    void SetWaitingVehicle(int id) { m_WaitingVehicle = id; }
    void OnWaitedVehicle(int id);

    /// Empties a slot and, with `isCreate`, hangs a new object there once the character has started.
    void UpdateAttachedObject(bool isCreate, const Entities::AttachedObjectParams& params)
    {
        m_AttachedObjects.Update(isCreate, params);
    }
    Entities::PlayerAttachedObject* GetAttachedObject(int index) const { return m_AttachedObjects.Get(index); }

    /// The waters that the player stands or swims in, in the order of entering.
    std::vector<WaterArea*> ActiveWaterObjects() const;
    void OnWaterEnter(WaterArea& waterObject) override;
    void OnWaterExit(WaterArea& waterObject) override;
    /// Only the capsule counts, not the hit boxes on the limbs.
    bool TouchesWaterWith(const Collider& collider) const override;

    /// Only the body reacts; nothing is reported.
    void Damage(Player* fromPlayer, Collider* collider) override;

    /// First ends a scripted animation, and leaves any vehicle.
    Task<void> SetPosition(Vec3 position, bool findHeight) override;

    /// Not while aiming.
    bool AllowedRecentering() const override;

    void OnDisable() override;

protected:
    void OnAwake() override;
    bool CanRespawn() const override { return true; }
    /// Also those that still wait for a body, which belong to the server that sent them.
    void ClearAttachedObjects() { m_AttachedObjects.Clear(); }

    /// The last record of each kind: sent by the local player, received by a remote one.
    Network::OnFootSyncData m_LastOnFootSyncData;
    Network::DriveSyncData m_LastDriveSyncData;
    Network::PassengerSyncData m_LastPassengerSyncData;

private:
    bool m_NetworkUpdate = true;
    Handle<Vehicles::Controllers::BaseVehicle> m_Vehicle;
    std::optional<int> m_WaitingVehicle;
    EntityItems m_Items;
    AttachedObjects m_AttachedObjects{*this};
    Handle<Quarro::Weapon> m_Weapon;
    /// A water that is destroyed leaves by its handle.
    std::vector<Handle<WaterArea>> m_ActiveWaterObjects;
    Subscription m_ActiveWeaponChange;
    mutable const Items::WeaponInfo* m_WarnedOfWeapon = nullptr;
};

} // namespace Quarro::Players
