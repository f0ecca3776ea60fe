#pragma once

#include "client/network/sync/SyncRecords.h"
#include "client/players/Actor.h"
#include "client/players/items/EntityItems.h"
#include "client/world/water/IWaterListener.h"

#include <cstdint>
#include <vector>

namespace Quarro::Players {

/// Someone playing on the server: the local player or a remote one. It outlasts its model, which comes with each spawn
/// and goes when the object is deactivated. Main thread only.
class Player : public Entities::Actor, public IWaterListener {
public:
    /// As the server last reported them.
    int Score = 0;
    std::uint32_t Ping = 0;

    virtual bool IsLocal() const = 0;
    bool IsRemote() const { return !IsLocal(); }

    EntityItems& Items() { return m_Items; }
    const EntityItems& Items() const { return m_Items; }
    /// The protocol's number for the weapon in hand; 0 for one that has none.
    std::uint8_t WeaponID() const;
    /// Makes the model in the right hand match the active weapon.
    virtual void UpdateWeapon();

    /// Whether the player takes part in sync: not while getting into or out of a vehicle.
    bool NetworkUpdate() const { return m_NetworkUpdate; }
    virtual void SetNetworkUpdateStatus(bool status);

    /// The waters that the player stands or swims in, in the order of entering.
    std::vector<WaterArea*> ActiveWaterObjects() const;
    void OnWaterEnter(WaterArea& waterObject) override;
    void OnWaterExit(WaterArea& waterObject) override;
    /// Only the capsule counts, not the hit boxes on the limbs.
    bool TouchesWaterWith(const Collider& collider) const override;

    /// First ends a scripted animation.
    Task<void> SetPosition(Vec3 position, bool findHeight) override;

    void OnDisable() override;

protected:
    void OnAwake() override;
    bool CanRespawn() const override { return true; }

    /// The last record of each kind: sent by the local player, received by a remote one.
    Network::OnFootSyncData m_LastOnFootSyncData;

private:
    bool m_NetworkUpdate = true;
    EntityItems m_Items;
    const Items::WeaponInfo* m_HeldWeapon = nullptr;
    Handle<SceneObject> m_WeaponModel;
    /// A water that is destroyed leaves by its handle.
    std::vector<Handle<WaterArea>> m_ActiveWaterObjects;
    Subscription m_ActiveWeaponChange;
    mutable const Items::WeaponInfo* m_WarnedOfWeapon = nullptr;
};

} // namespace Quarro::Players
